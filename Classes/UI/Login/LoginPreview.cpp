/*
 * Plays the splash's timeline over the title. A tap, the way out, kSplashSeen and the layout's
 * callback all end in OnClose, which posts kSplashClosed so that the title can go on.
 */
#include "Classes/UI/Login/LoginPreview.h"

#include "Classes/UI/Login/LoginEvents.h"
#include "Classes/Util/PlatformServices.h"

namespace {

// Some stores have a splash of their own, and are told by the package's name.
std::string SplashTimeline(const std::string& package) {
  // The dot ties the match to the start of a name part: "x.bili" gives "bili", while "x.mobili"
  // falls through to the default.
  for (std::string store : {"4399", "anzhi", "bili"}) {
    if (package.find("." + store) != std::string::npos) return store;
  }
  return "Default Timeline";
}

}  // namespace

void LoginPreview::Bind(Binder& b) {
  b.LoggedCallback("OnClose", &LoginPreview::OnClose);
}

void LoginPreview::Entered() {
  OnAnyTap([this](const Touch&) { OnClose(); });
  WayOut([this] { OnClose(); });
  listen(LoginEvent::kSplashSeen, [this](const EventData&) { OnClose(); });
  playTimeline(SplashTimeline(PlatformServices::Instance().GetPackageName()));
}

void LoginPreview::OnClose() {
  Close();
  engine::Events::instance().post(LoginEvent::kSplashClosed);
}
