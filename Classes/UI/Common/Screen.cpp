#include "Classes/UI/Common/Screen.h"

#include <memory>
#include <vector>

#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/ScreenEvents.h"
#include "engine/widgets/Button.h"

namespace {

// The backdrop of a whole screen, as the Page template names it.
constexpr std::string_view kPageName = "page";

}  // namespace

Node* FindControl(Node* root, std::string_view name) {
  if (!root) return nullptr;
  Node* found = nullptr;
  root->walk([&found, name](Node& node) {
    if (found || !node.isVisible()) return false;
    const auto* button = dynamic_cast<Button*>(&node);
    if (node.name() == name || (button && button->handlerName() == name)) found = &node;
    return true;
  });
  return found;
}

void ScreenBase::onEnter() {
  if (kind_ == Kind::FullScreen) engine::Events::instance().post(ScreenEvent::kFullScreen, 1);
  if (kind_ != Kind::Part) setTouchHandler({.modal = true});
  if (kind_ == Kind::Dialog) AnswerEnterWithMainButton();
  Entered();
}

// Its own main button, not those of the rows and parts it holds, which are screens of their own.
// A whole page is no dialog: its green button is one choice among many there. Nor is a dialog of
// several green buttons, such as the choice of an expedition's length, which Enter leaves to the
// player.
void ScreenBase::AnswerEnterWithMainButton() {
  if (find(kPageName)) return;
  std::vector<Button*> main;
  walk([this, &main](Node& node) {
    if (&node != this && dynamic_cast<ScreenBase*>(&node)) return false;
    if (auto* button = dynamic_cast<Button*>(&node); button && button->isMain()) {
      main.push_back(button);
    }
    return true;
  });
  if (main.size() != 1) return;
  engine::Director::instance().touches().answerKey(*main.front(), engine::TouchDispatcher::kReturn);
}

void ScreenBase::languageChanged() {
  for (const auto& letGo : heldAhead_) letGo();
}

void ScreenBase::onExit() {
  if (kind_ == Kind::FullScreen) engine::Events::instance().post(ScreenEvent::kFullScreen);
  Leaving();
}

void ScreenBase::OnAnyTap(std::function<void(const Touch&)> action) {
  setTouchHandler({.ended = std::move(action), .modal = true});
}

void ScreenBase::OnAnyLaterTap(std::function<void(const Touch&)> action) {
  HoldOpeningTouch(*this);
  // Whether the touch now going on began in the opening moment, and so is kept from the action.
  auto opening = std::make_shared<bool>(false);
  setTouchHandler({
      .began =
          [this, opening](const Touch&) {
            *opening = HoldsOpeningTouch(*this);
            return true;
          },
      .ended =
          [opening, action = std::move(action)](const Touch& touch) {
            if (!*opening) action(touch);
          },
      .modal = true,
  });
}

void ScreenBase::WayOut(std::function<void()> action, std::function<bool()> open) {
  engine::Director::instance().touches().answerKey(
      *this, engine::TouchDispatcher::kEscape,
      [action = std::move(action), open = std::move(open)] {
        if (open && !open()) return false;
        action();
        return true;
      });
}

void ScreenBase::OnTapOutside(const Node* panel, std::function<void()> action) {
  WayOut(action);
  OnAnyLaterTap([panel, action = std::move(action)](const Touch& touch) {
    // Where the finger lifts decides, not where it went down: a press beside the panel that slid
    // onto it closed the pop-up, and one that slid off it kept it.
    if (!panel->containsStagePoint(touch.location)) action();
  });
}

void ScreenBase::CloseOnTapOutside(const Node* panel) {
  OnTapOutside(panel, [this] { Close(); });
}

void ScreenBase::OnPressOutside(const Node* panel, std::function<void()> action) {
  WayOut(action);
  HoldOpeningTouch(*this);
  setTouchHandler({
      .began =
          [this, panel, action = std::move(action)](const Touch& touch) {
            if (!HoldsOpeningTouch(*this) && !panel->containsStagePoint(touch.location)) action();
            return true;
          },
      .modal = true,
  });
}

void ScreenBase::CloseOnPressOutside(const Node* panel) {
  OnPressOutside(panel, [this] { Close(); });
}
