#include "Classes/UI/Town/MainTown.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/Actions/TownActions.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Display.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Building/UIBuild11Effect.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIPlazaEffect.h"
#include "Classes/UI/Common/UITipBar.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UIAddCoin.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"

namespace {

// How much of the land is open. The buildings that come with it are TownActions::BuildingsOfClass.
struct TownExtent {
  int width;
  int height;
};

TownExtent ExtentOfClass(int townClass) {
  if (townClass < 2) return {1600, 1020};
  return {1761, 1666};
}

// The child of a building's picture that shows it is lived in, such as its smoke.
constexpr int kSignOfLifeTag = 1;
constexpr int kCloudDrifts = 8;
constexpr float kCloudSpeed = 0.25f;
constexpr float kPointsPerNotch = 60.f;

// As painted by the town's pictures, from the node on.
constexpr Vec2 kArmourShopFootpath[] = {{864, 390}, {884, 336}, {946, 322}};
// Solo walkers stray up to 25 from a node on each axis.
constexpr float kStopReach = 36.f;

// Those who were out walking when the town was saved are seen at once, not from their next corner.
void ShowWalkers() {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->Location() == location_type::Street)
      hero->ArmMovingTo(Stage::TownMap, hero->move.delay);
  }
}

}  // namespace

std::vector<Vec2> MainTown::FootpathToDoor(Vec2 stop) {
  if (stop.distanceTo(kArmourShopFootpath[0]) > kStopReach) return {};
  return {std::begin(kArmourShopFootpath), std::end(kArmourShopFootpath)};
}

void MainTown::FitNamePlates() {
  for (const auto& [building, site] : sites_) {
    Node* name = site.button->find("name");
    if (!name) continue;
    Node* plate = name->parent();
    const float width = name->position().x + name->size().width + plate->size().height / 2;
    plate->setSize({width, plate->size().height});
  }
}

void MainTown::Entered() {
  ViewSeat<MainTown>::Take(*this);
  setTouchHandler({
      .began = [](const Touch&) { return true; },
      .moved = [this](const Touch& touch) { MoveByHand(position() + touch.delta()); },
      .wheel =
          [this](Vec2, Vec2 notches) {
            MoveByHand(position() - notches * kPointsPerNotch);
            return true;
          },
      .drags = true,
  });
  setUpdates(true);
  for (const auto& [building, site] : sites_) {
    std::string screen = ScreenBehindDoor(building);
    site.button->setOnHover([this, building = building, screen = std::move(screen)] {
      if (!screen.empty()) engine::readyLayoutAhead(screen);
      MakeRoomAhead(building);
    });
  }
  FitNamePlates();
  AddClouds();
  ShowWalkers();
  UpdateBuilding();
  listen(TownEvent::kBuildingsChanged, [this](const EventData&) { UpdateBuilding(); });
  listen(TownEvent::kTownClassChanged, [this](const EventData&) {
    UpdateBg();
    UpdateBuilding();
  });
  listen(TownEvent::kCoinEarned, [this](const EventData& building) { ShowCoin(building.number); });
  listen(TownEvent::kLastingCardChecked,
         [this](const EventData& held) { mPlazaEffect->setVisible(held.number == 1); });
  listen(TownEvent::kBuildingChosen,
         [this](const EventData& building) { OpenDoor(building.number); });
  listen(TownEvent::kNewsArrived, [](const EventData&) { ShowNews(true); });
  ShowNews(false);
  UpdateBg();
  ShowSkin();
  listen(TownEvent::kSkinChanged, [this](const EventData&) {
    ShowSkin();
    engine::Events::instance().post(TownEvent::kMusicChanged);
  });
  MoveWithinBounds(engine::Director::instance().visibleRect().origin);
}

void MainTown::Leaving() {
  ViewSeat<MainTown>::GiveUp(*this);
  roomAhead_ = {};
  mapPicture_.letGo();
}

void MainTown::update(float dt) {
  // The pointer has left the door it was made for.
  if (roomAhead_ && !engine::TextureCache::instance().readingForPointer()) roomAhead_ = {};
  mHeroContainer->sortDepth();
  handRest_.pass(dt, mapPicture_);
}

// Dragged, the whole map moves and a window would paint every layer of it in each frame: the
// ground, the buildings and the walkers under the panels, three to four screens of pixels. So what
// lies under the walkers is drawn through a picture kept of it, which a frame copies, one screen,
// painting into it only what moves there (the smoke, the glints, the sails). The trees and the
// gate's front, which stand in front of the walkers, are kept in a picture of their own over it,
// drawn again only where a walker passes behind them; the walkers, the buttons and the clouds are
// drawn over it as ever, in the same order.
void MainTown::drawBranch(engine::Canvas& canvas, const engine::Pen& pen) {
  auto& children = ownChildren();
  const auto walkers = std::ranges::find_if(
      children, [this](const auto& child) { return child.get() == mHeroContainer; });
  const auto buttons = std::ranges::find_if(
      children, [this](const auto& child) { return child.get() == mBtnContainer; });
  const bool shaped = canvas.holdsStill() && walkers != children.end() &&
                      buttons != children.end() && walkers < buttons &&
                      children.front()->zOrder() >= 0;
  const auto drawn = [](auto from, auto to) {
    return [from, to](engine::Canvas& into, const engine::Pen& with) {
      for (auto child = from; child != to; ++child) (*child)->render(into, with);
    };
  };
  if (!shaped) {
    handRest_.drawnAsEver();
    Node::drawBranch(canvas, pen);
    return;
  }
  const Rect land{0.f, 0.f, static_cast<float>(s_mapWidth), static_cast<float>(s_mapHeight)};
  const engine::HandRest::Layers layers{
      .under = drawn(children.begin(), walkers),
      .movers = drawn(walkers, std::next(walkers)),
      .front = drawn(std::next(walkers), buttons),
      .over = drawn(buttons, children.end()),
  };
  if (!handRest_.drawInLayers(mapPicture_, canvas, pen, land, layers)) {
    Node::drawBranch(canvas, pen);
  }
}

void MainTown::AddClouds() {
  auto* clouds = addChild(make<engine::Skeleton>("yun.json", "yun.atlas"));
  const auto drift = [clouds] {
    clouds->setAnimation(0, fmt::format("yun{}", engine::Random::display().range(1, kCloudDrifts)),
                         false);
  };
  clouds->setTimeScale(kCloudSpeed);
  clouds->setStepsWholePixels(true);
  clouds->setCompleteListener([drift](const auto&) { drift(); });
  drift();
}

void MainTown::UpdateBuilding() {
  TownActions::RaiseBuildingsOfClass();
  const TownExtent extent = ExtentOfClass(DataManager::Instance().GetCurTownClassLevel());
  s_mapWidth = extent.width;
  s_mapHeight = extent.height;

  for (const auto& [building, site] : sites_) {
    if (building != kChurch) DrawSite(building, site);
  }
  mBuild08_->setVisible(sites_[BuildingId::kWorkshop].button->isVisible());
  mBuild11Effect->setVisible(sites_[BuildingId::kMagicAssociation].button->isVisible());

  // A picture that is loaded only now comes without the skin.
  ApplySkin();
}

void MainTown::DrawSite(int building, const Site& site) {
  const auto& buildings = DataManager::Instance().buildings;
  const auto found = buildings.find(building);
  const bool stands = found != buildings.end();
  if (!stands) {
    UpdateFrame(site.picture, fmt::format("build{:02}_0.png", building));
  } else if (found->second.state == buildingInfo::kIdle) {
    UpdateFrame(site.picture, fmt::format("build{:02}.png", building));
  } else if (found->second.state == buildingInfo::kUnderConstruction) {
    UpdateFrame(site.picture, fmt::format("build{:02}_1.png", building));
  }
  if (stands) UpdateLable(site.level, found->second.level);

  if (Node* sign = site.picture->childByTag(kSignOfLifeTag)) sign->setVisible(stands);
  site.button->setVisible(stands);
  site.level->setVisible(stands);
}

void MainTown::UpdateBg() {
  UpdateFrame(mBg, fmt::format("bg{}.png", DataManager::Instance().GetCurTownClassLevel() - 1));
}

void MainTown::ShowNews(bool replay) {
  if (Self()) UITipBar::ShowTip(Self()->parent(), DataManager::Instance().tipNotices, replay);
}

void MainTown::ShowCoin(int building) {
  const auto site = sites_.find(building);
  if (UIAddCoin::Self() || site == sites_.end() || !site->second.level) return;
  const Node& plate = *site->second.level->parent();
  UIAddCoin::Open(this)->setPosition(fromStage(plate.toStage({plate.size().width / 2, 0.f})));
}

void MainTown::MoveWithinBounds(Vec2 position) {
  const Rect view = engine::Director::instance().visibleRect();
  s_screenWidth = static_cast<int>(view.size.width);
  s_screenHeight = static_cast<int>(view.size.height);

  // In a window wider than the land, the land grows to fill it.
  const float zoom = std::max(1.f, view.size.width / static_cast<float>(s_mapWidth));
  setScale(zoom);
  s_mapMinX = std::min(0, s_screenWidth - s_mapWidth);
  s_mapMinY = s_screenHeight - static_cast<int>(static_cast<float>(s_mapHeight) * zoom);

  const float left = view.origin.x;
  setPosition(std::clamp(position.x, left + static_cast<float>(s_mapMinX), left),
              std::clamp(position.y, static_cast<float>(s_mapMinY), 0.f));
}

void MainTown::MoveByHand(Vec2 position) {
  const Vec2 was = this->position();
  MoveWithinBounds(position);
  handRest_.moved(was, this->position());
}
