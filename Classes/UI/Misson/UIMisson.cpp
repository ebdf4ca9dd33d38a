#include "Classes/UI/Misson/UIMisson.h"

#include <algorithm>
#include <utility>

#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMainMissonInfo.h"
#include "Classes/UI/Misson/UIMissonAward.h"
#include "Classes/UI/Misson/UIMissonDot.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/UI/Misson/UIMissonIntro.h"
#include "Classes/UI/Offline/UIOfflineDot.h"
#include "Classes/UI/Offline/UIOfflineStep0.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/widgets/ScrollView.h"

namespace {

// A pin's middle stands this far above its place.
constexpr float kPinRise = 60.f;
// The bar over the map's top edge, when the map is scrolled down as far as it goes.
constexpr float kTopBarHeight = 80.f;
constexpr float kWheelStep = 64.f;
constexpr float kFrameMargin = 20.f;

// A holder's own picture is the mark.
void MarkHolderOf(const Node* node, bool marked) {
  node->parent()->setOpacity(marked ? 255 : 0);
}

// The clouds over the dungeons still shut, the map's largest picture after its ground, are made
// here rather than by the layout; they decode with it while a player has them to see.
constexpr const char* kClouds = "ditu";
const bool kCloudsDecodedWithMap =
    engine::registerLayoutPictures("UIMisson2.ccbi", [] { return UIMisson::CloudPictures(); });

}  // namespace

void UIMisson::Bind(Binder& b) {
  b.Members("mButton", mButton, 1);
  b.Members("mFuben", mFuben);
  b.Member("mBg", mBg);
  b.Member("mCloudContainer", mCloudContainer);
  b.Member("mTaskSprite", mTaskSprite);
  b.Member("mCurrencyBar", mCurrencyBar);
  b.Member("mContainer", mContainer);
  b.Member("toLeftButton", toLeftButton);
  b.Member("toRightButton", toRightButton);
  b.Member("mNeedDiamond", mNeedDiamond);
  b.Member("mFlushTime", mFlushTime);
  for (int pin = 1; pin <= std::ssize(mButton); ++pin) {
    b.Button("OnClick" + std::to_string(pin), &UIMisson::ClickItem);
  }
  for (int i = 0; i < kDungeons; ++i) {
    b.Button("OnFuBen" + std::to_string(i), [this, i](Sender, Event) { OpenFuBen(i + 1); });
  }
  b.LoggedButton("OnFlushClick", &UIMisson::OnFlushClick);
  b.LoggedButton("OnToLeftClick", &UIMisson::OnToLeftClick);
  b.LoggedButton("OnToRightClick", &UIMisson::OnToRightClick);
}

void UIMisson::Loaded() {
  ShowTownsMissions();
}

void UIMisson::ShowTownsMissions() {
  mTaskSprite->setPosition(ListPosition());
  toLeftButton->setVisible(!s_listAway);
  toRightButton->setVisible(s_listAway);
  LoadTask(DataManager::Instance().missionList, false);
}

void UIMisson::Entered() {
  if (std::exchange(listsAgain_, false)) ShowTownsMissions();
  setTouchHandler({
      .began = [](const Touch&) { return true; },
      .moved = [this](const Touch& touch) { DragMap(touch.delta()); },
      .wheel =
          [this](Vec2, Vec2 notches) {
            DragMap(notches * -kWheelStep);
            return true;
          },
      .modal = true,
      .drags = true,
  });
  setUpdates(true);
  // A frame of the list scrolled paints the map beneath it again, as a copy of the kept picture:
  // any scroll of the list counts as a move of the map, whether or not the map moved.
  mContainer->setScrollHandler([this] { handRest_.moved(); });
  ListenToParts();
  UpdateMissonTime();
  UpdateFubenState();
  ShowClouds();
  UpdateMissionSelectState(kNoSelection);
  UpdateDuplicateSelectState(kNoSelection);
}

void UIMisson::Leaving() {
  mapPicture_.letGo();
  DataManager::Instance().Save();
}

void UIMisson::update(float dt) {
  handRest_.pass(dt, mapPicture_);
}

// Dragged, the whole map moves under the list and the bar, and a window would sample its large
// picture afresh at the size drawn in every frame, with each pin, name and marker over it. So
// while a hand moves it the map is drawn through a picture kept of it, which a frame copies, one
// screen, painting into it only what changes there (a countdown, a pin that pops up); the list, the
// bar and whatever opens over the map are drawn over it as ever. A glide is drawn as ever: it
// moves by parts of a pixel, which would have the picture painted whole in each frame. Nothing
// walks over the map, so unlike the town's it is drawn through its picture in one layer, and its
// first frame at rest is drawn as ever whole, with nothing laid from the picture.
void UIMisson::drawBranch(engine::Canvas& canvas, const engine::Pen& pen) {
  auto& children = ownChildren();
  const bool through = canvas.holdsStill() && handRest_.drawsThrough() && !children.empty() &&
                       children.front().get() == mBg && mBg->zOrder() >= 0 && mBg->isVisible() &&
                       mBg->fade() >= 1.f && !mBg->hasActions();
  if (through) {
    mBg->arrange();
    // As the map's own render hands it down: a plain node, which draws nothing of its own.
    const engine::Pen map{pen.transform * mBg->toParent(), pen.tint};
    const auto land = [this](engine::Canvas& into, const engine::Pen& unmoved) {
      for (Node* part : mBg->children()) part->render(into, unmoved);
    };
    if (mapPicture_.draw(canvas, map, mBg->bounds(), land)) {
      for (auto child = std::next(children.begin()); child != children.end(); ++child)
        (*child)->render(canvas, pen);
      return;
    }
  }
  Node::drawBranch(canvas, pen);
}

void UIMisson::ListenToParts() {
  listen(MapEvent::kMissionChosen, [this](const EventData& e) { ShowOffer(e.number); });
  listen(MapEvent::kOfferClosed,
         [this](const EventData&) { UpdateMissionSelectState(kNoSelection); });
  listen(MapEvent::kMissionAccepted, [this](const EventData& e) { ShowIntro(e.number); });
  listen(MapEvent::kDestinationChosen, [this](const EventData& e) { OpenDispatch(e.number); });
  listen(MapEvent::kDungeonPanel,
         [this](const EventData& e) { UpdateDuplicateSelectState(e.number); });
  listen(MapEvent::kDungeonAsked, [this](const EventData& e) { OpenFuBen(e.number); });
  listen(MapEvent::kExpeditionPlaceChosen, [this](const EventData& e) { AskExpedition(e.number); });
  listen(TownEvent::kMissionClockTicked, [this](const EventData&) { UpdateMissonTime(); });
  listen(MapEvent::kMissionsChanged,
         [this](const EventData&) { LoadTask(DataManager::Instance().missionList, false); });
  listen(MapEvent::kDungeonsOpened, [this](const EventData&) { UpdateFubenState(); });
}

std::vector<std::string> UIMisson::CloudPictures() {
  if (DataManager::Instance().MapOpendCount() >= kDungeons) return {};
  const std::string figure(kClouds);
  const auto clouds = engine::SkeletonData::load(figure + ".json", figure + ".atlas");
  if (!clouds) return {};
  return {clouds->image};
}

void UIMisson::ShowClouds() {
  if (CloudPictures().empty()) return;
  const int opened = DataManager::Instance().MapOpendCount();
  const std::string figure(kClouds);
  auto* clouds =
      mCloudContainer->addChild(make<engine::Skeleton>(figure + ".json", figure + ".atlas"));
  clouds->setAnimation(1, std::to_string(std::max(opened, 1)) + "pd", true);
}

void UIMisson::LoadTask(const MissionList& list, bool animate) {
  std::vector<Node*> markers;
  for (std::size_t slot = 0; slot < mButton.size(); ++slot) {
    Sprite* pin = mButton[slot];
    const int id = slot < list.size() ? list[slot].id : MissionSlot{}.id;
    const bool listed = id != MissionSlot{}.id && !DataManager::IsFuBenMap(id);
    pin->setTag(listed ? id : kNoTag);
    pin->setVisible(listed);
    MarkHolderOf(pin, false);
    if (!listed) continue;

    UIMissonDot* marker = UIMissonDot::createNode();
    marker->setTag(id);
    marker->SetPin(pin);
    marker->SetMap(*this);
    markers.push_back(marker);

    const missonConfig& mission = missonConfigMgr::Instance().Get(id);
    // A pin placed under the top bar, or beyond the window, comes down until its middle shows.
    const float highest = mBg->size().height - kTopBarHeight;
    pin->parent()->setPosition(mission.mapX, std::min(mission.mapY + kPinRise, highest));
    if (animate) {
      pin->stopAllActions();
      pin->setScale(0.001f);
      pin->run(act::scaleTo(0.3f, 1.f, engine::Ease::Back));
    }
  }
  mContainer->setItems(markers, 1, {0, 0});
}

UIMissonDot* UIMisson::MarkerAt(int slot) const {
  const Sprite* pin = mButton.at(slot);
  return pin->isVisible() ? mContainer->childByTag<UIMissonDot>(pin->tag()) : nullptr;
}

UIMissonDot* UIMisson::OpenMarker(int slot) {
  return Self() ? Self()->MarkerAt(slot) : nullptr;
}

void UIMisson::ClickItem(Sender pin, Event) {
  if (auto* marker = mContainer->childByTag<UIMissonDot>(pin.node()->parent()->tag())) {
    marker->Choose();
  }
}

int UIMisson::UpdateMissonTime() {
  price_ = WorldActions::QuoteRefreshMissions();
  UpdateLable(mNeedDiamond, price_.Amount());
  UpdateTime(mFlushTime, DataManager::Instance().missionCountdown);
  return price_.Amount();
}

void UIMisson::OnFlushClick(Sender, Event) {
  UIConfirmDlg::Ask(Helper::TextFromCode(TextCode::ConfirmMissionRefresh), this,
                    [this] { RefreshMissions(); });
}

void UIMisson::RefreshMissions() {
  // The countdown has run on while the player was asked; the label shows what is paid now.
  UpdateMissonTime();
  if (const Refusal why = WorldActions::RefreshMissions(price_)) return UITextTip::Show(why);
  LoadTask(DataManager::Instance().missionList, true);
  UpdateMissonTime();
}

void UIMisson::UpdateFubenState() {
  for (int i = 0; i < kDungeons; ++i) {
    mFuben[i]->setVisible(DataManager::Instance().dungeonLayers.contains(MakeLayerCode(i + 1, 0)));
  }
}

void UIMisson::OpenFuBen(int region) {
  if (!DataManager::IsFuBenMap(region)) return;
  if (!UIMainMissonInfo::Self()) {
    UIMainMissonInfo* panel = UIMainMissonInfo::createNode();
    panel->UpdateMapInfo(region);
    // Tagged with its region, by which the panel is looked up.
    addChild(panel, 0, region);
    PlaceBeside(panel->Frame(), mFuben[region - 1]);
    SlideList(true);
  }
  AutoMoveMap(mFuben[region - 1]);
}

void UIMisson::ShowOffer(int missionId) {
  UIMissonAward* offer = UIMissonAward::createNode(missionId);
  offer->SetMap(*this);
  addChild(offer);
  SlideList(true);
  const auto pin = std::ranges::find_if(
      mButton, [missionId](const Sprite* p) { return p->isVisible() && p->tag() == missionId; });
  if (pin == mButton.end()) return;
  PlaceBeside(offer->Frame(), *pin);
  AutoMoveMap(*pin);
  UpdateMissionSelectState(*pin);
}

void UIMisson::ShowIntro(int missionId) {
  if (!UIMissonIntro::Self()) addChild(UIMissonIntro::createNode(missionId));
}

bool UIMisson::OpenDispatch(int destination) {
  if (UIMissonGarrisonView::Self()) return false;
  UIMissonGarrisonView* dialog = UIMissonGarrisonView::createNode(destination);
  dialog->SetMap(*this);
  addChild(dialog);
  return true;
}

void UIMisson::AskExpedition(int markerTag) {
  if (const Node* marker = mBg->childByTag<UIOfflineDot>(markerTag)) AutoMoveMap(marker);
  SlideList(true);
  // A marker's tag is its place's id less 1.
  UIOfflineStep0::Open(this, markerTag + 1);
}

void UIMisson::UpdateMissionSelectState(int slot) {
  for (int i = 0; i < std::ssize(mButton); ++i) MarkHolderOf(mButton[i], i == slot);
}

void UIMisson::UpdateMissionSelectState(const Sprite* pin) {
  for (const Sprite* other : mButton) MarkHolderOf(other, other == pin);
}

void UIMisson::UpdateDuplicateSelectState(int index) {
  for (int i = 0; i < kDungeons; ++i) MarkHolderOf(mFuben[i], i == index);
}

void UIMisson::SlideList(bool away) {
  if (away == s_listAway) return;
  s_listAway = away;
  mTaskSprite->stopAllActions();
  mTaskSprite->run(act::moveTo(away ? 0.15f : 0.12f, ListPosition()));
  toLeftButton->setVisible(!away);
  toRightButton->setVisible(away);
}

Vec2 UIMisson::ListPosition() const {
  const float edge = engine::Director::instance().visibleRect().origin.x;
  return {s_listAway ? edge - mTaskSprite->size().width : edge, 0.f};
}

void UIMisson::HideUi() {
  mTaskSprite->setVisible(false);
  mCurrencyBar->setVisible(false);
}

Vec2 UIMisson::ClampMap(Vec2 position) const {
  const Rect view = engine::Director::instance().visibleRect();
  const Vec2 lowest = view.origin + Vec2{view.size.width - mBg->size().width,
                                         view.size.height - mBg->size().height};
  return {std::min(std::max(position.x, lowest.x), view.origin.x),
          std::min(std::max(position.y, lowest.y), view.origin.y)};
}

void UIMisson::DragMap(Vec2 step) {
  mBg->stopAllActions();
  const Vec2 was = mBg->position();
  mBg->setPosition(ClampMap(was + step));
  handRest_.moved(was, mBg->position());
}

void UIMisson::AutoMoveMap(const Node* target) {
  const Vec2 middle{size().width / 2, size().height / 2};
  const Vec2 step = middle - target->parent()->toStage(target->position());
  mBg->stopAllActions();
  mBg->run(act::moveTo(0.5f, ClampMap(mBg->position() + step), engine::Ease::InOut));
}

void UIMisson::PlaceBeside(Node* frame, const Node* target) const {
  // Near an end of the map the target cannot come to the middle, and stays on that side.
  const bool eastern = mBg->fromStage(target->toStage({})).x > mBg->size().width / 2;
  const float inset = frame->size().width / 2 + kFrameMargin;
  frame->setX(eastern ? inset : size().width - inset);
}
