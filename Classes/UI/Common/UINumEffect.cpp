#include "Classes/UI/Common/UINumEffect.h"

#include "Classes/UI/Common/DisplayHelpers.h"

void UINumEffect::Bind(Binder& b) {
  b.Member("nNum", nNum);
  b.Callback("OnFinish", &UINumEffect::OnFinish);
}

void UINumEffect::Entered() {
  listen("mEffect" + std::to_string(tag()), [this](const EventData& gain) {
    UpdateLable(nNum, "+%d", gain.number);
    nNum->setVisible(true);
    playTimeline("ShowNum");
  });
}
