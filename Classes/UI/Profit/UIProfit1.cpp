#include "Classes/UI/Profit/UIProfit1.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Profit/ReportPage.h"
#include "Classes/UI/Profit/UIProfit2.h"
#include "Classes/UI/Profit/UIProfit3.h"
#include "Classes/Util/Format.h"

void UIProfit1::Bind(Binder& b) {
  b.Member("mLv", mLv);
  b.Member("mLeftTime", mLeftTime);
  b.Member("mText31", mText31);
  b.Member("mText32", mText32);
  b.Member("mBar0", mBar0);
  b.Member("mBar1", mBar1);
  b.LoggedButton("OnClick", &UIProfit1::OnClick);
}

void UIProfit1::Entered() {
  // Mends a double tap skipping a page: the second touch landed on the next page's button, which
  // opens under the first one's. In the page's opening moment its button takes no tap.
  HoldOpeningTouch(*this);
}

void UIProfit1::Show(const OfflineReport& report) {
  report_ = report;
  DataManager& town = DataManager::Instance();
  const int minutesAway = report.offlineTime / 60;
  const int minutesCredited = report.trueOfflineTime / 60;
  mLeftTime->setText(Helper::Format(Helper::TextFromCode(TextCode::TimeAway), minutesAway / 60,
                                    minutesAway % 60, minutesCredited / 60, minutesCredited % 60));
  UpdateLable(mLv, town.worldLevel);
  UpdateBar(mBar0, Helper::CalWordExpPercent(static_cast<float>(town.GetWorldExp())));
  UpdateBar(mBar1, town.GoldFill());
  // Mends "+-50": the town also buys while the player is away, so its gold can fall.
  mText31->setText(fmt::format("{:+}", report.newExp));
  mText32->setText(fmt::format("{:+}", report.newCoin));
}

void UIProfit1::OnClick(Sender, Event) {
  if (HoldsOpeningTouch(*this)) return;
  if (report_.newMap.empty()) {
    UIProfit3::OpenIfThereIsNews(report_.newLog1);
  } else {
    OpenReportPage<UIProfit2>()->LoadItems(report_.newMap, report_.newLog1);
  }
  Close();
}
