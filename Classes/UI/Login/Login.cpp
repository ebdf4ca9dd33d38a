#include "Classes/UI/Login/Login.h"

#include <utility>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIDomobDlg.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Login/LoginEvents.h"
#include "Classes/UI/Login/UIRealNameDlg1.h"
#include "Classes/UI/Privacy/UIPrivacyStep0.h"
#include "Classes/UI/Settings/UIAboutUs.h"
#include "Classes/UI/Settings/UISetting.h"
#include "Classes/UI/TransferArchive/UITransferArchive.h"
#include "Classes/Util/IcpInfo.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

// Tells the device's services whether the title screen is up.
constexpr std::string_view kOnTitleKey = "Login";
constexpr float kChannelLoginDelay = 0.5f;
// Once the title has settled, or the splash over it has gone, or the list has closed: the slot
// list's rows are made then, clear of the frames that bring the title up or close the list.
constexpr float kListAheadAfter = 0.5f;

}  // namespace

engine::Scene* Login::createScene(const std::string& layout) {
  engine::Scene* scene = Screen::createScene(layout);
  UITouchEffectLayer::AddTo(scene);
  return scene;
}

void Login::Launch() {
  s_splashShown = false;
  engine::Director::instance().replaceScene(createScene());
}

void Login::DecodeSplashAhead() {
  engine::decodeLayoutAhead(engine::layoutFileOf("LoginPreview"));
}

void Login::Bind(Binder& b) {
  b.Member("mVersion", mVersion);
  b.Member("mUserID", mUserID);
  b.Member("mLogo", mLogo);
  b.Member("mStartTip", mStartTip);
  b.Member("mArchive", mArchive);
  b.Member("mIcp", mIcp);
  b.LoggedButton("OnStart", &Login::OnStart);
  b.LoggedButton("OnSetting", &Login::OnSetting);
  b.LoggedButton("OnAbout", &Login::OnAbout);
  b.LoggedButton("OnRepair", &Login::OnRepair);
  b.LoggedButton("OnArchive", &Login::OnArchive);
  b.LoggedButton("OnIcpInfo", &Login::OnIcpInfo);
}

void Login::Entered() {
  Settings::instance().setInt(kOnTitleKey, 1);
  listen(ServiceEvent::kStartWanted, [this](const EventData&) { Start(ChannelLogin::kDone); });
  listen(ServiceEvent::kChannelLoggedIn, [this](const EventData&) { DoLoginCb(); });
  listen(ServiceEvent::kUserIdChanged, [this](const EventData&) { UpdateUserID(); });
  listen(LoginEvent::kSplashClosed, [this](const EventData&) {
    if (!UIPrivacyStep0::Self()) UIPrivacyStep0::Open(this);
    MakeListAheadSoon();
  });
  listen(ServiceEvent::kLanguageChanged, [this](const EventData&) { UpdateLanguage(); });
  // Made afresh for each opening, the list took 5-6 ms of the frame of the tap, and came late.
  listen(TownListEvent::kListClosed, [this](const EventData&) { MakeListAheadSoon(); });
  if (std::exchange(s_splashShown, true)) {
    engine::Events::instance().post(LoginEvent::kSplashSeen);
    MakeListAheadSoon();
  } else {
    // Nothing leads here to decode the title's pictures ahead, and the splash over it shows its
    // own first; the title's go up behind it, so that the splash's fade does not wait for them.
    engine::uploadLayoutBehind(UsualLayout());
  }

  UpdateUserID();
  mVersion->setText("Ver:" + SdkHelper::Instance().GetVersionText());
  // Without a filing address the button would open nothing.
  mIcp->setVisible(Helper::HasIcpInfo());
  playTimeline("tap");
  engine::Audio::instance().stopMusic();
}

void Login::Leaving() {
  Settings::instance().setInt(kOnTitleKey, 0);
}

void Login::UpdateUserID() {
  const int user = HttpHelper::Instance().userID;
  mUserID->setText(user == HttpHelper::kNoUser ? "" : "ID:" + std::to_string(user));
}

void Login::UpdateLanguage() {
  // A list made ahead is not in the scene and would not hear of the language: made again.
  if (listAhead_) {
    listAhead_ = {};
    MakeListAheadSoon();
  }
  UpdateFrame(mLogo, "logo.png");
  UpdateFrame(mStartTip, "ks_djks.png");
  UpdateFrame(mArchive, "ui_cd.png", "ui_cd_2.png");
}

void Login::OnStart(Sender, Event) {
  Start(ChannelLogin::kWanted);
}

void Login::Start(ChannelLogin channelLogin) {
  const SdkHelper& sdk = SdkHelper::Instance();
  if (sdk.IsYiJieOpen()) {
    PlatformServices::Instance().DoLogin();
  } else if (sdk.GetChannelId() == Channel::kStoreLogin && channelLogin == ChannelLogin::kWanted) {
    return PlatformServices::Instance().DoLogin();
  }

  if (Settings::instance().getInt(GlobalKey::kPrivacyConsent) != 1) {
    // In the language in use: a fixed Chinese text told an English player nothing.
    return UITextTip::ShowTip(caption("privacy.unticked"));
  }
  StoreActions::RenewRealNameIfDue();
  // A start from the device's side can come while one is open; a second would take the list's
  // buttons away from the first.
  if (Settings::instance().getString(GlobalKey::kRealNameRecord).empty()) {
    if (!UIRealNameDlg1::Self()) UIRealNameDlg1::Open();
  } else if (!UIArchive::Self()) {
    // The list made while the title idled is shown as it is; its rows only catch up as it enters.
    addChild(listAhead_ ? listAhead_.get() : UIArchive::createNode());
    listAhead_ = {};
  }
}

void Login::MakeListAheadSoon() {
  scheduleOnce("MakeListAhead", kListAheadAfter, [this] {
    if (listAhead_ || UIArchive::Self()) return;
    UIArchive* list = UIArchive::createNode();
    list->MakeRows();
    listAhead_ = list;
  });
}

void Login::DoLoginCb() {
  scheduleOnce("DoLoginCb", kChannelLoginDelay, [this] { Start(ChannelLogin::kDone); });
}

void Login::OnSetting(Sender, Event) {
  UIAboutUs::CloseIfOpen();
  if (!UISetting::Self()) UISetting::Open(this);
}

void Login::OnAbout(Sender, Event) {
  if (!UIAboutUs::Self()) UIAboutUs::Open(this);
}

void Login::OnRepair(Sender, Event) {
  UIAboutUs::CloseIfOpen();
  // No town may be loaded here, or another slot's than the current one, so saving what is in
  // memory could overwrite a town: the answer leads to the rows, and the repair is done on one.
  UIDomobDlg::AskRepair(YesAction(this, [this] { ChooseSlotToRepair(); }));
}

void Login::ChooseSlotToRepair() {
  Start(ChannelLogin::kWanted);
  if (UIArchive::Self()) UITextTip::ShowTip(caption("archive.choose-repair"));
}

void Login::OnArchive(Sender, Event) {
  if (!UITransferArchive::Self()) UITransferArchive::Open(this);
}

void Login::OnIcpInfo(Sender, Event) {
  Helper::ShowIcpInfo();
}
