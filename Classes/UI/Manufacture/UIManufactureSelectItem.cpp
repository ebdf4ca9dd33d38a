#include "Classes/UI/Manufacture/UIManufactureSelectItem.h"

#include <fmt/format.h>

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureSelect.h"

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

void UIManufactureSelectItem::OnClick(Sender, Event) {
  if (auto* picker = ancestor<UIManufactureSelect>()) return picker->Toggle(tag());
  if (auto* screen = ancestor<UIManufacture>()) screen->AddPieces();
}
