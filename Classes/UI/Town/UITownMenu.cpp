/*
 * Runs the HUD's fold-out menu. Its entries fold the panel, then either open a screen themselves
 * or post kHudAsked with a request, which keeps the menu from calling the HUD's methods directly.
 * A touch outside the panel and the way out fold it as well. A wish to exit, sent by the
 * platform's services, ends in LeaveTown after a short delay.
 */
#include "Classes/UI/Town/UITownMenu.h"

#include "Classes/UI/Achievement/UIAchievement.h"
#include "Classes/UI/Share/UIShare.h"
#include "Classes/UI/Sign/UISign.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"

namespace {

constexpr float kExitDelay = 0.3f;

// Stores with services of their own get a menu without sharing.
bool HasChannelMenu() {
  // Both ends of the range count, so the result depends on the numeric order of the channel
  // constants.
  const SdkHelper& sdk = SdkHelper::Instance();
  return sdk.IsHuoXingOpen() || sdk.IsYiJieOpen() ||
         (sdk.GetChannelId() >= Channel::kUc && sdk.GetChannelId() <= Channel::kStoreLogin);
}

}  // namespace

void ReturnToHome() {
  PlatformServices::Instance().ReturnToHome();
}

void UITownMenu::Bind(Binder& b) {
  b.Member("mMenu", mMenu);
  b.Button("OnMenu", &UITownMenu::OnMenu);
  b.Button("OnMenu0", &UITownMenu::OnMenu0);
  b.Button("OnMenu1", &UITownMenu::OnMenu1);
  b.Button("OnMenu2", &UITownMenu::OnMenu2);
  b.Button("OnMenu3", &UITownMenu::OnMenu3);
  b.Button("OnHome", &UITownMenu::OnHome);
  b.Button("OnReward", &UITownMenu::OnReward);
  b.Button("OnAchieve", &UITownMenu::OnAchieve);
}

void UITownMenu::Entered() {
  // A touch elsewhere folds the panel and goes on its way. One on the panel must not reach the map.
  setTouchHandler({
      .began =
          [this](const Touch& touch) {
            if (!mMenu->containsStagePoint(touch.location)) mMenu->setVisible(false);
            // Still visible here means that the touch fell on the open panel, and it is claimed.
            // With the panel folded, before or just now, the touch passes on to the map.
            return mMenu->isVisible();
          },
      // The pointer over the map through the whole screen's area reaches the map's doors.
      .takes = [this](Vec2 at) { return mMenu->isVisible() && mMenu->containsStagePoint(at); },
  });
  // The second function tells whether there is an open panel to fold.
  WayOut([this] { mMenu->setVisible(false); }, [this] { return mMenu->isVisible(); });
  playTimeline(HasChannelMenu() ? "mars" : "Default Timeline");
  listen(ServiceEvent::kExitWanted,
         [this](const EventData&) { scheduleOnce("Exit", kExitDelay, [this] { LeaveTown(); }); });
  mMenu->setVisible(false);
}

// Any event but a release inside the button leaves the panel open.
void UITownMenu::Fold(Event event) {
  if (event == Event::UpInside) mMenu->setVisible(false);
}

void UITownMenu::Forward(TownEvent::HudRequest request, Event event) {
  Fold(event);
  engine::Events::instance().post(TownEvent::kHudAsked, static_cast<int>(request));
}

void UITownMenu::OnMenu(Sender, Event) {
  mMenu->setVisible(!mMenu->isVisible());
}

void UITownMenu::OnMenu0(Sender, Event event) {
  Forward(TownEvent::HudRequest::kSettings, event);
}

void UITownMenu::OnMenu1(Sender, Event event) {
  Fold(event);
  UIShare::Open();
}

void UITownMenu::OnMenu2(Sender, Event event) {
  Forward(TownEvent::HudRequest::kPokedex, event);
}

void UITownMenu::OnMenu3(Sender, Event event) {
  Forward(TownEvent::HudRequest::kStore, event);
}

void UITownMenu::LeaveTown() {
  // On this channel the platform's own way home is called first; the request to leave follows on
  // every channel.
  if (UITown::Self() && SdkHelper::Instance().GetChannelId() == Channel::kStoreLogin) {
    ReturnToHome();
  }
  // No button stands behind this call, so it passes the event that makes Fold close the panel.
  Forward(TownEvent::HudRequest::kLeave, Event::UpInside);
}

void UITownMenu::OnReward(Sender, Event event) {
  Fold(event);
  // The sign-in screen opens inside the HUD, so without a HUD above this menu nothing opens.
  UITown* hud = ancestor<UITown>();
  if (hud && !UISign::Self()) UISign::Open(hud);
}

void UITownMenu::OnAchieve(Sender, Event event) {
  Fold(event);
  if (!UIAchievement::Self()) UIAchievement::Open();
}
