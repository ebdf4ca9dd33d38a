#pragma once

#include "Classes/Data/ManufactureJobs.h"
#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/Screen.h"

// Groups of members that the screens of manufacture and research share.

// By quality index: whether the town knows the product's formula of that quality.
inline constexpr int kFormulaQualities = 5;
using FormulaQualities = std::array<bool, kFormulaQualities>;

// A formula's product in the ornate frame of its quality.
void ShowFramedProduct(Sprite* frame, Sprite* icon, int formulaId);

// A formula's material, with how many the town has and needs. A count of 0 hides the whole slot.
void ShowMaterialNeed(Button* icon, Label* name, Label* amounts, int id, int count);

// How many extra pieces are chosen, and the quality and the chance that they give.
struct ForecastLabels {
  void Bind(Binder& b);
  void Show(const ExtraPieces& extras) const;

  Label* mSuCaiNum = nullptr;
  Label* mText0 = nullptr;
  Label* mText1 = nullptr;
};

// What one job makes and takes, in the batch dialog and in the countdown.
struct JobSheet {
  static constexpr std::size_t kMaterials = 3;

  void Bind(Binder& b);
  void Show(int formulaId, int count, int gold, const std::vector<int>& extras) const;

  // The gold label of the screen behind the dialog, which shows the same total.
  Label* openerGold = nullptr;

  Sprite* mQulity = nullptr;
  Sprite* mIcon = nullptr;
  // The count, the gold and the time.
  Label* mText0 = nullptr;
  Label* mText1 = nullptr;
  Label* mText2 = nullptr;
  std::array<Node*, kMaterials> mCL{};
  std::array<Node*, ExtraPieces::kLimit> mSC{};
};

// A popup that presents a product, and goes at the first touch after its opening moment or when
// its timeline ends.
template <class T>
class ResultPopup : public Dialog<T> {
 protected:
  void Bind(Binder& b) override {
    b.Member("mQuality", mQuality);
    b.Member("mIcon", mIcon);
    b.Member("mText", mText);
    b.Callback("OnClose", &T::OnClose);
  }

  void CloseOnFirstTouch() {
    HoldOpeningTouch(*this);
    const auto close = [this](const Touch&) {
      if (HoldsOpeningTouch(*this)) return true;
      this->Close();
      return true;
    };
    this->setTouchHandler({.began = close, .modal = true});
    this->WayOut([this] { this->Close(); });
  }

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
  Label* mText = nullptr;
};
