/*
 * Binds the card's sprite and gives it the about.png frame on entering.
 */
#include "Classes/UI/Settings/UIAboutUs.h"

#include "Classes/UI/Common/DisplayHelpers.h"

void UIAboutUs::Bind(Binder& b) {
  b.Member("mBg", mBg);
}

void UIAboutUs::Entered() {
  UpdateFrame(mBg, "about.png");
}
