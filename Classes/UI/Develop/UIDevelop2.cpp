/*
 * Ties four layouts to their screens, where the main screen's back button and the digit input's
 * two buttons act, and the other handlers bound here only log their own names.
 */
#include "Classes/UI/Develop/UIDevelop2.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/base/Log.h"

namespace {

// A button that only reports its press to the debug log.
void BindTraced(Binder& b, const std::string& handler) {
  // The closure keeps its own copy of the name, since callers pass temporaries that are gone by
  // the time the button is pressed.
  b.Button(handler, [handler](Sender, Event) { engine::Log::debug("{}", handler); });
}

}  // namespace

void UIDevelop2::Bind(Binder& b) {
  b.Member("mBack", mBack);
  b.Member("mLevel", mLevel);
  b.Member("mCoin", mCoin);
  b.Member("mRate", mRate);
  b.Members("mTotalNum", mTotalNum);
  for (std::size_t i = 0; i < levelTabs_.size(); ++i) {
    b.Member(fmt::format("mBtn{}_", i), levelTabs_[i]);
    BindTraced(b, fmt::format("OnBtn{}_", i));
  }
  b.Button("OnBack", &UIDevelop2::OnBack);
  BindTraced(b, "OnLog");
  BindTraced(b, "OnDevelop");
}

void UIDevelop2Input::Bind(Binder& b) {
  b.Member("mNum", mNum);
  b.Button("OnAdd", &UIDevelop2Input::OnAdd);
  b.Button("OnSub", &UIDevelop2Input::OnSub);
}

void UIDevelop2Input::UpdateNum(bool up) {
  // The sprite's tag is the digit's only store. The clamp stops at both ends without wrapping, so
  // 9 stepped up stays 9 and 0 stepped down stays 0.
  mNum->setTag(std::clamp(Digit() + (up ? 1 : -1), 0, 9));
  UpdateFrame(mNum, fmt::format("zt_yf_{}.png", Digit()));
}

void UIDevelop2Log::Bind(Binder& b) {
  BindTraced(b, "OnBack");
}

void UIDevelop2LogDot::Bind(Binder& b) {
  b.Member("mGreenNum", mGreenNum);
  b.Member("mBlueNum", mBlueNum);
  b.Member("mPinkNum", mPinkNum);
  b.Member("mWin", mWin);
  b.Member("mQuality0", mQuality0);
  b.Member("mIcon0", mIcon0);
  BindTraced(b, "OnUse");
  BindTraced(b, "OnClickIcon");
}
