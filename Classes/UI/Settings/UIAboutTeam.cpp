/*
 * Sends the bound callback, a later tap and WayOut to the same OnClose.
 */
#include "Classes/UI/Settings/UIAboutTeam.h"

void UIAboutTeam::Bind(Binder& b) {
  b.Callback("OnClose", &UIAboutTeam::OnClose);
}

void UIAboutTeam::Entered() {
  OnAnyLaterTap([this](const Touch&) { OnClose(); });
  WayOut([this] { OnClose(); });
}
