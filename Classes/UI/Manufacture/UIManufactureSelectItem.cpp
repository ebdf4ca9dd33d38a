/*
 * Draws a piece's icon from its item row and its frame from its quality; each Show sets both
 * pictures and the mark, so a reused cell keeps nothing old.
 */
#include "Classes/UI/Manufacture/UIManufactureSelectItem.h"

#include <fmt/format.h>

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UIManufactureSelectItem::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mQuality", mQuality);
  b.Member("mSale", mSale);
  b.Button("OnClick", &UIManufactureSelectItem::OnClick);
}

void UIManufactureSelectItem::Show(int itemId, bool chosen) {
  UpdateFrame(mBtn, fmt::format("{}.png", ItemRowOf(itemId)));
  UpdateFrame(mQuality, fmt::format("p_{}.png", ItemQualityOf(itemId)));
  mSale->parent()->setVisible(chosen);
}
