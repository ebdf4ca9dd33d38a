#pragma once

#include <functional>
#include <utility>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Manufacture/CraftParts.h"

// The workshop's second tab: rare materials and gold make an emblem, at once and for certain.
class UIManufactureSp final : public Dialog<UIManufactureSp> {
  SCREEN(UIManufactureSp)
 public:
  // What the research tab does: open the research page on this parent, at this z-order.
  using TabOpener = std::function<void(Node* parent, int zOrder)>;
  void SetResearchTab(TabOpener openResearch) { openResearch_ = std::move(openResearch); }

  void UpdateItemInfo(int formulaId);

  void OnBack(Sender, Event) { Close(); }
  // The tabs: research, and this page.
  void OnBtn0_(Sender, Event);
  void OnBtn1_(Sender, Event) { mBtn1_->setHighlighted(true); }
  // Switches between all emblems and those whose materials are in stock.
  void ToggleStockFilter();
  void OnHide(Sender, Event) { ToggleStockFilter(); }
  void OnBtnSp(Sender product, Event);
  void OnMake(Sender, Event);

 private:
  // The rules' price of the emblem on show.
  Quote price_;
  void Bind(Binder& b) override;
  void Entered() override;

  void LoadItems();
  void ShowMaterialInfo(int id);

  Button* mBtn0_ = nullptr;
  Button* mBtn1_ = nullptr;
  ScrollView* mContainer = nullptr;
  Sprite* mCheck = nullptr;
  Node* mDetail = nullptr;
  std::array<Button*, JobSheet::kMaterials> mBtn{};
  std::array<Label*, JobSheet::kMaterials> mText{};
  Button* mBtnSp = nullptr;
  Label* mName = nullptr;
  Label* mIntro = nullptr;
  Label* mLevel = nullptr;
  Label* mNeedCoin = nullptr;
  // The emblem on show in the detail; 0 for none.
  int shownFormula_ = 0;
  TabOpener openResearch_;
};
