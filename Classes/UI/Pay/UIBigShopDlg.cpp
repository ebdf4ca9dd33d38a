#include "Classes/UI/Pay/UIBigShopDlg.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pay/StoreTerms.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pay/UIPayStart.h"
#include "Classes/UI/Pay/UIPayWaiting.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"

namespace {

void BuyWithMoney(int packId) {
  const SdkHelper& sdk = SdkHelper::Instance();
  const int channel = sdk.GetChannelId();
  if (sdk.IsYingYongBaoOpen()) return DoAndroidPay(packId, "", 0);
  if (sdk.IsHuoXingOpen()) return DoAndroidPay(packId, "HuoXingSdk", Channel::kHuoXing);
  if (sdk.IsYiJieOpen()) return DoAndroidPay(packId, "YiJieSdk", Channel::kYiJie);
  if (channel == Channel::kUc) return DoAndroidPay(packId, "UcSdk", channel);
  if (channel == Channel::kSogou) return DoAndroidPay(packId, "sougouSdk", channel);
  if (channel == Channel::kLianXiang) {
    RunningScene()->addChild(UIPayStart::createNode("UIPayStart_Lenovo.ccbi"), 0, packId);
    return;
  }

  UIBigShop* shop = UIBigShop::Self();
  if (!shop) return;
  if (channel == Channel::kStoreLogin || channel == Channel::kReceiptCheck) {
    UIBigShop::StartOrder(packId);
    shop->PrePay(HttpHelper::kPayTypeReceipt);
    UIPayWaiting::Open()->UpdateInfo(UIPayWaiting::kPlacing);
  } else {
    shop->SlePay(packId, true);
  }
}

void BuyWithDiamonds(const tokenshopConfig& pack) {
  DataManager& data = DataManager::Instance();
  const int gold = pack.reward1Amount * (pack.firstBonus + 1);
  if (data.gold > data.MaxCoin() - gold) return UITextTip::ShowTip(TextCode::VaultFull);
  if (!data.IsEnoughDiamond(pack.price)) return UITextTip::ShowTip(TextCode::LackDiamonds);
  data.AddDiamond(-pack.price, true);
  data.AddCoin(gold);
  data.FixedCoin();
  data.Save(true);
  UITextTip::ShowTip(TextCode::PurchaseDone);
}

void BuyWithFishCoins(const tokenshopConfig& pack) {
  HttpHelper& http = HttpHelper::Instance();
  const std::string result = std::to_string(pack.id);
  if (!DataManager::Instance().IsEnoughFishCoin(pack.price)) {
    UITextTip::ShowTip(TextCode::LackFishCoins);
  } else if (pack.buyLimit != tokenshopConfig::kNoLimit && http.IsCoinChangeWaiting(result)) {
    // The purchase under way is not counted yet, and may be the last one allowed.
    UITextTip::ShowTip(caption("store.under-way"));
  } else {
    http.UpdateFishCoin(pack.price, false, result);
  }
}

}  // namespace

void UIBigShopDlg::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Button("OnYes", &UIBigShopDlg::OnYes);
  b.Button("OnNo", &UIBigShopDlg::OnNo);
}

void UIBigShopDlg::Entered() {
  if (!tokenshopConfigMgr::Instance().contains(tag())) return;
  UpdateFrame(mBg, Helper::Format("sj_tk_%d.png", tag()));
}

void UIBigShopDlg::OnYes(Sender, Event) {
  if (tag() < 0) return;
  const tokenshopConfig& pack = tokenshopConfigMgr::Instance().Get(tag());
  switch (pack.payKind) {
    case PaidWith::kMoney: BuyWithMoney(pack.id); break;
    case PaidWith::kDiamonds: BuyWithDiamonds(pack); break;
    case PaidWith::kFishCoins: BuyWithFishCoins(pack); break;
    default: break;
  }
  Close();
}
