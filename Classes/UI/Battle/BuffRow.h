#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"

// The buffs on a group of fighters. When there are more than it has places, it pages through them.
template <class T, std::size_t kPlaces>
class BuffRow : public Screen<T> {
 public:
  void ShowBuffer(const std::vector<int>& buffIds) {
    for (Sprite* place : mBarSkill) place->setVisible(false);
    buffIds_ = buffIds;
    nextFirst_ = 0;
    if (!buffIds_.empty()) this->playTimeline("Show");
  }

  // Turns to the next page.
  void OnChangIcon() {
    if (nextFirst_ >= buffIds_.size()) nextFirst_ = 0;
    for (Sprite* place : mBarSkill) {
      const std::size_t index = nextFirst_++;
      place->setVisible(index < buffIds_.size());
      if (place->isVisible()) place->setPicture("zd_bf" + std::to_string(buffIds_[index]) + ".png");
    }
  }

 private:
  void Bind(Binder& b) override {
    b.Members("mBarSkill", mBarSkill);
    b.LoggedCallback("OnChangIcon", &BuffRow::OnChangIcon);
  }
  void Entered() override { ShowBuffer({}); }

  std::array<Sprite*, kPlaces> mBarSkill{};
  std::vector<int> buffIds_;
  std::size_t nextFirst_ = 0;
};
