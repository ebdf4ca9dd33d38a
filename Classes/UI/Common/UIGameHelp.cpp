/*
 * Unfolds a help panel at a press of its button and folds it at a second press or at a touch
 * elsewhere. Each unfolding sets the topic's text first and then fits and places the panel, since
 * its height follows from the text.
 */
#include "Classes/UI/Common/UIGameHelp.h"

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "engine/scene/TouchDispatcher.h"

namespace {

constexpr float kHelpPadding = 48.f;
constexpr float kHelpMargin = 8.f;

}  // namespace

void UIGameHelp::Bind(Binder& b) {
  b.Member("mPanel", mPanel);
  b.Member("mBg", mBg);
  b.Member("mInfoText", mInfoText);
  b.Button("OnInfo", &UIGameHelp::OnInfo);
  b.Mode("topic", topic_, {{"saves", Topic::kSaves}, {"draw", Topic::kGashapon}});
}

void UIGameHelp::Entered() {
  mPanel->setVisible(false);
  if (topic_ == Topic::kSaves) playTimeline("saves");
  if (topic_ == Topic::kGashapon) playTimeline("draw");
  // The event also tells of touches that a neighbour takes.
  listen(engine::TouchDispatcher::kBegan, [this](const EventData&) {
    const Vec2 point = engine::Director::instance().touches().touch().location;
    // Touches on the help itself are left to OnInfo: were the panel hidden here, the same press
    // would unfold it again.
    if (!containsStagePoint(point)) mPanel->setVisible(false);
  });
}

void UIGameHelp::OnInfo(Sender, Event) {
  mPanel->setVisible(!mPanel->isVisible());
  if (mPanel->isVisible()) UpdateInfo();
}

void UIGameHelp::UpdateInfo() {
  if (topic_ == Topic::kSaves) {
    mInfoText->setText(Helper::TextFromCode(TextCode::ArchiveHelp));
  } else if (topic_ == Topic::kGashapon) {
    mInfoText->setText(Helper::TextFromCode(TextCode::GashaponHelp));
  } else if (topic_ == Topic::kSpecialHero && !text_.empty()) {
    mInfoText->setText(text_);
  }
  PlacePanel();
}

// Above or below the button, whichever has more room, and wholly on the stage.
void UIGameHelp::PlacePanel() {
  Node* lines = mInfoText->parent();
  lines->arrange();
  mBg->setSize({mBg->size().width, lines->size().height + kHelpPadding});

  const Rect button = stageBox();
  // The least distance from the panel's centre to a stage side or the button's edge: a 300 by 148
  // background gives 158 and 82. A button whose bottom is at 500 then puts the centre at 418.
  const Vec2 reach = mBg->size().center() + Vec2{kHelpMargin, kHelpMargin};
  const bool below = button.center().y > engine::kStageSize.center().y;
  mPanel->setPosition(
      fromStage({std::clamp(button.center().x, reach.x, engine::kStageSize.width - reach.x),
                 below ? button.bottom() - reach.y : button.top() + reach.y}));
}
