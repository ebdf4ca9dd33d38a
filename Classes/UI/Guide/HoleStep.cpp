#include "Classes/UI/Guide/HoleStep.h"

#include "Classes/UI/Guide/UIGuideClick.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kHoleMargin = 8.f;
// Out of sight in any window.
constexpr Rect kNoHole{-10'000.f, -10'000.f, 1.f, 1.f};
// A page tells of the screen below it, which should stay readable.
constexpr float kPageShade = 0.3f;

// Takes in what sticks out of the control, such as its caption.
Rect HoleAround(Node& control) {
  const Rect own = control.stageBox();
  Vec2 low = own.origin;
  Vec2 high{own.right(), own.top()};
  for (const Node* part : control.children()) {
    if (!part->isVisible()) continue;
    const Rect box = part->stageBox();
    low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
    high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
  }
  return {low.x - kHoleMargin, low.y - kHoleMargin, high.x - low.x + 2 * kHoleMargin,
          high.y - low.y + 2 * kHoleMargin};
}

}  // namespace

void HoleStep::Bind(Binder& b) {
  b.Member("mShade", mShade);
  b.Member("mHole", mHole);
  b.Member("mClick", mClick);
  b.Member("mSpeech", mSpeech);
  b.Member("mTapHint", mTapHint);
  b.LoggedButton("OnClick", &HoleStep::OnClick);
}

void HoleStep::Entered() {
  OnAnyTap([this](const Touch& touch) { OnTap(touch); });
  // A tap in the hole, or anywhere while there is none.
  AnswerEnter([this] {
    FollowTarget();
    if (HasHole()) {
      TakeSubStep();
    } else {
      DoGuide();
    }
  });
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

// The window, not the stage: mends holes over the HUD's buttons, which lie beside the stage in a
// wide window and would count as off screen, so that any tap passed them by without their work.
bool HoleStep::HasHole() const {
  return mHole->stageBox().intersects(engine::Director::instance().visibleRect());
}

void HoleStep::OnTap(const Touch& touch) {
  // The control may have appeared since the last frame, and its work must not be skipped.
  FollowTarget();
  if (!HasHole()) {
    DoGuide();
  } else if (mHole->containsStagePoint(touch.location)) {
    TakeSubStep();
  }
}

void HoleStep::TakeSubStep() {
  // Taken before moving on, which looks for the next sub-step's control.
  Node* target = Target();
  const Work action = Current().action;
  if (script_.advancesFirst) DoGuide();
  if (action) action(target);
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
  Node* target = Target();
  // The player cannot scroll while a step is open.
  if (auto* list = target ? target->ancestor<ScrollView>() : nullptr) list->reveal(*target);
  const Rect hole = target ? toStage().inverse().apply(HoleAround(*target)) : kNoHole;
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
