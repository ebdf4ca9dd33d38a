#include "Classes/UI/Scene/Interior.h"

#include <algorithm>
#include <map>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/KeepClear.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/UILabel.h"
#include "Classes/UI/NpcBuffer/NpcPanel.h"
#include "Classes/UI/NpcBuffer/UINpcEffect.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/RoomFloor.h"
#include "Classes/UI/Scene/UILog.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/Util/Format.h"
#include "Classes/View/TownView.h"

namespace {

// Adventurers come and go this far beyond a room's sides, where a wide window would show them
// standing about. They fade away over the last stretch.
constexpr float kDoorstep = 150;
constexpr float kDoorstepFade = 70;
constexpr float kNameFadeSeconds = 0.2f;

std::map<Stage, Interior*>& OpenInteriors() {
  static std::map<Stage, Interior*> open;
  return open;
}

}  // namespace

Interior* Interior::At(Stage stage) {
  const auto found = OpenInteriors().find(stage);
  return found == OpenInteriors().end() ? nullptr : found->second;
}

std::vector<std::string> Interior::PicturesInside(Stage stage) {
  std::vector<std::string> figures;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (InteriorAt(hero->Location()) == stage) figures.push_back(hero->GetAniFileName());
  }
  MyArmature::ReadAhead(figures, MyArmature::kRoomScale);
  std::vector<std::string> pictures;
  for (const std::string& figure : figures) {
    const auto picture = MyArmature::PictureOf(figure, MyArmature::kRoomScale);
    if (picture && std::ranges::find(pictures, *picture) == pictures.end()) {
      pictures.push_back(*picture);
    }
  }
  return pictures;
}

std::vector<std::string> Interior::PicturesOf(std::span<const Keeper> keepers) {
  std::vector<std::string> pictures;
  for (const Keeper& keeper : keepers) {
    if (auto picture = MyArmature::PictureOf(keeper.figure, keeper.scale)) {
      pictures.push_back(std::move(*picture));
    }
  }
  return pictures;
}

Node* Interior::Walkers() const {
  return mContainer;
}

void Interior::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.OptionalMember("mContainer", mContainer);
  b.OptionalMember("mBtn0", mBtn0);
  b.OptionalMember("mBtn1", mBtn1);
  b.Button("OnBack", &Interior::OnBack);
  b.Button("OnLog", &Interior::OnLog);
}

void Interior::Loaded() {
  // Adventurers come in on the right.
  mBg->setX(engine::kStageSize.width - mBg->size().width);
}

void Interior::Entered() {
  // Those inside get their names with their figures, as they are now.
  for (const engine::Weak<Node>& name : std::exchange(namesAhead_, {})) {
    if (Node* made = name.get()) made->removeFromParent();
  }
  if (plan_.stage) OpenInteriors()[*plan_.stage] = this;
  if ((plan_.curtainAlways || FollowedHero()) && !UIBattleLoading::Self()) UIBattleLoading::Open();
  if (!plan_.ownScrolling && mBg->size().width > engine::kStageSize.width) AllowDragging();
  if (mContainer) LoadHero();
  AddKeepers();
  if (const Hero* followed = FollowedHero(); followed && IsInside(*followed)) {
    TownView::Instance().ShowTracedPlace(followed->PositionText());
  }
  setUpdates(true);
  Interior::update(0);
}

void Interior::Leaving() {
  std::erase_if(OpenInteriors(), [this](const auto& entry) { return entry.second == this; });
  // A curtain held over the room is what the next screen opens under: it lifts from there.
  if (UIBattleLoading* held = UIBattleLoading::Self(); held && held->IsHeld()) {
    held->Lift();
  } else {
    UIBattleLoading::CloseIfOpen();
  }
  if (SavesOnLeaving()) DataManager::Instance().Save();
}

Label* Interior::NewNameTag() {
  return make<Label>("", engine::TextStyle{.font = "bold", .size = 18, .color = {}, .outline = 2});
}

void Interior::SayName(Label& tag, const Hero& hero) {
  const std::string format = Helper::TextFromCode(TextCode::HeroNameTag);
  tag.setText(Helper::Format(format, hero.level, hero.GetName()));
  tag.setTextColor(Hero::QualityColor(hero.quality));
}

void Interior::MakeAhead() {
  // Each panel fills itself as it enters.
  walk([](Node& node) {
    if (auto* panel = dynamic_cast<NpcPanel*>(&node)) panel->UpdateInfo();
    return true;
  });
  if (!mContainer) return;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (!IsInside(*hero)) continue;
    Label* name = mContainer->addChild(NewNameTag());
    SayName(*name, *hero);
    namesAhead_.emplace_back(name);
  }
}

void Interior::LoadHero() {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (IsInside(*hero)) hero->ArmMovingTo(*plan_.stage);
  }
}

void Interior::AddKeepers() {
  for (const Keeper& keeper : plan_.keepers) {
    // Named after its figure, as a walker is.
    if (MyArmature* figure = MyArmature::create(nullptr, find(keeper.anchor), -1, keeper.tag, {},
                                                keeper.figure, keeper.scale, "zhanli", true)) {
      figure->setName(keeper.figure);
    }
  }
}

void Interior::AllowDragging() {
  const auto drag = [this](const Touch& touch) {
    const float leftmost = engine::kStageSize.width - mBg->size().width;
    const Vec2 was = mBg->position();
    mBg->setX(std::clamp(was.x + touch.delta().x, leftmost, 0.f));
    if (auto* floor = dynamic_cast<RoomFloor*>(mBg)) floor->MovedByHand(was);
  };
  setTouchHandler({.began = [](const Touch&) { return true; }, .moved = drag, .modal = true});
}

void Interior::update(float dt) {
  ShowButtons();
  if (!mContainer) return;
  if (DepthPassDue(dt)) {
    mContainer->sortDepth();
    for (Node* figure : mContainer->children()) DressForDepth(*figure);
  }
  UntangleNames(dt);
  if (const Node* followed = FollowedFigure()) SortNode::sceneScroll(followed, mBg);
}

void Interior::DressForDepth(Node& figure) const {
  const Vec2 feet = figure.position();
  if (plan_.depth > 0) {
    const float scale = 1 - 10 * feet.y / (plan_.depth * plan_.depth);
    figure.setScaleX(figure.scaleX() > 0 ? scale : -scale);
    figure.setScaleY(scale);
  }
  const float inside = std::min(feet.x, mBg->size().width - feet.x) + kDoorstep;
  figure.setFade(std::clamp(inside / kDoorstepFade, 0.f, 1.f));
  // A figure whose adventurer has gone on elsewhere is hidden, not left standing in the room. One
  // who has been dismissed is off the town's books already, and is still seen walking out.
  const Hero* hero = EntityManager::Instance().GetEntityFromID(figure.tag());
  figure.setVisible(inside > 0 && (!hero || IsInside(*hero)));
}

// A name that would lie on another gives way till it is clear again: in a crowd the names would
// overprint each other and none could be read. Speech bubbles give way to each other in the same
// way, a line already on show keeping its place, and a name gives way to a bubble over it. A name
// or a bubble at the side of the screen slides in to be read whole, and off what the room draws
// over its floor (its buttons, the keeper's panel); one that cannot leave them, its speaker
// standing beneath them, waits till it can.
void Interior::UntangleNames(float dt) const {
  Node* followed = FollowedFigure();
  std::vector<Node*> figures = mContainer->children();
  std::ranges::stable_sort(figures, {}, [followed](const Node* figure) {
    return std::pair(figure != followed, figure->position().y);
  });

  // When the room opens, no time has passed and the names are put right at once.
  const int step = dt > 0 ? static_cast<int>(255 * dt / kNameFadeSeconds) + 1 : 255;
  const float fadeStep = dt > 0 ? dt / kNameFadeSeconds : 1.f;
  std::vector<Rect> shown;
  const auto clearOfShown = [&shown](Rect box) {
    const bool clear =
        std::ranges::none_of(shown, [&](Rect other) { return box.intersects(other); });
    if (clear) shown.push_back(box);
    return clear;
  };
  const std::vector<Rect> covers = CoverBoxes();

  // The names move first, and a line said over one keeps its tail on the speaker.
  std::vector<std::pair<Node*, bool>> names;
  for (Node* figure : figures) {
    Node* name = figure->isVisible() ? figure->childByTag(MyArmature::kNameTag) : nullptr;
    if (!name) continue;
    names.emplace_back(name, SlideName(*figure, *name, covers));
  }
  // A name on show keeps its place before one that would come in over it.
  std::ranges::stable_sort(names, {}, [followed](const auto& entry) {
    return std::pair(entry.first->parent() != followed, entry.first->opacity() == 0);
  });

  std::vector<std::pair<Node*, UILabel*>> bubbles;
  for (const auto& [name, clear] : names) {
    auto* bubble = name->childByTag<UILabel>(UILabel::kTag);
    if (bubble && bubble->isVisible()) bubbles.emplace_back(name->parent(), bubble);
  }
  std::ranges::stable_sort(bubbles, {}, [followed](const auto& said) {
    return std::pair(said.first != followed, said.second->fade() < 1.f);
  });
  for (const auto& [figure, bubble] : bubbles) {
    const bool offCovers = bubble->KeepOnStage(covers);
    const float toward = offCovers && clearOfShown(bubble->StageBox()) ? fadeStep : -fadeStep;
    bubble->setFade(std::clamp(bubble->fade() + toward, 0.f, 1.f));
  }

  // A name fades in once it is clear, and gives way at once: fading out, it lay for a fifth of a
  // second over the name or the line it gave way to, and in a milling crowd one always did.
  for (const auto& [name, offCovers] : names) {
    const bool clear = offCovers && clearOfShown(name->stageBox());
    name->setOpacity(clear ? std::min(name->opacity() + step, 255) : 0);
  }
}

bool Interior::SlideName(const Node& figure, Node& name, std::span<const Rect> covers) {
  // A name stays over its speaker by at least this much.
  constexpr float kOverSpeaker = 16;
  name.setX(MyArmature::kNameX);
  const float unit = figure.toStage(Vec2{1, 0}).x - figure.toStage(Vec2{0, 0}).x;
  const float nameUnit = name.toStage(Vec2{1, 0}).x - name.toStage(Vec2{0, 0}).x;
  if (unit == 0 || nameUnit == 0) return true;
  const Rect box = name.stageBox();
  const float speaker = figure.parent()->toStage(figure.position()).x;
  const float least = std::min(0.f, speaker + kOverSpeaker - box.right());
  const float most = std::max(0.f, speaker - kOverSpeaker - box.left());
  const SideSlide slide = SlideClear(box, least, most, covers);
  name.setX(MyArmature::kNameX + slide.shift / unit);
  if (auto* bubble = name.childByTag<UILabel>(UILabel::kTag)) {
    bubble->setX(name.size().width / 2 - slide.shift / nameUnit);
  }
  // Mends a name cut off by the side of the screen, its speaker standing too near it for the name
  // to come in whole: it gives way as to another name.
  constexpr float kRounding = 0.01f;
  const float left = box.left() + slide.shift;
  const bool whole =
      left >= -kRounding && left + box.size.width <= engine::kStageSize.width + kRounding;
  return slide.clear && whole;
}

std::vector<Rect> Interior::CoverBoxes() const {
  std::vector<Rect> boxes;
  Node* controls = mBtn0 ? mBtn0->parent() : nullptr;
  if (!controls || !controls->isVisible()) return boxes;
  for (Node* child : controls->children()) {
    if (!child->isVisible()) continue;
    if (!dynamic_cast<Button*>(child) && !dynamic_cast<UINpcEffect*>(child)) continue;
    // A button's label hangs below its round, and wider; the keeper's bonuses hang below the
    // keeper's panel.
    Rect box = child->stageBox();
    for (Node* part : child->children()) {
      if (!part->isVisible()) continue;
      const Rect partBox = part->stageBox();
      const float left = std::min(box.left(), partBox.left());
      const float bottom = std::min(box.bottom(), partBox.bottom());
      box = {left, bottom, std::max(box.right(), partBox.right()) - left,
             std::max(box.top(), partBox.top()) - bottom};
    }
    boxes.push_back(box);
  }
  return boxes;
}

void Interior::ShowButtons() {
  if (mBtn0 && mBtn0->parent()) mBtn0->parent()->setVisible(!UITracing::Self());
}

bool Interior::IsInside(const Hero& hero) const {
  return plan_.stage && InteriorAt(hero.Location()) == plan_.stage;
}

Node* Interior::FollowedFigure() const {
  Node* figure = followedFigure_.get();
  // A figure that a new one has replaced is no longer the one to keep in view.
  return figure && mContainer && figure->parent() == mContainer ? figure : nullptr;
}

void Interior::OnLog(Sender, Event) {
  ShowContent<UILog>(plan_.log);
}
