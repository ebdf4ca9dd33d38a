#include "Classes/UI/Common/UICoinAndDiamond.h"

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pay/UIBigShop.h"

void UICoinAndDiamond::Bind(Binder& b) {
  b.Member("mPurses", mPurses);
  b.Member("mBarBg", mBarBg);
  b.Member("mCoinBar", mCoinBar);
  b.Member("mCoin", mCoin);
  b.Member("mMoney", mMoney);
  b.Member("mRune", mRune);
  b.Member("mFish", mFish);
  b.LoggedButton("OnBack", &UICoinAndDiamond::OnBack);
  b.LoggedButton("OnAddCoin", &UICoinAndDiamond::OnAddCoin);
  b.LoggedButton("OnAddMoney", &UICoinAndDiamond::OnAddMoney);
  b.LoggedButton("OnAddRune", &UICoinAndDiamond::OnAddRune);
  b.LoggedButton("OnAddFish", &UICoinAndDiamond::OnAddFish);
  b.Mode("mode", variant_,
         {{"hud", Variant::kHud},
          {"runes", Variant::kWithRunes},
          {"every-currency", Variant::kEveryCurrency},
          {"no-back", Variant::kWithoutBack}});
}

void UICoinAndDiamond::Entered() {
  switch (variant_) {
    case Variant::kPlain: break;
    case Variant::kHud: playTimeline("hud"); break;
    case Variant::kWithRunes: playTimeline("runes"); break;
    case Variant::kEveryCurrency: playTimeline("every-currency"); break;
    case Variant::kWithoutBack: playTimeline("no-back"); break;
  }
  if (variant_ == Variant::kHud || size().width > engine::kStageSize.width) {
    // Over the town, and on a bar made as wide as the window, the balances keep to the window's
    // corner however wide it is. They were placed for a bar as wide as the stage.
    const float barLeft = stageBox().origin.x;
    const float margin =
        engine::Director::instance().visibleRect().right() - (barLeft + engine::kStageSize.width);
    mPurses->setX(mPurses->position().x + margin);
  }
  if (ancestor<UIBigShop>()) {
    // Inside the store the balances lead nowhere, so they do not look like buttons.
    for (Node* purse : mPurses->children()) {
      purse->find("plus")->setVisible(false);
      purse->clearTouchHandler();
    }
  } else {
    // Each opens the store on its own tab: the store's pictures and that tab's packs are read from
    // when the pointer comes over it. With the layout's alone, the store's first frame was held
    // for the packs' pictures.
    for (const auto& [purse, opensOn] : {std::pair{"fish", StoreTab::kFishCoins},
                                         {"runes", StoreTab::kRunes},
                                         {"diamonds", StoreTab::kDiamonds},
                                         {"gold", StoreTab::kGold}}) {
      auto* button = mPurses->find<Button>(purse);
      const auto readAhead = [tab = opensOn] { UIBigShop::ReadAhead(tab); };
      button->setOnPress(readAhead);
      button->setOnHover(readAhead);
    }
  }
  UpdateInfo();
  schedule("UICoinAndDiamond_UpdateInfo", 1.f, [this] { UpdateInfo(); });
  // The server's answer comes just after a purchase is announced, when the player looks for it.
  listen(StateEvent::kFishCoins, [this](const EventData&) { UpdateFishCoin(mFish); });
}

void UICoinAndDiamond::UpdateInfo() {
  UpdateCoin(mCoin);
  UpdateBar(mCoinBar, DataManager::Instance().GoldFill());
  UpdateMoney(mMoney);
  UpdateRune(mRune);
  UpdateFishCoin(mFish);
}

void UICoinAndDiamond::OnBack(Sender, Event) {
  if (parent()) parent()->removeFromParent();
}

void UICoinAndDiamond::OnAddCoin(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kGold);
}

void UICoinAndDiamond::OnAddMoney(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kDiamonds);
}

void UICoinAndDiamond::OnAddRune(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kRunes);
}

void UICoinAndDiamond::OnAddFish(Sender, Event) {
  UIBigShop::OpenUnlessOpen(StoreTab::kFishCoins);
}
