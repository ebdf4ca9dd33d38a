/*
 * Scripts the building lesson as two steps, each pairing controls with the work that a tap on them
 * does. The first leads into the second, whose end marks the lesson finished before opening the
 * manufacture lesson if that is due.
 */
#include "Classes/UI/Guide/BuildingSteps.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Building/UIBuilding.h"
#include "Classes/UI/Building/UIBuildingItem.h"
#include "Classes/UI/Scene/UISceneBuild08.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

Node* WeaponShopCard() {
  return UIBuilding::ItemOnScreen(BuildingId::kWeaponShop);
}

void BuildWeaponShop(Node* target) {
  auto* card = ScreenOf<UIBuildingItem>(target);
  // Without a card nothing is built, yet the step still moves on.
  if (!card) return;
  // The first press starts the work, and the second finishes it for diamonds.
  card->BuildOrRush(UIBuildingItem::Rushing::kAtOnce);
  card->BuildOrRush(UIBuildingItem::Rushing::kAtOnce);
}

}  // namespace

UIGuideBuildingStep1::UIGuideBuildingStep1()
    : Screen(Script{
          .subSteps = {{ControlOf<MainTown>("mBtn01"),
                        Call<MainTown>(&MainTown::OnBtn01, Sender(), Event::UpInside)}},
          .next = ThenStep<UIGuideBuildingStep2>(),
      }) {}

// advancesFirst stays false, so each work runs before the next control is looked for, which may
// lie on a screen that the work opens.
UIGuideBuildingStep2::UIGuideBuildingStep2()
    : Screen(Script{
          .subSteps = {{ControlOf<UISceneBuild08>("mBtn1"),
                        Call<UISceneBuild08>(&UISceneBuild08::ShowConstruction)},
                       {WeaponShopCard, BuildWeaponShop},
                       {ControlOf<UISceneBuild08>("back"), UISceneBuild08::CloseIfOpen}},
          .finishes = TutorialLesson::Building,
          .next = ThenLesson(TutorialLesson::Manufacture),
      }) {}
