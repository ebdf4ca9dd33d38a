/*
 * Fills the panel for the selected formula and holds its extra pieces. A cell that takes the
 * selection comes in through ShowSelected, which runs OnSelect and so UpdateSelectItem and
 * UpdateItemInfo, the same path as a quality button. UpdateItemInfo sets mFormulaId and redraws
 * the product, its needs and an empty set of pieces. ShowExtras is where new pieces arrive, from
 * the picker or a running job, and it passes them on to an open batch dialog.
 */
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UIEquInfo.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureBatch.h"
#include "Classes/UI/Manufacture/UIManufactureItem.h"
#include "Classes/UI/Manufacture/UIManufactureSelect.h"
#include "Classes/UI/Manufacture/UIManufactureSelectItem.h"

// The right half of the manufacture screen: the selected formula.

namespace {

constexpr float kUnknownQualityFade = 0.45f;

std::string QualityPlate(int quality, bool known) {
  // The number in the name is one above the quality: quality 1 gives "UI40012.png", or
  // "UI40012_2.png" when known.
  return fmt::format("UI4001{}{}.png", quality + 1, known ? "_2" : "");
}

}  // namespace

void UIManufacture::UpdateItemInfo(int formulaId) {
  // Set first, because the three calls below all read it.
  mFormulaId = formulaId;
  ShowSelectItems({});
  ShowProduct();
  ShowNeeds();
}

void UIManufacture::ShowProduct() {
  const itemConfig& item = itemConfigMgr::Instance().Get(ItemRowOf(mFormulaId));
  const int quality = ItemQualityOf(mFormulaId);
  // Without a valid item the former pictures stay, while the labels are still written.
  if (item.id != 0) {
    UpdateFrame(mIcon, fmt::format("{}.png", item.id));
    // The glow pictures count from 0, so quality 1 uses "yf_guang0.png".
    UpdateFrame(mGlow, fmt::format("yf_guang{}.png", quality - 1));
  }
  UpdateLableWithColor(mName, item.name, Hero::QualityColor(quality));
  UpdateLable(mLevel, "Lv.%d", item.level);
  UpdateLable(mDescription, "        " + item.desc);
  UpdateLable(mWeaponType, item.category);
  UpdateLable(mPostion, item.slotName);
  UpdateLable(mPeopleType, item.className);

  UIEquInfo::Stats::Of(mFormulaId).Show(mHp, mRecover, mAtk, mDef, mMAtk, mMDef);
}

void UIManufacture::ShowNeeds() {
  const auto materials = formulaConfigMgr::Instance().Get(mFormulaId).Materials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const auto [id, count] = materials[i];
    ShowMaterialNeed(mMIcon[i], mMIconName[i], mMIconNum[i], id, count);
  }
  UpdateCoinLable(mNeedCoin, MakeActions::QuoteCraft(mFormulaId, 1));
  // The snapshot that OfferBatch later passes to CheckCraft, taken together with the numbers on
  // display.
  shown_ = MakeActions::CraftStock::Now(mFormulaId);
}

void UIManufacture::ShowMaterialInfo(std::size_t slot) {
  const int id = formulaConfigMgr::Instance().Get(mFormulaId).Materials()[slot].id;
  // A slot whose id is no known material opens nothing.
  if (DataHelper::FindMaterial(id)) Helper::ShowGoodsInfo(this, id);
}

void UIManufacture::OnDescription(Sender, Event) {
  Node* panel = mDescription->parent();
  panel->setVisible(!panel->isVisible());
}

// Qualities that are not known stay visible but faded, and cannot be pressed.
void UIManufacture::Update5Btn(const Qualities& known) {
  for (int i = 0; i < kQualities; ++i) {
    UpdateFrame(mBtnSel[i], QualityPlate(i + 1, known[i]));
    UpdateLable(&mBtnSel[i]->title(), Hero::QualityString(i + 1));
    mBtnSel[i]->setEnabled(known[i]);
    mBtnSel[i]->setFade(known[i] ? 1.f : kUnknownQualityFade);
  }
}

void UIManufacture::ToggleQualities() {
  const UIManufactureItem* cell = SelectedCell();
  if (!cell || UIManufactureSelect::Self()) return;
  // Choosing a quality runs UpdateItemInfo, which would drop the chosen pieces or replace the view
  // of a running job.
  if (DataManager::Instance().IsManufacture(cell->FormulaId()) || !mSuCaiList.items.empty()) return;
  mQualityMenu->setVisible(!mQualityMenu->isVisible());
}

void UIManufacture::UpdateSelectItem(int quality) {
  UpdateFrame(mBtnSelList, QualityPlate(quality, true));
  UpdateLable(mQualityName, Hero::QualityString(quality));
  mQualityMenu->setVisible(false);

  UIManufactureItem* cell = SelectedCell();
  if (!cell) return;
  // Keeps the item row and changes the quality. The cell takes the new id as its tag, which the
  // next line reads back.
  cell->UpdateItemInfo(MakeItemId(ItemRowOf(cell->FormulaId()), quality));
  UpdateItemInfo(cell->FormulaId());
}

UIManufactureItem* UIManufacture::SelectedCell() const {
  // The cast holds because ShowSelected, the one place that sets selectedCell_, stores a
  // UIManufactureItem.
  return static_cast<UIManufactureItem*>(selectedCell_.running());
}

void UIManufacture::ShowSelected(UIManufactureItem& cell) {
  // Stored before OnSelect, which finds the cell through SelectedCell.
  selectedCell_ = &cell;
  OnSelect(ItemQualityOf(cell.FormulaId()));
  Update5Btn(cell.known);
}

void UIManufacture::AddPieces() {
  if (!SelectedCell() || UIManufactureSelect::Self()) return;
  // While a job runs in the tab the make button is disabled, and the pieces cannot be changed
  // either.
  if (!mBtnMake->isEnabled()) return;
  picker_ = UIManufactureSelect::Ask(this, mFormulaId,
                                     [this](ExtraPieces extras) { ShowExtras(std::move(extras)); });
}

void UIManufacture::ClosePicker() {
  // Does nothing when no picker is open, so callers need not check.
  if (Node* picker = picker_.running()) picker->removeFromParent();
}

void UIManufacture::ShowSelectItems(const std::vector<int>& items) {
  ShowExtras(ExtraPieces::Forecast(mFormulaId, items));
}

void UIManufacture::ShowExtras(ExtraPieces extras) {
  mSuCaiList = std::move(extras);
  forecast_.Show(mSuCaiList);
  // Slots and the cells inside them both use the index as tag. Every slot is emptied first, and
  // the loop goes on past the last piece so that old cells vanish: with two pieces, slots 0 and 1
  // are filled and the rest end up empty.
  for (int i = 0; i < ExtraPieces::kLimit; ++i) {
    Node* slot = mSelectContainer->childByTag(i);
    slot->removeChildByTag(i);
    if (i >= std::ssize(mSuCaiList.items)) continue;
    UIManufactureSelectItem* cell = slot->addChild(UIManufactureSelectItem::createNode(), 0, i);
    cell->Show(mSuCaiList.items[i], true);
    cell->SetOnClick([this] {
      engine::LogHandler("OnAddItem");
      AddPieces();
    });
    // Fits the cell to the slot's width: a cell 120 wide in a slot of 60 is scaled to 0.5.
    cell->setScale(slot->size().width / cell->size().width);
  }
  // Another job that finishes clears the pieces under an open batch dialog.
  if (auto* dialog = static_cast<UIManufactureBatch*>(batch_.running())) {
    dialog->ShowExtras(mSuCaiList);
  }
}
