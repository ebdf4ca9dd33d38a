#include "Classes/UI/Guide/HoleStep.h"

#include "Classes/UI/Guide/UIGuideClick.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kHoleMargin = 8.f;
// Out of sight in any window.
constexpr Rect kNoHole{-10'000.f, -10'000.f, 1.f, 1.f};
// A page tells of the screen below it, which should stay readable.
constexpr float kPageShade = 0.3f;

Rect WithMargin(const Rect& box) {
  return {box.left() - kHoleMargin, box.bottom() - kHoleMargin, box.size.width + 2 * kHoleMargin,
          box.size.height + 2 * kHoleMargin};
}

// The player cannot scroll while a step is open.
void ScrollTo(const Node& control) {
  if (auto* list = control.ancestor<ScrollView>()) list->reveal(control);
  if (auto* map = control.ancestor<MainTown>()) map->Reveal(control);
}

}  // namespace

Node* FindControl(Node* screen, std::string_view name) {
  if (!screen) return nullptr;
  Node* found = nullptr;
  screen->walk([&found, name](Node& node) {
    if (found || !node.isVisible()) return false;
    const auto* button = dynamic_cast<Button*>(&node);
    if (node.name() == name || (button && button->handlerName() == name)) found = &node;
    return true;
  });
  return found;
}

void HoleStep::Bind(Binder& b) {
  b.Member("mShade", mShade);
  b.Member("mHole", mHole);
  b.Member("mClick", mClick);
  b.Member("mSpeech", mSpeech);
  b.Member("mTapHint", mTapHint);
  b.Button("OnClick", &HoleStep::OnClick);
}

void HoleStep::Entered() {
  OnAnyTap([this](const Touch& touch) { OnTap(touch); });
  UIGuideClick::CreateClickRect(this, script_.tag);
  setUpdates(true);
  DoGuide();
}

const HoleStep::Pointer& HoleStep::Current() const {
  const int index = SubStep() - 1;
  return index >= 0 && index < std::ssize(script_.subSteps) ? script_.subSteps[index] : kPage;
}

Node* HoleStep::Target() const {
  return Current().target ? Current().target() : nullptr;
}

// The window, not the stage: in a wide one the HUD's buttons lie beside the stage.
bool HoleStep::HasHole() const {
  return mHole->stageBox().intersects(engine::Director::instance().visibleRect());
}

void HoleStep::OnTap(const Touch& touch) {
  // The control may have appeared since the last frame, and its work must not be skipped.
  FollowTarget();
  if (!HasHole()) {
    DoGuide();
  } else if (mHole->containsStagePoint(touch.location)) {
    OnClick(nullptr, Event::UpInside);
  }
}

void HoleStep::OnClick(Sender, Event) {
  const Action action = Current().action;
  if (script_.advancesFirst) DoGuide();
  if (action) action();
  if (!script_.advancesFirst) DoGuide();
}

void HoleStep::ShowSubStep() {
  PlayStep(script_.timeline ? script_.timeline() : SubStep());
  mClick->ShowArrow();
  FollowTarget();
}

void HoleStep::HandOver() {
  if (script_.finishes != TutorialLesson::None) FinishLesson(script_.finishes);
  GuideStep::HandOver();
}

void HoleStep::FollowTarget() {
  const Node* target = Target();
  if (target) ScrollTo(*target);
  const Rect hole = target ? toStage().inverse().apply(WithMargin(target->stageBox())) : kNoHole;
  mHole->setPosition(hole.origin);
  mHole->setSize(hole.size);

  const bool pointing = HasHole();
  mClick->setVisible(pointing);
  mClick->PointAt(hole);
  mTapHint->setVisible(!pointing);
  mShade->setFade(pointing ? 1.f : kPageShade);
  MoveSpeechOffHole();
}

// The layout places the speech. Should the control have come to lie there, it changes sides.
void HoleStep::MoveSpeechOffHole() {
  const Rect hole = mHole->boundingBox();
  Rect speech = mSpeech->boundingBox();
  if (!speech.intersects(hole)) return;
  speech.origin.y = size().height - speech.top();
  if (!speech.intersects(hole)) mSpeech->setY(size().height - mSpeech->position().y);
}
