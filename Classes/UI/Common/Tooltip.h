#pragma once

#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/Screen.h"
#include "engine/widgets/Button.h"

// A plate in the middle of the stage that explains one thing, until a touch outside closes it (one
// that begins in its opening moment does not).
template <class T>
class Tooltip : public Dialog<T> {
 public:
  // The z-order and tag it shares with the transient message: a parent shows one of them at a time.
  static constexpr int kLayer = 999;

  // A touch that begins on one of the buttons under `openers` closes the tooltip and presses that
  // button, so that a tap on the next thing to explain shows that at once. The tooltip still keeps
  // every touch, as it always does: nothing else below it is pressed.
  void PassTapsTo(Node* openers) { openers_ = openers; }

 protected:
  void Bind(Binder& b) override {
    b.Member("mBg", mBg);
    b.Member("mText0", mText0);
  }

  void Entered() override {
    HoldOpeningTouch(*this);
    const auto closeIfOutside = [this](const Touch& touch) {
      if (HoldsOpeningTouch(*this) || mBg->containsStagePoint(touch.location)) return true;
      this->Close();
      if (engine::Button* opener = OpenerAt(touch.location)) opener->send(engine::Event::UpInside);
      return true;
    };
    this->setTouchHandler({.began = closeIfOutside, .modal = true});
    this->WayOut([this] { this->Close(); });
  }

  void ShowOn(Node* parent) {
    if (!parent) return;
    parent->removeChildByTag(kLayer);
    this->setPosition(parent->fromStage({}));
    parent->addChild(this, kLayer, kLayer);
  }

  Panel* mBg = nullptr;
  Label* mText0 = nullptr;

 private:
  engine::Button* OpenerAt(Vec2 point) const {
    engine::Button* found = nullptr;
    if (!openers_) return found;
    openers_->walk([&found, point](Node& node) {
      if (found || !node.isVisible()) return false;
      auto* button = dynamic_cast<engine::Button*>(&node);
      if (button && button->isEnabled() && button->containsStagePoint(point)) found = button;
      return true;
    });
    return found;
  }

  Node* openers_ = nullptr;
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
