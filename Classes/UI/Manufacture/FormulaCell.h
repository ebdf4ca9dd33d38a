#pragma once

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"

// A line in a list of formulas, of which one is selected.
template <class T>
class FormulaCell : public Screen<T> {
 public:
  // The selected cell, or null.
  static T* Self() { return s_selected.running(); }

  int FormulaId() const { return this->tag(); }

 protected:
  void Bind(Binder& b) override {
    b.Member("mBtn", mBtn);
    b.Member("mQuality", mQuality);
    b.Member("mIcon", mIcon);
    b.Member("mName", mName);
    b.Member("mLevel", mLevel);
    b.Button("OnClick", &T::OnClick);
  }

  void ShowFormula(const formulaConfig& formula) {
    this->setTag(formula.id);
    UpdateFrame(mIcon, std::to_string(ItemRowOf(formula.id)) + ".png");
    UpdateLable(mName, formula.name);
    UpdateLable(mLevel, "Lv.%d", formula.lv);
  }

  // False when it is the selected one already.
  bool TakeSelection() {
    FormulaCell* previous = Self();
    if (previous == this) return false;
    if (previous) UpdateFrame(previous->mBtn, "zz_pf.png");
    UpdateFrame(mBtn, "zz_pf2.png");
    s_selected = static_cast<T*>(this);
    return true;
  }

  Sprite* mQuality = nullptr;

 private:
  static inline engine::Weak<T> s_selected;

  Button* mBtn = nullptr;
  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  Label* mLevel = nullptr;
};
