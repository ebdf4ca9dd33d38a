#pragma once

#include "Classes/Actions/MakeActions.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Manufacture/CraftParts.h"

class UIManufactureItem;

// Where the town makes equipment: the known formulas of one slot, and what the selected one needs.
class UIManufacture final : public Dialog<UIManufacture> {
  SCREEN(UIManufacture)
 public:
  // Opens on the list of the step's shop, at the step's depth and with its tag among the
  // parent's children. It has no materials' tab: that step opens on the jewellery.
  static UIManufacture* Open(Node* parent, UIEquipLabel::Step step);
  // The same for one made before, as the pointer came over the button that opens it.
  static UIManufacture* Open(Node* parent, UIManufacture& made, UIEquipLabel::Step step);

  static constexpr int kTabs = 6;
  static constexpr int kQualities = kFormulaQualities;
  using Qualities = FormulaQualities;

  // Turns a finished job into goods; `itemId` receives what was made. It needs no screen.
  static void Fast(int formulaId, const std::vector<int>& extras, int& itemId, int count);

  // Marks the formulas in production. A tab runs one job at a time.
  void UpdateItemMapState(bool busy);
  // Shows a formula, without extra pieces.
  void UpdateItemInfo(int formulaId);
  void ShowSelectItems(const std::vector<int>& items);
  void ShowExtras(ExtraPieces extras);
  void Update5Btn(const Qualities& known);
  // Moves the selected formula to a quality from 1 to 5.
  void UpdateSelectItem(int quality);
  // A cell of the list has taken the selection.
  void ShowSelected(UIManufactureItem& cell);
  // Selects the cell's formula, and opens its countdown if it is in production.
  void Select(UIManufactureItem& cell);
  // Opens the countdown, if that formula's job still has time to run.
  void ShowJob(int formulaId);
  // Opens the picker of extra pieces for the selected formula, unless a job keeps it shut.
  void AddPieces();
  void ClosePicker();

  int FormulaId() const { return mFormulaId; }
  const ExtraPieces& Extras() const { return mSuCaiList; }

  void OnBtn0(Sender, Event) { OnTab(0); }
  void OnBtn1(Sender, Event) { OnTab(1); }
  void OnBtn2(Sender, Event) { OnTab(2); }
  void OnBtn3(Sender, Event) { OnTab(3); }
  void OnBtn4(Sender, Event) { OnTab(4); }
  void OnBtn5(Sender, Event) { OnTab(5); }
  // The handler of a tab from 0 to 5, which the strip of categories reaches through its event.
  void OnTab(int tab);
  // The handler of a quality button, from 1 to 5, which a cell also runs when it takes the
  // selection.
  void OnSelect(int quality);

  void OnBack(Sender, Event) { Close(); }
  // Switches between all formulas and those whose materials are in stock.
  void OnHide(Sender, Event);
  // Offers the batch of the chosen formula, or says why it cannot be made.
  void OfferBatch();
  void OnMaking(Sender, Event) { OfferBatch(); }
  // Also reached from a chosen piece's slot, which writes the same line.
  void OnAddItem(Sender, Event);
  // Opens or closes the list of qualities, while nothing is chosen or being made.
  void ToggleQualities();
  void OnSelectList(Sender, Event) { ToggleQualities(); }
  void OnDescription(Sender, Event);
  void OnSort(Sender sender, Event);

  Button* mBtnMake = nullptr;
  Label* mNeedCoin = nullptr;

 private:
  // Which formulas the list shows: every one the town knows, or those with materials in stock.
  enum class Listing { Known, InStock };

  void Bind(Binder& b) override;
  void BindNumberedHandlers(Binder& b);
  void Entered() override;
  void Leaving() override;

  // The list.
  void FilterItems();
  void ShowTab(int tab);
  void UpdateSelectBtn();
  void ShowItems(const std::vector<int>& formulas, int tab);
  void RelabelSort(int key);

  // The selected formula.
  void ShowProduct();
  void ShowNeeds();
  void ShowMaterialInfo(std::size_t slot);
  UIManufactureItem* SelectedCell() const;

  ScrollView* mContainer = nullptr;
  Sprite* mCheck = nullptr;
  Sprite* mSortBk = nullptr;
  Node* mDetail = nullptr;
  Sprite* mGlow = nullptr;
  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  Label* mLevel = nullptr;
  Label* mWeaponType = nullptr;
  Label* mPostion = nullptr;
  Label* mPeopleType = nullptr;
  Label* mDescription = nullptr;
  Label* mHp = nullptr;
  Label* mAtk = nullptr;
  Label* mDef = nullptr;
  Label* mMAtk = nullptr;
  Label* mMDef = nullptr;
  Label* mRecover = nullptr;
  std::array<Button*, JobSheet::kMaterials> mMIcon{};
  std::array<Label*, JobSheet::kMaterials> mMIconName{};
  std::array<Label*, JobSheet::kMaterials> mMIconNum{};
  Node* mSelectContainer = nullptr;
  Node* mQualityMenu = nullptr;
  std::array<Button*, kQualities> mBtnSel{};
  Sprite* mBtnSelList = nullptr;
  Label* mQualityName = nullptr;
  ForecastLabels forecast_;

  std::array<std::vector<int>, kTabs> mTabFormulas;
  int mTabIndex = 0;
  // The check mark beside the switch shows the second.
  Listing listing_ = Listing::Known;
  UIEquipLabel::Step step_ = UIEquipLabel::kWeapons;
  int mFormulaId = 0;
  ExtraPieces mSuCaiList;
  // What the panel showed at its last refresh: the make button goes by it.
  MakeActions::CraftStock shown_;
  std::vector<UIManufactureItem*> mItemMap;
  // Held as nodes: the header names their classes only.
  engine::Weak<Node> selectedCell_;
  engine::Weak<Node> batch_;
  engine::Weak<Node> picker_;
  Button* sortButton_ = nullptr;
};
