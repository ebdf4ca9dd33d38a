#pragma once

#include "Classes/UI/Common/Screen.h"

// A plate in the middle of the stage that explains one thing, until a touch outside closes it.
template <class T>
class Tooltip : public Dialog<T> {
 public:
  // The z-order and tag it shares with the transient message: a parent shows one of them at a time.
  static constexpr int kLayer = 999;

  // A touch that begins on `opener` closes the tooltip and goes on to it, so that a tap on the next
  // thing to explain shows that at once. Every other touch the tooltip keeps, as it always does.
  void LetThrough(const Node* opener) {
    opener_ = opener;
    HoldTouches();
  }

 protected:
  void Bind(Binder& b) override {
    b.Member("mBg", mBg);
    b.Member("mText0", mText0);
  }

  void Entered() override { HoldTouches(); }

  void ShowOn(Node* parent) {
    if (!parent) return;
    parent->removeChildByTag(kLayer);
    this->setPosition(parent->fromStage({}));
    parent->addChild(this, kLayer, kLayer);
  }

  Panel* mBg = nullptr;
  Label* mText0 = nullptr;

 private:
  void HoldTouches() {
    const auto closeIfOutside = [this](const Touch& touch) {
      if (mBg->containsStagePoint(touch.location)) return true;
      this->Close();
      return !(opener_ && opener_->containsStagePoint(touch.location));
    };
    // Modal, it would keep even the touches that it lets through.
    this->setTouchHandler({.began = closeIfOutside, .modal = opener_ == nullptr});
  }

  const Node* opener_ = nullptr;
};

// A tooltip of a title and a text, as tall as the text needs.
template <class T>
class TextTooltip : public Tooltip<T> {
 public:
  static void ShowInfo(Node* parent, std::string_view title, std::string_view text) {
    TextTooltip* tip = T::createNode();
    tip->mText0->setText(title);
    tip->mText1->setText(text);
    tip->FitPlateToText();
    tip->ShowOn(parent);
  }

 private:
  void Bind(Binder& b) override {
    Tooltip<T>::Bind(b);
    b.Member("mText1", mText1);
  }

  void FitPlateToText() {
    constexpr float kPadding = 56.f;
    Node* lines = mText1->parent();
    lines->arrange();
    this->mBg->setSize({this->mBg->size().width, lines->size().height + kPadding});
  }

  Label* mText1 = nullptr;
};
