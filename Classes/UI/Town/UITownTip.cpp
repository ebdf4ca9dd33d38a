#include "Classes/UI/Town/UITownTip.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kTickerSpeed = 90.f;
constexpr float kShortestTickerRun = 800.f;
// How many of the lines written before this visit are still news.
constexpr std::size_t kOldLinesShown = 2;

const std::vector<std::string>& TownNews() {
  static const std::vector<std::string> kNone;
  const auto& logs = DataManager::Instance().logs;
  const auto found = logs.find(LogIndex::kTown);
  return found == logs.end() ? kNone : found->second;
}

}  // namespace

void UITownTip::Bind(Binder& b) {
  b.Member("mTipNode", mTipNode);
  b.Member("mTip", mTip);
}

void UITownTip::Entered() {
  if (TownNews().size() <= kOldLinesShown) return ShowTip({}, kTickerSpeed);
  nextLine_ = TownNews().size() - kOldLinesShown;
  ShowNextLine();
}

void UITownTip::ShowNextLine() {
  const auto& news = TownNews();
  nextLine_ = std::min(nextLine_, news.size());
  ShowTip(nextLine_ < news.size() ? news[nextLine_++] : std::string(), kTickerSpeed);
}

void UITownTip::ShowTip(const std::string& record, float speed) {
  UITownTip* ticker = Self();
  if (!ticker) return;
  ticker->setVisible(!record.empty());

  Label& text = *ticker->mTip;
  text.setText(Helper::LoadLogStr(record));
  text.setPosition(0.f, 0.f);
  // The text starts at the strip's left end, so a run of its own width takes it wholly out.
  const float run = std::max(kShortestTickerRun, text.size().width);
  text.stopAllActions();
  text.run(act::sequence(
      {act::moveBy(run / speed, {-run, 0.f}), act::call([ticker] { ticker->ShowNextLine(); })}));
}
