/*
 * Lists the emblem formulas in a scroll view and shows one in detail, with its materials, workshop
 * level and price. Choosing a cell posts an event whose listener here calls UpdateItemInfo, which
 * fills the detail, stores the formula id and quotes the price. OnMake then works from that stored
 * id and quote, so the detail has to be filled before anything can be made. Reloading the list
 * chooses its first cell, or clears the id when the list is empty.
 */
#include "Classes/UI/Develop/UIManufactureSp.h"

#include <fmt/format.h>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Develop/UIManufactureItemSp.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/widgets/ScrollView.h"

void UIManufactureSp::Bind(Binder& b) {
  b.Member("mBtn0_", mBtn0_);
  b.Member("mBtn1_", mBtn1_);
  b.Member("mContainer", mContainer);
  b.Member("mCheck", mCheck);
  b.Member("mDetail", mDetail);
  b.Member("mBtnSp", mBtnSp);
  b.Member("mName", mName);
  b.Member("mIntro", mIntro);
  b.Member("mLevel", mLevel);
  b.Member("mNeedCoin", mNeedCoin);
  b.Members("mBtn", mBtn);
  b.Members("mText", mText);
  b.Button("OnBack", &UIManufactureSp::OnBack);
  b.Button("OnBtn0_", &UIManufactureSp::OnBtn0_);
  b.Button("OnBtn1_", &UIManufactureSp::OnBtn1_);
  b.Button("OnHide", &UIManufactureSp::OnHide);
  b.Button("OnBtnSp", &UIManufactureSp::OnBtnSp);
  b.Button("OnMake", &UIManufactureSp::OnMake);
  // The buttons' tags carry material ids, set by UpdateItemInfo, so one handler serves all three.
  for (const char* handler : {"OnBtn0", "OnBtn1", "OnBtn2"}) {
    b.Button(handler, [this](Sender material, Event) { ShowMaterialInfo(material.tag()); });
  }
}

void UIManufactureSp::Entered() {
  mBtn1_->setHighlighted(true);
  // This must listen before the first load, because LoadItems chooses a cell and that choice
  // reaches the detail only through this event.
  listen(TownEvent::kEmblemChosen,
         [this](const EventData& formula) { UpdateItemInfo(formula.number); });
  // The page opens with the stock filter turned from the way the layout draws it.
  ToggleStockFilter();
  LoadItems();
}

void UIManufactureSp::LoadItems() {
  std::vector<UIManufactureItemSp*> cells;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (formula.type != FormulaKind::kEmblem) continue;
    // The visible check mark is the filter's state: while it shows, formulas short of materials
    // are left out.
    if (mCheck->isVisible() && !HasMaterialsFor(formula)) continue;
    cells.emplace_back(UIManufactureItemSp::createNode())->Show(formula);
  }
  mContainer->setItems({cells.begin(), cells.end()}, 1, {0, 2});
  mDetail->setVisible(!cells.empty());
  if (cells.empty()) {
    // OnMake does nothing on 0, so the formula shown before the list emptied can't be made from
    // the hidden detail.
    shownFormula_ = 0;
  } else {
    cells.front()->Choose();
  }
}

void UIManufactureSp::UpdateItemInfo(int formulaId) {
  const DataManager& town = DataManager::Instance();
  const formulaConfig& formula = formulaConfigMgr::Instance().Get(formulaId);
  const int productId = ItemRowOf(formulaId);
  UpdateLable(mName, formula.name);
  if (const auto* product = DataHelper::FindMaterial(productId)) UpdateLable(mIntro, product->desc);
  UpdateFrame(mBtnSp, fmt::format("{}.png", productId));
  mBtnSp->setTag(formulaId);
  shownFormula_ = formulaId;

  const int level = WorkshopLevelFor(formula);
  UpdateLableWithColor(mLevel, std::to_string(level),
                       town.IsBuildingExist(BuildingId::kWorkshop, level) ? kGoodColor : kBadColor);
  // The quote behind the label is kept, and OnMake passes this same one on.
  price_ = TownActions::QuoteEmblem(formula);
  UpdateCoinLable(mNeedCoin, price_);

  const auto materials = formula.Materials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const auto [id, count] = materials[i];
    mBtn[i]->setTag(id);
    ShowMaterialNeed(mBtn[i], nullptr, mText[i], id, count);
  }
}

void UIManufactureSp::ShowMaterialInfo(int id) {
  if (DataHelper::FindMaterial(id)) Helper::ShowGoodsInfo(this, id);
}

void UIManufactureSp::OnBtnSp(Sender product, Event) {
  ShowMaterialInfo(ItemRowOf(product.tag()));
}

void UIManufactureSp::ToggleStockFilter() {
  mCheck->setVisible(!mCheck->isVisible());
  LoadItems();
}

void UIManufactureSp::OnBtn0_(Sender, Event) {
  // The parent and z-order are read before Close, so research opens in this page's place.
  if (openResearch_) openResearch_(parent(), zOrder());
  Close();
}

void UIManufactureSp::OnMake(Sender, Event) {
  if (shownFormula_ == 0) return;
  const formulaConfig& formula = formulaConfigMgr::Instance().Get(shownFormula_);
  const Refusal why = TownActions::SynthesiseEmblem(formula, price_);
  // Redrawn after success and refusal alike, so the stock counts and the quote are renewed before
  // the tip appears.
  UpdateItemInfo(formula.id);
  if (why) return UITextTip::Show(why);
  UITextTip::ShowTip(TextCode::SynthesisDone);
}
