/*
 * Shows the last unread notice in a bar and leads the player through the rest. OnInfo opens a
 * board with the notice in full and marks it read; when the board closes it calls ShowNextNotice,
 * which shows the last of tipNotices or closes the bar when none is left. The kind of a notice is
 * worked out from its id each time.
 */
#include "Classes/UI/Common/UITipBar.h"

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITipBoard.h"
#include "Classes/Util/Format.h"

namespace {

// Numbered as their pictures and captions are.
enum NoticeKind { kBuildingNotice = 1, kFormulaNotice = 2, kMaterialNotice = 3 };

// A notice is an id, whose size tells what it names.
NoticeKind KindOfNotice(int notice) {
  constexpr int kFirstFormulaId = 1000;
  // The order of the tests decides: 1000 is a formula, while 999 is a material if the tables know
  // it and a building otherwise.
  if (notice >= kFirstFormulaId) return kFormulaNotice;
  return DataHelper::IsMaterial(notice) ? kMaterialNotice : kBuildingNotice;
}

std::string NoticePicture(int notice) {
  // The kind's number is part of the file name: a formula gives "ts_k2.png".
  return fmt::format("ts_k{}.png", static_cast<int>(KindOfNotice(notice)));
}

// Empty for an unknown material.
std::string NoticeSentence(int notice) {
  const auto sentence = [](int code, const std::string& name) {
    return Helper::Format(Helper::TextFromCode(code), name);
  };
  if (KindOfNotice(notice) == kFormulaNotice) {
    return sentence(TextCode::NewFormula, formulaConfigMgr::Instance().Get(notice).name);
  }
  if (KindOfNotice(notice) == kMaterialNotice) {
    const materialConfig* material = DataHelper::FindMaterial(notice);
    return material ? sentence(TextCode::NewMaterial, material->name) : "";
  }
  // The notice holds no level, so the building is named by the level it has when the board opens.
  const int level = DataManager::Instance().GetBuildingLev(notice);
  return sentence(TextCode::BuildingDone, buildingConfigMgr::Instance().Get(notice, level).name);
}

}  // namespace

void UITipBar::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Member("mKind", mKind);
  b.LoggedButton("OnInfo", &UITipBar::OnInfo);
  b.LoggedCallback("OnFinish", &UITipBar::OnFinish);
}

void UITipBar::ShowTip(Node* parent, const std::vector<int>& notices, bool replay) {
  // Only the last id counts. When it is not positive, a bar that is open stays as it is.
  if (notices.empty() || notices.back() <= 0) return;
  UITipBar* bar = Self();
  // An open bar is reused where it hangs; the parent matters only for a new one.
  if (!bar) {
    if (!parent) return;
    bar = parent->addChild(createNode(), kLayer);
  } else if (replay) {
    bar->playTimeline("Default Timeline");
  }
  bar->notice_ = notices.back();
  UpdateFrame(bar->mText, NoticePicture(bar->notice_));
  bar->mKind->setCaption(fmt::format("news.kind{}", static_cast<int>(KindOfNotice(bar->notice_))));
}

void UITipBar::OnInfo(Sender, Event) {
  if (notice_ > 0)
    UITipBoard::Open(parent())->Tell(NoticePicture(notice_), NoticeSentence(notice_),
                                     &UITipBar::ShowNextNotice);
  // Marked read at once, before the board's closing touch can ask for the next notice.
  TownActions::ReadNotice(notice_);
}

void UITipBar::ShowNextNotice() {
  const std::vector<int>& notices = DataManager::Instance().tipNotices;
  if (notices.empty()) {
    CloseIfOpen();
  } else if (const UITipBar* bar = Self()) {
    ShowTip(bar->parent(), notices, false);
  }
}
