#pragma once

#include <array>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

struct buildingConfig;

// One building's card in the construction list, tagged with the building's id. Its one button
// builds, upgrades, or finishes a running construction for diamonds.
class UIBuildingItem final : public Screen<UIBuildingItem> {
  SCREEN(UIBuildingItem)
 public:
  // The materials' explanations open over this screen, out of the list's clipping.
  void ExplainOver(Node* screen) { explainOver_ = screen; }
  void UpdateInfo(int building);
  // Shows a running construction.
  void UpdateBuildingBtn(int secondsLeft);
  // What follows the building's rise to a new level.
  void BuildComplete(int building);

  enum class Rushing { kAskFirst, kAtOnce };
  // Builds or upgrades the building, or rushes its running construction for diamonds. The
  // tutorial's builders do not wait for a yes.
  void BuildOrRush(Rushing rushing);
  void OnBuilding(Sender, Event);
  void OnBtn1(Sender, Event) { ExplainMaterial(0); }
  void OnBtn2(Sender, Event) { ExplainMaterial(1); }
  void OnBtn3(Sender, Event) { ExplainMaterial(2); }

  Button* mBuilding = nullptr;

 private:
  static constexpr std::size_t kMaterialSlots = 3;

  void Bind(Binder& b) override;

  void ShowRequirement();
  void ShowMaterials(bool shown);
  void ShowOffer();
  void ExplainMaterial(std::size_t slot);

  void Tick();
  // The debug lines of the build button: the building, and the town's level unless another
  // building is going up.
  void LogBuildingTap(bool free) const;
  // Finishes the running construction for diamonds.
  void Rush();

  Label* mName = nullptr;
  Sprite* mIcon = nullptr;
  Label* mLevel = nullptr;
  Label* mDecrption = nullptr;
  Label* mTime = nullptr;
  std::array<Button*, kMaterialSlots> mMIcon{};
  std::array<Label*, kMaterialSlots> mMIconNum{};
  std::array<Label*, kMaterialSlots> mMaterialName{};
  Node* mNoMaterials = nullptr;
  Sprite* mCurrency = nullptr;
  Label* mNeedCoin = nullptr;
  Label* mText = nullptr;
  Node* mProgress = nullptr;
  Sprite* mBar = nullptr;
  Sprite* mHighest = nullptr;

  // The next level, or the top one once that stands. Null until the card is filled.
  const buildingConfig* shown_ = nullptr;
  // The rules' price of what the button does, as the card shows it.
  Quote price_;
  Node* explainOver_ = nullptr;
};

// The picture of a building on its card.
std::string BuildingPicture(int building);
