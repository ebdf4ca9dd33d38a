#include "Classes/UI/Guide/MakeequipSteps.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureBatch.h"
#include "Classes/UI/Manufacture/UIManufactureBatchTime.h"
#include "Classes/UI/Manufacture/UIManufactureResult.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/UI/Town/UITownBottomMenuNew.h"

namespace {

// In the strip of buildings, as the shop itself lies beyond a young town's first view.
Node* WeaponShopButton() {
  Node* page = FindControl(UITownBottomMenuNew::Self(), "page0");
  return page ? page->childByTag(BuildingId::kWeaponShop) : nullptr;
}

void MakeAtOnce() {
  if (!UIManufactureBatch::Self()) return;
  PressIfOpen<UIManufactureBatch>(&UIManufactureBatch::OnOk);
  PressIfOpen<UIManufactureBatchTime>(&UIManufactureBatchTime::OnOk);
  UIManufactureResult::CloseIfOpen();
  // Mends a sale that finds the warehouse empty when a quick player gets there before the HUD's
  // next check has handed the finished weapon over.
  if (UITown* hud = UITown::Self()) hud->CheckManufacture();
}

}  // namespace

UIGuideMakeequipStep1::UIGuideMakeequipStep1()
    : Screen(Script{
          .subSteps = {{WeaponShopButton, Press<MainTown>(&MainTown::OnBtn05)}},
          .next = ThenStep<UIGuideMakeequipStep2>(),
      }) {}

UIGuideMakeequipStep2::UIGuideMakeequipStep2()
    : Screen(Script{
          .subSteps = {kPage,
                       {ControlOf<UIShopWeapon>("OnManufacture"),
                        Press<UIShopWeapon>(&UIShopWeapon::OnManufacture)},
                       kPage,
                       {ControlOf<UIManufacture>("mBtnMake"),
                        Press<UIManufacture>(&UIManufacture::OnMaking)},
                       {ControlOf<UIManufactureBatch>("mBtnOk"), MakeAtOnce},
                       {ControlOf<UIManufacture>("OnBack"), UIManufacture::CloseIfOpen}},
          .next = ThenStep<UIGuideMakeequipStep3>(),
      }) {}

UIGuideMakeequipStep3::UIGuideMakeequipStep3()
    : Screen(Script{
          .subSteps = {{ControlOf<UIShopWeapon>("OnSale"),
                        Press<UIShopWeapon>(&UIShopWeapon::OnSale)},
                       kPage,
                       {ControlOf<UIHouseBag>("mBtnSale"),
                        Press(&UIHouseBag::OnSale, &UIHouseBag::mBtnSale)},
                       {ControlOf<UISetPrice>("OnOk"), Press<UISetPrice>(&UISetPrice::OnOk)},
                       {ControlOf<UIHouseBag>("OnBack"), UIHouseBag::CloseIfOpen}},
          .finishes = TutorialLesson::Manufacture,
          .next = ThenStep<UIGuideMakeequipStep4>(),
      }) {}

UIGuideMakeequipStep4::UIGuideMakeequipStep4()
    : Screen(Script{
          .subSteps = {kPage, {ControlOf<UIShopWeapon>("OnBack"), UIShopWeapon::CloseIfOpen}},
          .next = ThenLesson(TutorialLesson::Order),
      }) {}
