/*
 * Shows an advisor's lines one tap at a time, in a box that opens only while the saved data has no
 * value for the group's tutorial key.
 */
#include "Classes/UI/Guide/UIYinDao.h"

#include "Classes/Config/UIYinDaoHelper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Town/TutorialResume.h"
#include "Classes/Util/UserData.h"

void UIYinDao::ShowUnlessSeen(Node* parent, TipGroup group, int firstLine) {
  constexpr int kLayer = 9999991;
  const int seen =
      UserData::GetIntValue(SlotKey::TutorialStep(static_cast<int>(group)), SlotKey::kAbsent);
  if (seen != SlotKey::kAbsent) return;
  UIYinDao* box = createNode();
  box->group_ = group;
  box->line_ = firstLine;
  parent->addChild(box, kLayer, kLayer);
}

void UIYinDao::Bind(Binder& b) {
  b.Member("mText0", mText0);
  b.Member("mText1", mText1);
  b.Member("mFace0", mFace0);
  b.Member("mFace1", mFace1);
}

void UIYinDao::Entered() {
  mText1->setText(UIYinDaoHelper::Line(group_, line_));
  OnAnyTap([this](const Touch&) { NextLine(); });
}

void UIYinDao::NextLine() {
  // Moves on before reading, as Entered has already shown the first line; an empty line marks the
  // end of the group's tips.
  const std::string text = UIYinDaoHelper::Line(group_, ++line_);
  if (text.empty()) {
    FinishTips(group_);
    return Close();
  }
  playTimeline("ShowFace");
  mText1->setText(text);
}
