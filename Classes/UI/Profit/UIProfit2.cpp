#include "Classes/UI/Profit/UIProfit2.h"

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Hero/UIHeroBagItem.h"
#include "Classes/UI/Profit/ReportPage.h"
#include "Classes/UI/Profit/UIProfit3.h"
#include "engine/widgets/ScrollView.h"

void UIProfit2::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.LoggedButton("OnClick", &UIProfit2::OnClick);
}

void UIProfit2::Entered() {
  // Mends a double tap skipping a page: the second touch landed on the next page's button, which
  // opens under the first one's. In the page's opening moment its button takes no tap.
  HoldOpeningTouch(*this);
}

void UIProfit2::LoadItems(const std::map<int, int>& goods, int newLogLines) {
  newLogLines_ = newLogLines;
  constexpr std::size_t kColumns = 4;
  constexpr std::size_t kFewestSlots = 4 * kColumns;

  std::vector<Node*> cells;
  for (const auto& [id, count] : goods) {
    if (id > CurrencyId::Diamonds) {
      for (int i = 0; i < count; ++i) cells.push_back(MakeBagCell(id, 1, this));
    } else if (id != CurrencyId::Diamonds && count > 0) {
      cells.push_back(MakeBagCell(id, count, this));
    }
  }
  while (cells.size() < kFewestSlots || cells.size() % kColumns != 0) {
    cells.push_back(make<Sprite>("bb_wp.png"));
  }
  mContainer->setItems(cells, kColumns);
}

void UIProfit2::OnClick(Sender, Event) {
  if (HoldsOpeningTouch(*this)) return;
  UIProfit3::OpenIfThereIsNews(newLogLines_);
  Close();
}
