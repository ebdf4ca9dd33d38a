#include "Classes/UI/Guide/MakeequipSteps.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureBatch.h"
#include "Classes/UI/Manufacture/UIManufactureBatchTime.h"
#include "Classes/UI/Manufacture/UIManufactureResult.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UITownBottomMenuNew.h"

namespace {

// In the strip of buildings, as the shop itself lies beyond a young town's first view. The strip's
// button tells the map which building was chosen.
Node* WeaponShopButton() {
  return UITownBottomMenuNew::BuildingButtonOnScreen(BuildingId::kWeaponShop);
}

GuideStep::Action ChooseBuilding(int building) {
  return [building] { engine::Events::instance().post(TownEvent::kBuildingChosen, building); };
}

// The workshop opens the countdown beside the batch once the job starts.
void MakeAtOnce(Node* target) {
  auto* batch = ScreenOf<UIManufactureBatch>(target);
  UIManufacture* workshop = batch ? batch->ancestor<UIManufacture>() : nullptr;
  if (!workshop) return;
  // Both dialogs' confirmations, each writing its line as a tap on it does.
  engine::LogHandler("OnOk");
  batch->Start();
  if (auto* countdown = ChildScreen<UIManufactureBatchTime>(*workshop)) {
    engine::LogHandler("OnOk");
    countdown->FinishNow();
  }
  UIManufactureResult::CloseIfOpen();
  // Mends a sale that finds the warehouse empty when a quick player gets there before the HUD's
  // next check has handed the finished weapon over.
  engine::Events::instance().post(TownEvent::kHudAsked,
                                  static_cast<int>(TownEvent::HudRequest::kFinishedWork));
}

}  // namespace

UIGuideMakeequipStep1::UIGuideMakeequipStep1()
    : Screen(Script{
          .subSteps = {{WeaponShopButton, ChooseBuilding(BuildingId::kWeaponShop)}},
          .next = ThenStep<UIGuideMakeequipStep2>(),
      }) {}

UIGuideMakeequipStep2::UIGuideMakeequipStep2()
    : Screen(Script{
          .subSteps = {kPage,
                       {ControlOf<UIShopWeapon>("OnManufacture"),
                        Call<UIShopWeapon>(&UIShopWeapon::ShowManufacture)},
                       kPage,
                       {ControlOf<UIManufacture>("mBtnMake"),
                        CallAs<UIManufacture>("OnMaking", &UIManufacture::OfferBatch)},
                       {ControlOf<UIManufactureBatch>("mBtnOk"), MakeAtOnce},
                       {ControlOf<UIManufacture>("OnBack"), UIManufacture::CloseIfOpen}},
          .next = ThenStep<UIGuideMakeequipStep3>(),
      }) {}

UIGuideMakeequipStep3::UIGuideMakeequipStep3()
    : Screen(Script{
          .subSteps = {{ControlOf<UIShopWeapon>("OnSale"),
                        Call<UIShopWeapon>(&UIShopWeapon::ShowWarehouse)},
                       kPage,
                       {ControlOf<UIHouseBag>("mBtnSale"),
                        Call<UIHouseBag>(&UIHouseBag::OnSale, Sender(), Event::UpInside)},
                       {ControlOf<UISetPrice>("OnOk"), Call<UISetPrice>(&UISetPrice::Accept)},
                       {ControlOf<UIHouseBag>("OnBack"), UIHouseBag::CloseIfOpen}},
          .finishes = TutorialLesson::Manufacture,
          .next = ThenStep<UIGuideMakeequipStep4>(),
      }) {}

UIGuideMakeequipStep4::UIGuideMakeequipStep4()
    : Screen(Script{
          .subSteps = {kPage, {ControlOf<UIShopWeapon>("OnBack"), UIShopWeapon::CloseIfOpen}},
          .next = ThenLesson(TutorialLesson::Order),
      }) {}
