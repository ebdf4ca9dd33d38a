/*
 * Answers questions about the running scene, each by walking the Director's tree afresh, so no
 * state is kept between calls. The queries gather the visible nodes of one type with visible<T>()
 * and then filter them by class and name, by text, or by whether a touch would get through to
 * them. Nodes are returned as references into the live tree, so a result holds only while the
 * scene keeps that node.
 */
#include "tools/drive/SceneQueries.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Director.h"
#include "engine/text/NumberLabel.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/Driver.h"

namespace drive {

using engine::Button;
using engine::Director;
using engine::Label;
using engine::LayoutRoot;
using engine::Node;
using engine::Vec2;

namespace {

// The walk's callback returns whether the node is visible, which keeps the walk out of hidden
// branches. A node whose own flag is on is thus still left out when a parent is hidden.
template <class T>
std::vector<T*> visible() {
  std::vector<T*> found;
  Director::instance().root().walk([&found](Node& node) {
    if (auto* match = dynamic_cast<T*>(&node); match && node.isVisible()) found.push_back(match);
    return node.isVisible();
  });
  return found;
}

bool isOfClass(const Node* node, std::string_view className) {
  const auto* screen = dynamic_cast<const LayoutRoot*>(node);
  return screen && screen->className() == className;
}

// A button whose handler has this name is judged by its owner's class alone, wherever it sits in
// the tree. Otherwise the node's own name counts, and any screen above it may be the class, not
// just the nearest, so a node in a nested layout also answers to the outer screen's class.
bool matches(const Node& node, std::string_view className, std::string_view name) {
  const auto* button = dynamic_cast<const Button*>(&node);
  if (button && button->handlerName() == name) return isOfClass(button->owner(), className);
  if (node.name() != name) return false;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (isOfClass(above, className)) return true;
  }
  return false;
}

bool takesTouchAt(Node& node, Vec2 point) {
  const auto* button = dynamic_cast<Button*>(&node);
  const bool solid =
      button ? button->isEnabled() : dynamic_cast<engine::ScrollView*>(&node) != nullptr;
  return solid && node.containsStagePoint(point);
}

// Goes through the dispatcher's candidates in their order: the target wins if it comes before
// anything that would take the touch. The target is compared before its state is looked at, so a
// disabled button can still be reached; callers that need a live one check isEnabled() themselves.
bool reaches(Vec2 point, Node& target) {
  if (!Director::instance().visibleRect().contains(point)) return false;
  // Something that takes no touches itself, such as a hole in an overlay, is simply aimed at.
  if (!target.touchHandler()) return true;
  for (Node* node : engine::TouchDispatcher::candidates(Director::instance().root(), point)) {
    if (node == &target) return true;
    if (takesTouchAt(*node, point)) return false;
  }
  return false;
}

std::string whereIs(const Node& node) {
  const auto* screen = node.ancestor<LayoutRoot>();
  return fmt::format("{}.{}", screen ? screen->className() : "", node.name());
}

// Counts the screens above the node: 0 for an outermost screen, 1 for a label directly in it, 2
// for a label in a screen nested inside that one.
int depthOf(const Node& node) {
  const auto* screen = node.ancestor<LayoutRoot>();
  return screen ? depthOf(*screen) + 1 : 0;
}

// An empty result means the node has nothing to tell, and describeScene() leaves it out. Positions
// are taken from the corner of the visible area: a centre at 700 on the stage, with that area
// starting at 60, reads 640.
std::string describe(Node& node) {
  const Vec2 at = node.stageBox().center() - Director::instance().visibleRect().origin;
  if (const auto* screen = dynamic_cast<LayoutRoot*>(&node))
    return std::string(screen->className());
  if (const auto* label = dynamic_cast<Label*>(&node); label && !label->text().empty()) {
    return fmt::format("\"{}\" {}", label->text(), node.name());
  }
  const auto* button = dynamic_cast<Button*>(&node);
  if (!button) return {};
  return fmt::format("[{} {}] at {:.0f} {:.0f}{}", button->handlerName(), node.name(), at.x, at.y,
                     !button->isEnabled()    ? " (disabled)"
                     : !reachablePoint(node) ? " (covered)"
                                             : "");
}

}  // namespace

std::vector<std::string> openScreens() {
  std::vector<std::string> names;
  for (const LayoutRoot* screen : visible<LayoutRoot>()) {
    if (!std::ranges::count(names, screen->className())) names.emplace_back(screen->className());
  }
  return names;
}

bool isOpen(const std::string& className) {
  return std::ranges::count(openScreens(), className) > 0;
}

// Looks for the text as a case-sensitive part of one label at a time, so words split between two
// labels are not found. An empty text matches as soon as one label is visible.
bool showsText(const std::string& text) {
  const auto holds = [&text](const auto* label) { return label->text().find(text) != text.npos; };
  return std::ranges::any_of(visible<Label>(), holds) ||
         std::ranges::any_of(visible<engine::NumberLabel>(), holds);
}

Node& findTarget(const std::string& name, int nth) {
  // Only the first dot divides class from name: "Shop.item.2" asks for "item.2" in Shop.
  const auto dot = name.find('.');
  if (dot == name.npos) throw Failure("expected Class.Name");
  std::vector<Node*> found = visible<Node>();
  std::erase_if(found,
                [&](Node* n) { return !matches(*n, name.substr(0, dot), name.substr(dot + 1)); });
  if (nth < 1 || nth > std::ssize(found)) {
    throw Failure(fmt::format("{} is hidden or missing: {} visible", name, found.size()));
  }
  return *found[nth - 1];
}

std::optional<Vec2> reachablePoint(Node& node) {
  const engine::Rect box = node.stageBox();
  // Tries the centre first, then 35% of the box's size to either side, above and below. For a box
  // from 100 to 300 across, those are x = 200, 130 and 270, all inside the edges, so a node
  // covered only in the middle still yields a point.
  for (const Vec2 share : {Vec2{0, 0}, {-0.35f, 0}, {0.35f, 0}, {0, 0.35f}, {0, -0.35f}}) {
    const Vec2 point = box.center() + Vec2{box.size.width * share.x, box.size.height * share.y};
    if (reaches(point, node)) return point;
  }
  return std::nullopt;
}

// Tests centres alone, unlike reachablePoint(), so a button covered at its centre is left out even
// if its edge is free.
std::vector<Vec2> liveButtonPoints() {
  std::vector<Vec2> points;
  for (Button* button : visible<Button>()) {
    const Vec2 point = button->stageBox().center();
    if (button->isEnabled() && reaches(point, *button)) points.push_back(point);
  }
  return points;
}

Vec2 sliderPoint(const engine::Slider& slider, float value) {
  const engine::Rect track = slider.stageBox();
  const float span = slider.maximum() - slider.minimum();
  // On a range of 10 to 50, the value 30 gives a share of 0.5. An empty range would divide by
  // zero, so it takes the right end.
  const float share = span > 0.f ? std::clamp((value - slider.minimum()) / span, 0.f, 1.f) : 1.f;
  return {track.left() + track.size.width * share, track.center().y};
}

namespace {

// A button drawn beside the label, on the same parent, whose edge its text crosses: a text on a
// button's face lies wholly within it, and one beside it stays clear of it.
const Button* crossedButton(const Label& label) {
  if (label.text().empty() || !label.parent()) return nullptr;
  // The text's box is in the label's own space; it is brought to the stage to be comparable with
  // stageBox().
  const engine::Rect text = label.toStage().apply(label.textRect());
  // Less than a pixel either way is the text's own rounding.
  constexpr float kSlack = 1.f;
  for (const Node* other : label.parent()->children()) {
    const auto* button = dynamic_cast<const Button*>(other);
    if (!button || !button->isVisible() || button->picture().empty()) continue;
    const engine::Rect face = button->stageBox();
    const engine::Rect shared = text.intersection(face);
    const bool within =
        text.left() >= face.left() - kSlack && text.right() <= face.right() + kSlack &&
        text.bottom() >= face.bottom() - kSlack && text.top() <= face.top() + kSlack;
    // With a face from 100 to 200 across, text from 190 to 230 shares 10 and is reported if their
    // heights overlap too; text from 199.5 shares only half a pixel and is not.
    if (!within && shared.size.width > kSlack && shared.size.height > kSlack) return button;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> textFaults() {
  std::vector<std::string> faults;
  for (const Label* label : visible<Label>()) {
    // A label without a box of its own must stay on the plate that it is written on.
    const Node* plate = label->parent();
    // Without a parent the cast gives null, so onPlate is false and the next line does not read
    // the plate's size.
    const bool onPlate = dynamic_cast<const engine::Panel*>(plate) && !label->text().empty();
    const bool spills = onPlate && label->textSize().width > plate->size().width;
    if (label->overflows() || spills) {
      faults.push_back(fmt::format("{} \"{}\" does not fit", whereIs(*label), label->text()));
    } else if (const Button* button = crossedButton(*label)) {
      faults.push_back(
          fmt::format("{} \"{}\" runs into {}", whereIs(*label), label->text(), whereIs(*button)));
    }
  }
  return faults;
}

std::string describeScene() {
  std::string lines;
  for (Node* node : visible<Node>()) {
    const std::string line = describe(*node);
    if (!line.empty()) lines += std::string(2 * depthOf(*node), ' ') + line + '\n';
  }
  return lines;
}

WalkerCount countWalkers() {
  WalkerCount count;
  const MainTown* map = ViewSeat<MainTown>::Held();
  // With no town map held, all counts stay empty, including onStreets, whatever the entities say.
  if (!map || !map->mHeroContainer) return count;
  Node& layer = *map->mHeroContainer;
  const engine::Rect view = Director::instance().visibleRect();
  for (Node* child : layer.children()) {
    if (child->isVisible() && view.contains(layer.toStage(child->position()))) {
      count.figuresInView.push_back(child->tag());
    }
  }
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->Location() != location_type::Street) continue;
    // Counted before the view test, so onStreetsInView is never longer than this number.
    ++count.onStreets;
    if (view.contains(layer.toStage(hero->GetPostion()))) count.onStreetsInView.push_back(id);
  }
  return count;
}

}  // namespace drive
