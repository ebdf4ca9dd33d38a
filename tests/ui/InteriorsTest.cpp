#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/Skins.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/State_Church.h"
#include "Classes/FSM/Game_State/State_Hotel.h"
#include "Classes/FSM/Game_State/State_Plaza.h"
#include "Classes/FSM/Game_State/State_Road.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Common/UILabel.h"
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/NpcBuffer/UINpcEffect.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/Interior.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Scene/UIChurchList.h"
#include "Classes/UI/Scene/UIHotelList.h"
#include "Classes/UI/Scene/UILog.h"
#include "Classes/UI/Scene/UIPlaza.h"
#include "Classes/UI/Scene/UIPlazaList.h"
#include "Classes/UI/Scene/UIRoad.h"
#include "Classes/UI/ShopSJ/UIShopSJ.h"
#include "Classes/UI/ShopSell/UIShopSell.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITownBottomMenuNew.h"
#include "Classes/View/TownView.h"
#include "engine/base/Files.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DebugLines.h"
#include "tests/support/FirstTeam.h"
#include "tests/ui/UiTest.h"

namespace {

class Interiors : public UiTest {
 protected:
  void SetUp() override { Start(); }

  void Enter(int building) {
    MainTown::Self()->OpenBuilding(building, Event::UpInside);
    driver->frame();
  }

  // Leaves the town to its first few adventurers, who have no team.
  std::vector<Hero*> KeepOnly(std::size_t count) {
    Dispatch::RecallAll();
    std::vector<Hero*> heroes;
    for (const auto& [id, hero] : registry.Entities()) heroes.push_back(hero.get());
    for (; heroes.size() > count; heroes.pop_back()) registry.RemoveEntity(heroes.back(), false);
    data.hotelGuests.clear();
    return heroes;
  }

  static void Kill(Hero& hero, float seconds) {
    hero.churchTime = seconds;
    hero.GetFSM()->ChangeState(InChurch::Instance());
  }

  void SetDiamonds(int diamonds) { data.AddDiamond(diamonds - data.diamonds, false); }

  // A box less what its figure may walk on after the room has sorted the crowd out in a frame.
  static Rect Inner(Rect box) {
    constexpr float kWalkedInAFrame = 2;
    return Rect{box.origin + Vec2{kWalkedInAFrame, kWalkedInAFrame},
                {box.size.width - 2 * kWalkedInAFrame, box.size.height - 2 * kWalkedInAFrame}};
  }

  static int RowsOf(Node* list) { return list->find<TableView>("mContainer")->count(); }

  // The layout that each of a layout's buttons says it opens, by the button's handler.
  static std::map<std::string, std::string> OpensOf(const std::string& layout) {
    std::map<std::string, std::string> opens;
    const auto gather = [&](const engine::Element& element, const auto& self) -> void {
      const auto on = element.attributes.find("on");
      const auto file = element.attributes.find("opens");
      if (on != element.attributes.end() && file != element.attributes.end()) {
        opens[on->second] = file->second;
      }
      for (const engine::Element& child : element.children) self(child, self);
    };
    gather(*engine::LayoutLibrary::instance().layout(layout), gather);
    return opens;
  }

  EntityManager& registry = EntityManager::Instance();
};

// A building's entrance on the town map decodes ahead the layout that its tap then opens.
TEST_F(Interiors, EachEntranceDecodesAheadTheScreenItOpens) {
  std::map<std::string, std::string> opens = OpensOf("MainTown.ccbi");
  ASSERT_EQ(opens.size(), 13u);

  MainTown* map = MainTown::Self();
  std::vector<Button*> doors;
  map->walk([&](Node& node) {
    auto* button = dynamic_cast<Button*>(&node);
    if (button && button->owner() == map && opens.contains(button->handlerName())) {
      doors.push_back(button);
    }
    return true;
  });
  ASSERT_EQ(doors.size(), opens.size());
  Node* town = map->parent();
  for (Button* door : doors) {
    SCOPED_TRACE(door->handlerName());
    const std::size_t before = town->children().size();
    door->send(Event::UpInside);
    driver->frame();
    ASSERT_GT(town->children().size(), before);
    auto* screen = dynamic_cast<engine::LayoutRoot*>(town->children().back());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->className(),
              engine::LayoutLibrary::instance().layout(opens[door->handlerName()])->name);
    screen->removeFromParent();
    driver->frame();
  }
}

// A building's slot in the bottom menu decodes, while the finger is down, the same screen as its
// door on the map: every picture of that layout is handed to the decoders by the press, before the
// release opens it.
TEST_F(Interiors, EachSlotOfTheBottomMenuDecodesAheadTheScreenItsBuildingOpens) {
  std::map<std::string, std::string> opens = OpensOf("MainTown.ccbi");
  auto* menu = UITownBottomMenuNew::Self();
  const int slots = menu->UpdateMenu();
  ASSERT_GT(slots, 7) << "the mid town fills both pages";
  auto& director = engine::Director::instance();
  const engine::TextureCache& cache = engine::TextureCache::instance();
  for (int index = 0; index < slots; ++index) {
    if (index == 7) Play("tap UITownBottomMenuNew.OnRefresh\nwait 1");
    Node* slot = menu->find(fmt::format("mBtn{}", index));
    ASSERT_TRUE(slot->isShown());
    const std::string layout = opens[fmt::format("OnBtn{:02}", slot->tag())];
    SCOPED_TRACE(layout);
    ASSERT_FALSE(layout.empty()) << "building " << slot->tag() << " has no door on the map";
    const std::vector<std::string> pictures = engine::layoutPictures(layout);
    const auto unknown = [&] {
      return std::ranges::count_if(pictures,
                                   [&](const std::string& name) { return !cache.find(name); });
    };
    EXPECT_GT(unknown(), 0) << "nothing left for the press to do";

    const Vec2 centre = slot->stageBox().center();
    director.touchBegan(centre);
    EXPECT_EQ(unknown(), 0);
    Node* town = MainTown::Self()->parent();
    const std::size_t before = town->children().size();
    director.touches().end(centre);
    driver->frame();
    ASSERT_GT(town->children().size(), before);
    auto* screen = dynamic_cast<engine::LayoutRoot*>(town->children().back());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->className(), engine::LayoutLibrary::instance().layout(layout)->name);
    screen->removeFromParent();
    driver->frame();
  }
}

// The warehouse's grid and the description beside it, and the rows of the shelves and of the
// market, are made by their code, which their layouts cannot name: a press on the button that opens
// one, in the association or in a shop, and on one of the warehouse's tabs, hands every picture
// that they then show to the decoders before the release.
TEST_F(Interiors, TheTradeScreensAndTheWarehousesTabsDecodeAheadWhatTheyShowFirst) {
  struct Case {
    int building;
    std::string door;
    std::function<Node*()> screen;
  };
  const auto warehouse = [] { return UIHouseBag::Self(); };
  for (const auto& [building, door, screen] :
       {Case{BuildingId::kAssociation, "UIAssociationl.OnHousebag", warehouse},
        Case{BuildingId::kWeaponShop, "UIShopWeapon.OnSale", warehouse},
        Case{BuildingId::kWeaponShop, "UIShopWeapon.OnShopSj", [] { return UIShopSJ::Self(); }},
        Case{BuildingId::kWeaponShop, "UIShopWeapon.OnOldWeapon",
             [] { return UIShopSell::Self(); }}}) {
    SCOPED_TRACE(door);
    Start();
    data.worldBag = {{101, 3}, {201, 1}, {305, 2}, {211503, 2}, {221502, 1}, {999101, 1}};
    data.shelves.clear();
    for (int item : {999101, 999102, 211503}) {
      Shelf::AddShelfItem(kTownSeller, item, 1000);
      Shelf::AddShelfItem(9001, item, 1000);
    }
    Enter(building);
    const auto undecoded = [&screen] {
      std::vector<std::string> pictures;
      const auto note = [&](const std::string& name) {
        const engine::TextureRef texture = engine::TextureCache::instance().find(name);
        if (!name.empty() && (!texture || texture->untouched())) pictures.push_back(name);
      };
      screen()->walk([&](Node& node) {
        if (!node.isVisible()) return false;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) note(sprite->picture());
        if (const auto* button = dynamic_cast<const Button*>(&node)) note(button->picture());
        return true;
      });
      return pictures;
    };
    auto& director = engine::Director::instance();
    const auto press = [&](const Node& button) {
      const Vec2 centre = button.stageBox().center();
      director.touchBegan(centre);
      director.touches().end(centre);
      Play("wait 0.5");
    };
    press(drive::findTarget(door, 1));
    ASSERT_TRUE(screen());
    EXPECT_THAT(undecoded(), ::testing::IsEmpty()) << "first";
    if (!UIHouseBag::Self()) continue;
    press(*UIEquipLabel::Self()->mBtn1);
    ASSERT_TRUE(UIEquipLabel::Self()->mBtn1->isHighlighted());
    EXPECT_THAT(undecoded(), ::testing::IsEmpty()) << "head";
  }
}

// A room's figures are made by code as it opens, so its entrance decodes them with its layout:
// every figure and picture that the room then shows is among the layout's pictures, taken just
// before.
TEST_F(Interiors, ARoomsPicturesIncludeTheFiguresOfThoseInsideAndWhatItsCodeShows) {
  struct Room {
    int building;
    Stage stage;
    const char* layout;
  };
  std::size_t checked = 0;
  for (const Room room : {Room{BuildingId::kPlaza, Stage::Plaza, "Plaza.ccbi"},
                          Room{BuildingId::kHotel, Stage::Hotel, "Hotel.ccbi"},
                          Room{BuildingId::kAssociation, Stage::Association, "Associationl.ccbi"},
                          Room{BuildingId::kWeaponShop, Stage::WeaponShop, "ShopWeapon.ccbi"}}) {
    SCOPED_TRACE(room.layout);
    const std::vector<std::string> pictures = engine::layoutPictures(room.layout);
    Enter(room.building);
    Interior* interior = Interior::At(room.stage);
    ASSERT_NE(interior, nullptr);
    for (Node* node : interior->Walkers()->children()) {
      ++checked;
      ASSERT_NE(dynamic_cast<MyArmature*>(node), nullptr);
    }
    // The keepers with them: made as the room opened, a keeper's picture held the frame after
    // back, and the room showed without its keeper for a frame or two. So did the keeper's
    // portrait on the panel, which its code chooses by the keeper.
    interior->walk([&](Node& node) {
      if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
          sprite && sprite->isVisible() && !sprite->picture().empty()) {
        EXPECT_THAT(pictures, ::testing::Contains(sprite->picture()));
      }
      if (const auto* figure = dynamic_cast<const MyArmature*>(&node)) {
        const auto picture = MyArmature::PictureOf(figure->name(), figure->skeletonScale());
        EXPECT_TRUE(picture.has_value()) << figure->name();
        if (picture) {
          EXPECT_THAT(pictures, ::testing::Contains(*picture)) << figure->name();
        }
      }
      return true;
    });
    interior->Close();
    driver->frame();
  }
  EXPECT_GT(checked, 4u) << "the mid town has adventurers in its rooms";
}

// The town reads the files of its adventurers' figures in the rooms a few at a time while it
// shows, so that a tap that opens a room finds its crowd read.
TEST_F(Interiors, TheTownReadsItsAdventurersRoomFiguresWhileItShows) {
  Start({.town = drive::Driver::Town::Late});
  std::vector<std::string> figures;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    figures.push_back(hero->GetAniFileName());
  }
  EXPECT_FALSE(MyArmature::ReadAhead(figures, MyArmature::kRoomScale, 0)) << "none read yet";
  Play("wait 20");
  EXPECT_TRUE(MyArmature::ReadAhead(figures, MyArmature::kRoomScale, 0));
  // Once each look is read, the town names none again...
  const std::uint64_t asked = MyArmature::NamesAskedAhead();
  Play("wait 3");
  EXPECT_EQ(MyArmature::NamesAskedAhead(), asked);
  // ...but an adventurer that takes on a look not read yet has it read.
  Hero& changed = *EntityManager::Instance().Entities().begin()->second;
  std::optional<std::string> unread;
  for (const int classId : {1, 2, 3, 4, 5, 21, 22, 31, 32, 41, 42, 51, 52}) {
    for (const int gender : {0, 1}) {
      Hero look(0, classId, Hero::kOrdinary);
      look.gender = gender;
      const std::string name = look.GetAniFileName();
      if (!unread && engine::Files::instance().exists(fmt::format("hero_s/{}.json", name)) &&
          !MyArmature::ReadAhead({name}, MyArmature::kRoomScale, 0)) {
        unread = name;
        changed.spId = Hero::kOrdinary;
        changed.classId = classId;
        changed.gender = gender;
      }
    }
  }
  ASSERT_TRUE(unread) << "the late town shows every look";
  Play("wait 1");
  EXPECT_TRUE(MyArmature::ReadAhead({*unread}, MyArmature::kRoomScale, 0)) << *unread;
}

TEST_F(Interiors, TheAssociationDragsNoFurtherThanItsWalls) {
  Enter(BuildingId::kAssociation);
  const Node* hall = Interior::At(Stage::Association)->find("mBg");
  EXPECT_EQ(hall->position(), Vec2(-478, 0));
  Play("drag 400 100 500 200");
  EXPECT_NEAR(hall->position().x, -378, 1);
  Play("drag 100 100 1000 100");
  EXPECT_EQ(hall->position(), Vec2(0, 0));
  Play("drag 1000 100 100 100\ntap UIAssociationl.OnBack\nexpect-no UIAssociationl");
}

// In a crowd that mills about, no name is ever drawn over another, not even faint as it gives way.
TEST_F(Interiors, NoTwoNamesInACrowdLieOnEachOther) {
  Start({.town = drive::Driver::Town::Late});
  driver->wait(5);
  MainTown::Self()->OpenBuilding(BuildingId::kPlaza, Event::UpInside);
  std::size_t mostShown = 0;
  std::size_t crossings = 0;
  for (int frame = 0; frame < 360; ++frame) {
    driver->frame();
    const std::vector<Node*> figures = Interior::At(Stage::Plaza)->Walkers()->children();
    std::vector<Rect> shown;
    for (Node* figure : figures) {
      const Node* name = figure->childByTag(MyArmature::kNameTag);
      if (!figure->isVisible() || !name || name->opacity() == 0) continue;
      const Rect box = Inner(name->stageBox());
      crossings += std::ranges::count_if(shown, [&](Rect other) { return box.intersects(other); });
      shown.push_back(box);
    }
    mostShown = std::max(mostShown, shown.size());
    ASSERT_LT(shown.size(), figures.size()) << frame;
  }
  EXPECT_EQ(crossings, 0u);
  EXPECT_GT(mostShown, 1u);
}

// A name is read whole or not at all: one whose speaker stands at the side of the screen slides in,
// still over the speaker, and one whose speaker is too near the side for that gives way.
TEST_F(Interiors, ANameAtTheSideOfTheScreenIsReadWholeOrGivesWay) {
  const std::vector<Hero*> heroes = KeepOnly(2);
  Enter(BuildingId::kPlaza);
  Interior* plaza = Interior::At(Stage::Plaza);
  struct Spot {
    Vec2 onStage;
    bool readable;
  };
  const Spot spots[] = {{{40, 100}, true}, {{1300, 100}, false}};
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    heroes[i]->ChangeLocation(location_type::Plaza);
    const Vec2 feet = plaza->Walkers()->fromStage(spots[i].onStage);
    heroes[i]->MovingTo(feet, feet + Vec2{1, 0}, {}, 80, 0);
  }
  for (int frame = 0; frame < 15; ++frame) {
    for (Hero* hero : heroes) hero->ChangeLocation(location_type::Plaza);
    driver->frame();
  }
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    SCOPED_TRACE(i);
    Node* figure = plaza->Walkers()->childByTag(heroes[i]->ID());
    ASSERT_TRUE(figure && figure->isVisible());
    const Node* name = figure->childByTag(MyArmature::kNameTag);
    const Rect box = Inner(name->stageBox());
    if (!spots[i].readable) {
      EXPECT_EQ(name->opacity(), 0);
      continue;
    }
    EXPECT_GT(name->opacity(), 0);
    EXPECT_GE(box.left(), 0.f);
    EXPECT_LE(box.right(), engine::kStageSize.width);
    const float speaker = figure->parent()->toStage(figure->position()).x;
    EXPECT_TRUE(box.left() < speaker && speaker < box.right());
  }
}

// What a crowd says is not printed over itself: a bubble gives way to one on show, and a name to
// a bubble over it.
TEST_F(Interiors, NoTwoLinesInACrowdAreSaidOverEachOther) {
  Start({.town = drive::Driver::Town::Late});
  MainTown::Self()->OpenBuilding(BuildingId::kPlaza, Event::UpInside);
  std::size_t linesSeen = 0;
  for (int look = 0; look < 6; ++look) {
    driver->wait(2);
    std::vector<Rect> lines;
    std::vector<Rect> names;
    for (Node* figure : Interior::At(Stage::Plaza)->Walkers()->children()) {
      Node* name = figure->childByTag(MyArmature::kNameTag);
      if (!figure->isVisible() || !name) continue;
      if (name->opacity() == 255) names.push_back(Inner(name->stageBox()));
      const auto* bubble = name->childByTag<UILabel>(UILabel::kTag);
      if (!bubble || !bubble->isVisible() || bubble->fade() < 1) continue;
      const Rect box = Inner(bubble->StageBox());
      for (const Rect& other : lines) EXPECT_FALSE(box.intersects(other)) << look;
      lines.push_back(box);
    }
    for (const Rect& line : lines) {
      for (const Rect& name : names) EXPECT_FALSE(line.intersects(name)) << look;
    }
    linesSeen += lines.size();
  }
  EXPECT_GT(linesSeen, 6u);
}

// A line said at the edge of the room is read whole, with its tail still over the speaker.
TEST_F(Interiors, ALineSaidAtTheEdgeStaysOnTheScreen) {
  const std::vector<Hero*> heroes = KeepOnly(2);
  Enter(BuildingId::kWeaponShop);
  const float edges[] = {1250, 30};
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    heroes[i]->ChangeLocation(location_type::WeaponShop);
    heroes[i]->MovingTo({edges[i], 100}, {edges[i] + 1, 100}, {}, 80, 0);
    TownView::Instance().ShowSpeech(Stage::WeaponShop, heroes[i]->ID(),
                                    "Anything scary enough to save me swinging it?",
                                    {.delay = 0, .seconds = 5});
  }
  driver->wait(0.5);
  for (const Hero* hero : heroes) {
    Node* figure = Interior::At(Stage::WeaponShop)->Walkers()->childByTag(hero->ID());
    ASSERT_TRUE(figure);
    Node* name = figure->childByTag(MyArmature::kNameTag);
    const auto* bubble = name->childByTag<UILabel>(UILabel::kTag);
    ASSERT_TRUE(bubble && bubble->isVisible()) << hero->ID();
    const Rect box = bubble->StageBox();
    constexpr float kRounding = 0.01f;
    EXPECT_GE(box.left(), -kRounding) << hero->ID();
    EXPECT_LE(box.right(), engine::kStageSize.width + kRounding) << hero->ID();
    const float speaker = name->stageBox().center().x;
    EXPECT_TRUE(box.left() < speaker && speaker < box.right()) << hero->ID();
  }
}

// The room's buttons down its right side never hide a line: one said beside them moves off them,
// and one said by somebody standing beneath them waits till the speaker is clear.
TEST_F(Interiors, ALineIsNeverSaidUnderTheRoomsButtons) {
  const std::vector<Hero*> heroes = KeepOnly(2);
  Enter(BuildingId::kWeaponShop);
  Interior* shop = Interior::At(Stage::WeaponShop);
  std::vector<Rect> buttons;
  for (Node* child : shop->mBtn0->parent()->children()) {
    if (!dynamic_cast<Button*>(child)) continue;
    buttons.push_back(child->stageBox());
    for (Node* part : child->children()) buttons.push_back(part->stageBox());
  }
  // The column of the round buttons, not the way back in the top corner.
  const Rect column = *std::ranges::max_element(buttons, {}, &Rect::right);
  const float beside = column.left() - 40;
  const float beneath = column.center().x;
  const float spots[] = {beside, beneath};
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    heroes[i]->ChangeLocation(location_type::WeaponShop);
    heroes[i]->MovingTo({spots[i], 100}, {spots[i] + 1, 100}, {}, 80, 0);
    TownView::Instance().ShowSpeech(Stage::WeaponShop, heroes[i]->ID(),
                                    "我就摸摸，不乱挥。不乱挥！", {.delay = 0, .seconds = 5});
  }
  // Two frames: the bubbles have begun to fade in, and nobody has walked on yet.
  driver->frame();
  driver->frame();
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    Node* name = shop->Walkers()->childByTag(heroes[i]->ID())->childByTag(MyArmature::kNameTag);
    const auto* bubble = name->childByTag<UILabel>(UILabel::kTag);
    ASSERT_TRUE(name->parent()->isVisible() && bubble && bubble->isVisible()) << i;
    const Rect box = bubble->StageBox();
    if (i == 0) {
      EXPECT_GT(bubble->fade(), 0.f);
      const float speaker = name->stageBox().center().x;
      EXPECT_TRUE(box.left() < speaker && speaker < box.right());
    }
    if (bubble->fade() == 0) continue;
    for (const Rect& button : buttons) EXPECT_FALSE(box.intersects(button)) << i;
  }
}

// Nothing the room draws over its floor hides what is said or who says it: a line and a name
// beside the keeper's panel or the buttons move off them, still over the speaker, and the ones of
// somebody standing beneath them wait till the speaker is clear.
TEST_F(Interiors, NoLineOrNameIsHiddenUnderTheKeepersPanelOrTheButtons) {
  const std::vector<Hero*> heroes = KeepOnly(4);
  Enter(BuildingId::kWeaponShop);
  Interior* shop = Interior::At(Stage::WeaponShop);
  std::vector<Rect> covers;
  std::optional<Rect> panel;
  for (Node* child : shop->mBtn0->parent()->children()) {
    const bool isPanel = dynamic_cast<UINpcEffect*>(child) != nullptr;
    if (!isPanel && !dynamic_cast<Button*>(child)) continue;
    std::vector<Rect> parts = {child->stageBox()};
    for (Node* part : child->children()) parts.push_back(part->stageBox());
    // The keeper's bonuses hang below the panel.
    if (isPanel) panel = *std::ranges::min_element(parts, {}, &Rect::bottom);
    std::ranges::copy(parts, std::back_inserter(covers));
  }
  ASSERT_TRUE(panel);
  const Rect column = *std::ranges::max_element(covers, {}, &Rect::right);
  struct Spot {
    float x;
    bool readable;
  };
  // Deep enough into the room that a line said there reaches up to the panel's bonuses.
  constexpr float kDepth = 200;
  const Spot spots[] = {
      {panel->center().x, false},
      {panel->right() + 30, true},
      {column.left() - 30, true},
      {column.center().x, false},
  };
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    heroes[i]->ChangeLocation(location_type::WeaponShop);
    heroes[i]->MovingTo({spots[i].x, kDepth}, {spots[i].x + 1, kDepth}, {}, 80, 0);
    TownView::Instance().ShowSpeech(Stage::WeaponShop, heroes[i]->ID(),
                                    "我就摸摸，不乱挥。不乱挥！", {.delay = 0, .seconds = 5});
  }
  // A quarter of a second: the names and the lines have faded in or out. The adventurers' own
  // business is kept from taking them out meanwhile.
  for (int frame = 0; frame < 15; ++frame) {
    for (Hero* hero : heroes) hero->ChangeLocation(location_type::WeaponShop);
    driver->frame();
  }
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    SCOPED_TRACE(i);
    Node* figure = shop->Walkers()->childByTag(heroes[i]->ID());
    Node* name = figure->childByTag(MyArmature::kNameTag);
    const auto* bubble = name->childByTag<UILabel>(UILabel::kTag);
    ASSERT_TRUE(figure->isVisible() && bubble && bubble->isVisible());
    const float speaker = figure->parent()->toStage(figure->position()).x;
    const Rect nameBox = name->stageBox();
    const Rect lineBox = bubble->StageBox();
    if (spots[i].readable) {
      EXPECT_GT(bubble->fade(), 0.f);
      EXPECT_GT(name->opacity(), 0);
      EXPECT_TRUE(lineBox.left() < speaker && speaker < lineBox.right());
      EXPECT_TRUE(nameBox.left() < speaker && speaker < nameBox.right());
    }
    for (const Rect& cover : covers) {
      EXPECT_FALSE(bubble->fade() > 0 && lineBox.intersects(cover));
      EXPECT_FALSE(name->opacity() > 0 && nameBox.intersects(cover));
    }
  }
}

// Each trade button also says which screen it opens, so that a press decodes that one ahead.
TEST_F(Interiors, AShopOpensItsTradeScreensOnItsOwnCategory) {
  constexpr int kArmourTab = 2;
  std::map<std::string, std::string> opens = OpensOf("ShopArmor.ccbi");
  EXPECT_EQ(opens["OnManufacture"], "UIManufacture.ccbi");
  Enter(BuildingId::kArmourShop);
  for (const auto& [handler, name] : {std::pair{"OnSale", "UIHouseBag"},
                                      {"OnShopSj", "UIShopSJ"},
                                      {"OnOldArmor", "UIShopSell"}}) {
    Play(fmt::format("tap UIShopArmor.{}\nexpect {}", handler, name));
    auto* screen = Interior::At(Stage::ArmorShop)->childByTag<ScreenBase>(kArmourTab);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->className(), name);
    EXPECT_EQ(opens[handler], std::string(name) + ".ccbi");
    screen->Close();
  }
}

TEST_F(Interiors, EachTradeScreenLightsTheFirstTabOfWhereItWasOpened) {
  struct Case {
    int building;
    std::string tap;
    std::string screen;
    Button* UIEquipLabel::*tab;
  };
  for (const auto& [building, tap, screen, tab] :
       {Case{BuildingId::kJewelleryShop, "UIShopJewelry.OnManufacture", "UIManufacture",
             &UIEquipLabel::mBtn4},
        Case{BuildingId::kArmourShop, "UIShopArmor.OnSale", "UIHouseBag", &UIEquipLabel::mBtn1},
        Case{BuildingId::kArmourShop, "UIShopArmor.OnShopSj", "UIShopSJ", &UIEquipLabel::mBtn1},
        Case{BuildingId::kAssociation, "UIAssociationl.OnHousebag", "UIHouseBag",
             &UIEquipLabel::mBtn6}}) {
    Start();
    Enter(building);
    Play(fmt::format("tap {}\nexpect {}\nwait 1", tap, screen));
    EXPECT_TRUE((UIEquipLabel::Self()->*tab)->isHighlighted()) << tap;
  }
}

// The window draws the frame in which a trade button's release is handled before the scene steps
// again: the screen it opens lists its first tab's goods in that frame, its tab lit, not a step on.
TEST_F(Interiors, ATradeScreenListsItsFirstTabInTheFrameOfTheTap) {
  constexpr int kKnife = 999101;
  constexpr int kCopper = 201;
  constexpr int kSeller = 9001;
  struct Case {
    int building;
    std::string tap;
    std::string screen;
    std::string row;
    Button* UIEquipLabel::*tab;
  };
  for (const auto& [building, tap, screen, row, tab] :
       {Case{BuildingId::kWeaponShop, "UIShopWeapon.OnSale", "UIHouseBag", "UIHouseBagItem",
             &UIEquipLabel::mBtn0},
        Case{BuildingId::kWeaponShop, "UIShopWeapon.OnShopSj", "UIShopSJ", "UIShopSJItem",
             &UIEquipLabel::mBtn0},
        Case{BuildingId::kWeaponShop, "UIShopWeapon.OnOldWeapon", "UIShopSell", "UIShopSellItem",
             &UIEquipLabel::mBtn0},
        Case{BuildingId::kAssociation, "UIAssociationl.OnHousebag", "UIHouseBag", "UIHouseBagItem",
             &UIEquipLabel::mBtn6}}) {
    SCOPED_TRACE(tap);
    Start();
    data.worldBag = {{kKnife, 1}, {kCopper, 3}};
    data.shelves.clear();
    Shelf::AddShelfItem(kTownSeller, kKnife, 1000);
    Shelf::AddShelfItem(kSeller, kKnife, 1000);
    Enter(building);
    Play("wait 1.0");
    const Vec2 button = drive::findTarget(tap, 1).stageBox().center();
    engine::Director::instance().touchBegan(button);
    engine::Director::instance().touches().end(button);
    ASSERT_TRUE(drive::isOpen(screen));
    ASSERT_TRUE(UIEquipLabel::Self());
    EXPECT_TRUE((UIEquipLabel::Self()->*tab)->isHighlighted());
    int rows = 0;
    RunningScene()->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      const auto* shown = dynamic_cast<engine::LayoutRoot*>(&node);
      rows += shown && shown->className() == row;
      return true;
    });
    EXPECT_GT(rows, 0);
  }
}

// The warehouse's texts hang on the stock, not on the tap: the pointer resting on a shop's or the
// association's button has the warehouse made as it would open and its texts drawn between frames,
// so that the tap's first picture draws none of them but the gold and the diamonds of its coin
// bar, which fills itself as it enters (cutting the gold to what the vault holds); its own first
// picture drew 33 in the shop and 14 in the association.
TEST_F(Interiors, TheWarehousesTextsAreDrawnBeforeTheTapWhileThePointerRestsOnItsButton) {
  const struct {
    int building;
    const char* button;
    const char* room;
  } cases[] = {
      {BuildingId::kWeaponShop, "UIShopWeapon.OnSale", "UIShopWeapon"},
      {BuildingId::kAssociation, "UIAssociationl.OnHousebag", "UIAssociationl"},
  };
  data.worldBag = {{999101, 1}, {101, 3}, {201, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    Enter(c.building);
    Play("wait 1.0");
    EXPECT_LE(TextsDrawnByTheTapsFirstPicture(c.button, "UIHouseBag"), 2u);
    Play(fmt::format("tap UIHouseBag.OnBack\nwait 0.5\ntap {0}.OnBack\nwait 0.5\nexpect-no {0}",
                     c.room));
  }
}

// The shelves, the market and the warehouse hang on the goods, not on the tap: the pointer resting
// on their button has the screen made, listed and its texts drawn between frames, and the tap opens
// that one. Its first picture is the one that a screen made in the tap's frame shows, pixel for
// pixel, and draws no text but the gold and the diamonds of its coin bar, which fills itself as it
// enters; a first picture made in the tap's frame drew 17 on the shelves, 24 in the market and 33
// in the warehouse. A warehouse whose stock changed after it was made lists it again as it opens.
TEST_F(Interiors, TheShelvesAndTheMarketAreMadeBeforeTheTapWhileThePointerRestsOnTheirButton) {
  constexpr int kKnife = 999101;
  constexpr int kSeller = 9001;
  const struct {
    const char* button;
    const char* screen;
    std::function<const Node*()> madeAhead;
  } cases[] = {
      {"UIShopWeapon.OnShopSj", "UIShopSJ",
       [] {
         return dynamic_cast<ShopInterior&>(*Interior::At(Stage::WeaponShop)).ShelvesMadeAhead();
       }},
      {"UIShopWeapon.OnOldWeapon", "UIShopSell",
       [] {
         return dynamic_cast<ShopInterior&>(*Interior::At(Stage::WeaponShop)).MarketMadeAhead();
       }},
      {"UIShopWeapon.OnSale", "UIHouseBag",
       [] {
         return dynamic_cast<ShopInterior&>(*Interior::At(Stage::WeaponShop)).WarehouseMadeAhead();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    WindowPixels::Pixels shown[2];
    std::uint64_t texts[2] = {};
    for (const bool rested : {false, true}) {
      Start();
      data.worldBag = {{kKnife, 2}, {kKnife + 1, 1}, {101, 3}, {201, 3}};
      data.shelves.clear();
      for (int i = 0; i < 4; ++i) {
        Shelf::AddShelfItem(kTownSeller, kKnife + i, 1000 + 100 * i);
        Shelf::AddShelfItem(kSeller, kKnife + i, 900 + 100 * i);
      }
      Enter(BuildingId::kWeaponShop);
      Play("wait 1.0");
      WindowPixels window;
      ASSERT_TRUE(window.ready());
      const Vec2 place = RestOn(window, c.button, 1, rested);
      engine::Director& director = engine::Director::instance();
      const Node* ahead = c.madeAhead();
      EXPECT_EQ(ahead != nullptr, rested);
      PressAndRelease(window, place);
      if (rested) director.touches().unhover();
      ASSERT_TRUE(drive::isOpen(c.screen));
      auto* opened =
          Interior::At(Stage::WeaponShop)->childByTag<ScreenBase>(UIEquipLabel::kWeapons);
      ASSERT_TRUE(opened);
      if (rested) {
        EXPECT_EQ(opened, ahead) << "made again in the frame of the tap";
      }
      EXPECT_FALSE(c.madeAhead());
      const std::uint64_t before = engine::text::rasterised();
      shown[rested] = window.Shown();
      texts[rested] = engine::text::rasterised() - before;
      Play("wait 0.5");
    }
    EXPECT_GT(texts[false], 10u);
    EXPECT_LE(texts[true], 2u);
    EXPECT_EQ(WindowPixels::Differing(shown[false], shown[true]), 0);
  }

  // The stock changes between the pointer's arrival and the tap: the warehouse made ahead lists
  // the new piece as it opens, as one made in the tap's frame would.
  Start();
  data.worldBag = {{kKnife, 1}};
  Enter(BuildingId::kWeaponShop);
  Play("wait 1.0");
  const Vec2 place = drive::findTarget("UIShopWeapon.OnSale", 1).stageBox().center();
  engine::Director::instance().hover(place);
  Play("wait 0.3");
  auto& shop = dynamic_cast<ShopInterior&>(*Interior::At(Stage::WeaponShop));
  const UIHouseBag* ahead = shop.WarehouseMadeAhead();
  ASSERT_TRUE(ahead);
  data.worldBag[kKnife + 1] = 1;
  engine::Director::instance().touchBegan(place);
  engine::Director::instance().touches().end(place);
  engine::Director::instance().touches().unhover();
  ASSERT_TRUE(UIHouseBag::Self());
  EXPECT_EQ(UIHouseBag::Self(), ahead);
  ASSERT_TRUE(HouseBagTableViewLayer::Self());
  EXPECT_EQ(HouseBagTableViewLayer::Self()->IdAt(0), kKnife);
  EXPECT_NE(HouseBagTableViewLayer::Self()->IdAt(1), 0) << "the stock made ahead was listed";
}

// Made outside the scene, a screen made ahead would not hear of a change of language and would
// open in the old one: the shop lets go of each such as the language changes, and the tap makes
// one anew.
TEST_F(Interiors, TheScreensMadeAheadGoWithTheLanguage) {
  using Language = engine::Captions::Language;
  const auto shop = [] { return &dynamic_cast<ShopInterior&>(*Interior::At(Stage::WeaponShop)); };
  const struct {
    const char* button;
    std::function<const Node*()> madeAhead;
  } cases[] = {
      {"UIShopWeapon.OnShopSj", [&] { return shop()->ShelvesMadeAhead(); }},
      {"UIShopWeapon.OnOldWeapon", [&] { return shop()->MarketMadeAhead(); }},
      {"UIShopWeapon.OnSale", [&] { return shop()->WarehouseMadeAhead(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Start();
    Enter(BuildingId::kWeaponShop);
    Play("wait 1.0");
    WindowPixels window;
    ASSERT_TRUE(window.ready());
    RestOn(window, c.button, 1, true);
    ASSERT_TRUE(c.madeAhead());
    const Language before = engine::Captions::instance().language();
    engine::Captions::instance().setLanguage(Language::Simplified);
    EXPECT_FALSE(c.madeAhead());
    engine::Captions::instance().setLanguage(before);
    engine::Director::instance().touches().unhover();
  }
}
TEST_F(Interiors, TheLogShowsItsNewestHundredAndGivesWayToAList) {
  for (int i = 1; i <= 120; ++i) data.AddLog(MainTown::kChurch, fmt::format("entry {}.", i));
  Enter(MainTown::kChurch);
  Play(R"(tap UIChurch.OnBtn1
          wait 0.3
          expect-text entry 120.
          expect-no-text entry 100.
          wheel 700 300 -200
          wait 1
          expect-text entry 21.
          expect-no-text entry 20.
          tap UIChurch.OnBtn0
          expect UIChurchList
          expect-no UILog
          wait 0.4
          tap 100 300
          expect-no UIChurchList)");
}

// A list beside a room's buttons closes on a tap outside it and lets the same tap press what it
// landed on: the room's other button opens its own list at once, and the back arrow leaves.
TEST_F(Interiors, ATapBesideARoomsListPressesTheButtonItLandsOn) {
  const struct {
    int building;
    std::string room, list, opener, log;
  } rooms[] = {
      {MainTown::kChurch, "UIChurch", "UIChurchList", "OnBtn0", "OnBtn1"},
      {BuildingId::kHotel, "UIHotel", "UIHotelList", "OnHeroList", "OnLog"},
      {BuildingId::kPlaza, "UIPlaza", "UIPlazaList", "OnTeamList", "OnLog"},
  };
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.room);
    Enter(r.building);
    Play(fmt::format(R"(tap {0}.{2}
                        expect {1}
                        wait 0.4
                        tap {0}.{3}
                        expect UILog
                        expect-no {1}
                        wait 0.4
                        tap {0}.{2}
                        expect {1}
                        expect-no UILog
                        wait 0.4
                        tap {0}.OnBack
                        expect-no {0})",
                     r.room, r.list, r.opener, r.log));
  }
}

// An empty list shows its empty area and says nothing that it would not say with a row in it.
TEST_F(Interiors, AnEmptyListSaysNothingMore) {
  struct Case {
    int building;
    std::string opener;
    std::function<void(Hero&)> fill;
    std::function<Node*()> list;
    std::string title;
  };
  const std::vector<Case> cases = {
      {MainTown::kChurch, "UIChurch.OnBtn0", [](Hero& hero) { Kill(hero, 89); },
       [] { return UIChurchList::Self(); }, caption("church.list")},
      {MainTown::kChurch, "UIChurch.OnBtn1",
       [this](Hero&) { data.AddLog(MainTown::kChurch, "entry."); }, [] { return UILog::Self(); },
       caption("room.log")},
      {BuildingId::kHotel, "UIHotel.OnHeroList",
       [](Hero& hero) {
         hero.waitTime = 89;
         hero.GetFSM()->ChangeState(InHotel_AddFatigue::Instance());
       },
       [] { return UIHotelList::Self(); }, caption("hotel.list")},
      {BuildingId::kPlaza, "UIPlaza.OnTeamList",
       [](Hero& hero) {
         hero.leaderId = hero.ID();
         hero.ChangeLocation(location_type::Plaza);
       },
       [] { return UIPlazaList::Self(); }, caption("plaza.list")},
  };
  for (const Case& c : cases) {
    std::set<std::string> shown[2];
    for (const bool filled : {false, true}) {
      Start();
      Hero& hero = *KeepOnly(1).front();
      data.logs[MainTown::kChurch].clear();
      if (filled) c.fill(hero);
      Enter(c.building);
      Play("tap " + c.opener + "\nwait 0.3");
      shown[filled] = ShownTexts(c.list());
    }
    for (const std::string& text : shown[0]) {
      EXPECT_TRUE(shown[1].contains(text)) << c.opener << ": " << text;
    }
    // Beside its rows a list says its title, the hotel how many rooms are taken, and the square
    // what fills the panel of the adventurer picked.
    std::set<std::string> besideRows;
    std::ranges::set_difference(shown[1], ShownTexts(c.list()->find<Node>("mContainer")),
                                std::inserter(besideRows, besideRows.end()));
    for (const std::string& text : besideRows) {
      EXPECT_TRUE(text == c.title || text == caption("hotel.rooms") ||
                  text == caption("plaza.pick") || text.find('/') != std::string::npos)
          << c.opener << ": " << text;
    }
  }
}

// The revival list has nothing over its rows, so they begin under its title as the log's do: no
// band is left empty where the hotel's list counts its rooms.
TEST_F(Interiors, TheRevivalListsRowsBeginUnderItsTitleAsTheLogsDo) {
  Enter(MainTown::kChurch);
  Play("tap UIChurch.OnBtn0\nexpect UIChurchList");
  const Rect revival = UIChurchList::Self()->find<Node>("mContainer")->stageBox();
  Play("tap UIChurchList.OnBack\ntap UIChurch.OnBtn1\nexpect UILog");
  const Rect log = UILog::Self()->find<Node>("mContainer")->stageBox();
  EXPECT_EQ(revival.top(), log.top());
  EXPECT_EQ(revival.bottom(), log.bottom());
}

TEST_F(Interiors, RevivingCostsDiamondsAndIsRefusedWithoutThem) {
  const std::vector<Hero*> heroes = KeepOnly(2);
  Kill(*heroes[0], 89);
  Kill(*heroes[1], 5);
  SetDiamonds(2);
  Enter(MainTown::kChurch);
  Play("tap UIChurch.OnBtn0\nwait 0.3");
  EXPECT_EQ(RowsOf(UIChurchList::Self()), 1);

  Play("tap UIChurchListItem.OnRevive\nexpect-text " +
       Helper::TextFromCode(TextCode::LackDiamonds));
  EXPECT_EQ(data.diamonds, 2);
  EXPECT_GT(heroes[0]->churchTime, 80);

  SetDiamonds(10);
  Play("wait 3\ntap UIChurchListItem.OnRevive\nexpect-no UIChurchListItem");
  EXPECT_EQ(data.diamonds, 7);
}

TEST_F(Interiors, TheReviveListOutlastsOddWaitsAndThoseWhoLeave) {
  const std::vector<Hero*> heroes = KeepOnly(3);
  heroes[0]->bonuses[HeroBonus::kChurchTime] = -150;
  Kill(*heroes[0], 60);
  Kill(*heroes[1], 7);
  Kill(*heroes[2], 60);
  Enter(MainTown::kChurch);
  Play("tap UIChurch.OnBtn0\nwait 0.3");
  EXPECT_EQ(RowsOf(UIChurchList::Self()), 3);

  const int diamonds = data.diamonds;
  registry.RemoveEntity(heroes[2], false);
  Play("tap UIChurchListItem.OnRevive 3\nwait 9");
  EXPECT_EQ(data.diamonds, diamonds);
  EXPECT_EQ(RowsOf(UIChurchList::Self()), 1);
}

TEST_F(Interiors, WakingAGuestFreesItsRoom) {
  Hero& guest = *KeepOnly(1).front();
  guest.waitTime = 89;
  guest.GetFSM()->ChangeState(InHotel_AddFatigue::Instance());
  data.hotelGuests = {guest.ID()};
  SetDiamonds(10);
  Enter(BuildingId::kHotel);
  Play(fmt::format(R"(tap UIHotel.OnHeroList
                      wait 0.3
                      expect-text 1/{0}
                      tap UIHotelListItem.OnRest
                      expect-text 0/{0}
                      expect-no UIHotelListItem)",
                   HotelRooms()));
  EXPECT_EQ(data.diamonds, 7);
}

// A paid row goes at once and the next slides up in its place: the second touch of a quick double
// tap must not pay for that one too, while a tap that comes later does, and so does a quick one on
// a row that stayed where it was.
TEST_F(Interiors, ADoubleTapOnARowPaysForOneAdventurer) {
  struct Case {
    int building;
    std::string opener;
    Node* (*list)();
    void (*wait)(Hero&);
    float Hero::*timer;
  };
  const Case cases[] = {
      {MainTown::kChurch, "UIChurch.OnBtn0", []() -> Node* { return UIChurchList::Self(); },
       [](Hero& hero) { Kill(hero, 60); }, &Hero::churchTime},
      {BuildingId::kHotel, "UIHotel.OnHeroList", []() -> Node* { return UIHotelList::Self(); },
       [](Hero& hero) {
         hero.waitTime = 60;
         hero.GetFSM()->ChangeState(InHotel_AddFatigue::Instance());
       },
       &Hero::waitTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    Start();
    const std::vector<Hero*> heroes = KeepOnly(4);
    for (Hero* hero : heroes) c.wait(*hero);
    SetDiamonds(20);
    Enter(c.building);
    Play("tap " + c.opener + "\nwait 0.3");
    const auto at = [&](int row) {
      const Node* cell = c.list()->find<TableView>("mContainer")->cellAt(row);
      const engine::Vec2 spot = cell->find<Node>("mBtn")->stageBox().center();
      return fmt::format("tap {} {}\n", spot.x, spot.y);
    };
    const std::string first = at(0);
    const std::string second = at(1);
    const auto waiting = [&] {
      std::vector<bool> still;
      for (const Hero* hero : heroes) still.push_back(hero->*c.timer > 0);
      return still;
    };

    // Each of the driver's taps lets a fifth of a second pass after the finger lifts: two in a row
    // are a quick double tap, and with 0.3 s between them the second comes half a second after.
    Play(first + first);
    EXPECT_EQ(data.diamonds, 18);
    EXPECT_THAT(waiting(), ::testing::ElementsAre(false, true, true, true));

    Play("wait 0.3\n" + first);
    EXPECT_EQ(data.diamonds, 16);
    EXPECT_THAT(waiting(), ::testing::ElementsAre(false, false, true, true));

    // The second row is paid for; the first, which did not move, may be paid for at once.
    Play("wait 0.3\n" + second + first);
    EXPECT_EQ(data.diamonds, 12);
    EXPECT_THAT(waiting(), ::testing::ElementsAre(false, false, false, false));
  }
}

TEST_F(Interiors, TheHotelShowsTheRestOfAGuestFollowedInFromTheirMeal) {
  Hero& hero = *KeepOnly(1).front();
  // At its meal, whatever the town had it doing.
  hero.GetFSM()->ChangeState(InHotel_AddFood::Instance());
  Enter(BuildingId::kHotel);
  Follow(hero);
  Play("wait 1.5");
  hero.waitTime = 89;
  hero.ChangeLocation(location_type::HotelResting);
  Play("wait 1.1\nexpect-text 00:01:2");
}

TEST_F(Interiors, GatheringTeamsComeFirstAndAMemberCanBeFollowed) {
  const std::vector<Hero*> heroes = KeepOnly(3);
  for (Hero* hero : heroes) hero->leaderId = hero->ID();
  heroes[0]->ChangeLocation(location_type::Plaza);
  heroes[2]->ChangeLocation(location_type::Plaza);
  Enter(BuildingId::kPlaza);
  Play("tap UIPlaza.OnTeamList\nwait 0.3");
  // The panel of the one picked says what fills it, till one is.
  const std::string hint = caption("plaza.pick");
  Play("expect-text " + hint);
  for (int row = 1; const Hero* leader : {heroes[2], heroes[0], heroes[1]}) {
    Play(fmt::format("tap UIPlazaListItem.OnInfo {}", row++));
    EXPECT_EQ(UIPlazaList::Self()->find<Label>("mName")->text(), leader->GetName());
    Play("expect-no-text " + hint);
  }
  Play("tap UIPlazaList.OnTrace\nexpect-no UIPlazaList");
  EXPECT_EQ(FollowedHero(), heroes[1]);
}

TEST_F(Interiors, ARecallThatTheTownCannotPayForSaysSo) {
  Start({.town = drive::Driver::Town::Late});
  Hero* leader = nullptr;
  for (const auto& [id, hero] : registry.Entities()) {
    if (hero->IsLeader() && hero->mission > 0 && IsOutOfTown(hero->Location())) leader = hero.get();
  }
  ASSERT_TRUE(leader);
  Enter(BuildingId::kPlaza);
  Play("tap UIPlaza.OnTeamList\nwait 0.3");
  UIPlazaList::Self()->UpdateInfo(leader);
  data.AddCoin(-data.gold);
  Play("tap UIPlazaList.OnDelTeam\nexpect-text " + Helper::TextFromCode(TextCode::RecallLacksGold));
  EXPECT_TRUE(IsOutOfTown(leader->Location()));

  data.AddCoin(1'000'000);
  Play("tap UIPlazaList.OnDelTeam\nexpect-no UIPlaza");
  EXPECT_FALSE(IsOutOfTown(leader->Location()));
}

TEST_F(Interiors, TheViewGoesFromPlaceToPlaceWithTheFollowedAdventurer) {
  Hero& hero = *KeepOnly(1).front();
  Kill(hero, 4);
  Follow(hero);
  Play("expect UIChurch\nexpect-text 00:00:04\nuntil UIRoad\nexpect-no UIChurch\nuntil-no UIRoad");

  const std::optional<Stage> stage = InteriorAt(hero.Location());
  ASSERT_TRUE(stage && Interior::At(*stage));
  const Interior& interior = *Interior::At(*stage);
  EXPECT_FALSE(interior.mBtn0->isShown());
  Node* figure = interior.Walkers()->childByTag(hero.ID());
  ASSERT_TRUE(figure);
  Play("wait 5");
  EXPECT_NEAR(figure->position().x, hero.GetPostion().x, 20);
  const Label* name = figure->childByTag<Label>(MyArmature::kNameTag);
  EXPECT_THAT(name->text(), ::testing::HasSubstr(hero.GetName()));
  EXPECT_GT(name->scaleX() * figure->scaleX(), 0) << "the name is mirrored";
  EXPECT_FALSE(MainTown::Self()->mHeroContainer->childByTag(hero.ID())->isVisible());
  Play("until UIRoad");
}

// A room follows the followed adventurer's figure from the first leg that it walks there, not
// while it is only set down, and goes on following it in a room the player opened after the
// following ends.
TEST_F(Interiors, TheRoomKeepsTheFigureInViewThatSetOffFollowed) {
  Hero& guest = *KeepOnly(1).front();
  guest.waitTime = 89;
  guest.GetFSM()->ChangeState(InHotel_AddFatigue::Instance());
  data.hotelGuests = {guest.ID()};
  Enter(BuildingId::kHotel);
  const Node* hotel = Interior::At(Stage::Hotel)->find("mBg");
  const Vec2 laid = hotel->position();
  const float rightmost = engine::kStageSize.width - hotel->size().width;
  ASSERT_EQ(laid.x, rightmost);
  const auto walk = [&](float from, float to) {
    guest.MovingTo({from, 200}, {to, 200}, {-1, -1}, 80, 0);
    driver->frame();
  };

  Follow(guest);
  walk(700, 700);
  EXPECT_EQ(hotel->position(), laid) << "a figure only set down";
  walk(1000, 1100);
  EXPECT_NEAR(hotel->position().x, std::max(640 - 1000.f, rightmost), 2);

  Play("tap UITracing.OnEndTracing\nexpect-no UITracing");
  ASSERT_TRUE(Interior::At(Stage::Hotel));
  walk(700, 800);
  EXPECT_NEAR(hotel->position().x, -60, 2);
}

TEST_F(Interiors, TheRoadLaysItsStripsAheadAtTwoMarksAndNeverBack) {
  Hero& hero = *KeepOnly(1).front();
  Kill(hero, 1);
  Follow(hero);
  // The road follows the figure from its first leg there; held still, it is moved by hand below.
  Play("until UIRoad\nwait 0.3");
  Node* figure = UIRoad::Self()->Walkers()->childByTag(hero.ID());
  ASSERT_TRUE(figure);
  figure->stopAllActions();
  const Node* road = UIRoad::Self()->find("mBg");
  const auto stripsAt = [road] {
    std::vector<float> places;
    for (int i = 0; i < 4; ++i) places.push_back(road->find(fmt::format("mBg{}", i))->position().x);
    return places;
  };
  using Places = std::vector<float>;
  const Places near{0, 1024, 2048, 3072};
  const Places two{4095, 5119, 2048, 3072};
  const Places far{4095, 5119, 6143, 7164};
  // The view keeps the figure in the middle, so the road has gone 640 points less far.
  const std::pair<float, Places> cases[] = {
      {2048, near}, {2049, two}, {4093, two}, {4094, far}, {1000, far}};
  for (const auto& [along, places] : cases) {
    figure->setX(along + 640);
    driver->frame();
    ASSERT_EQ(road->position().x, -along);
    EXPECT_EQ(stripsAt(), places) << "at " << along;
  }
}

// With nobody followed, the road still comes down behind the curtain, where a building does not;
// and the road is moved by its walker alone, never by a finger.
TEST_F(Interiors, TheRoadIsCurtainedForEveryoneAndCannotBeDragged) {
  ASSERT_FALSE(FollowedHero());
  for (const auto& [stage, curtained] :
       {std::pair{Stage::Association, false}, {Stage::Road, true}}) {
    UIBattleLoading::CloseIfOpen();
    TownView::Instance().OpenInterior(stage, -1);
    ASSERT_TRUE(Interior::At(stage));
    EXPECT_EQ(UIBattleLoading::Self() != nullptr, curtained) << static_cast<int>(stage);
  }
  UIBattleLoading::CloseIfOpen();
  const Node* road = UIRoad::Self()->find("mBg");
  const Vec2 laid = road->position();
  Play("drag 1000 300 200 300");
  EXPECT_EQ(road->position(), laid);
}

// In the winter skin the plaza and the road fill with snow, as thick as its layer asks; in the
// town's usual look they have none.
TEST_F(Interiors, SnowFillsThePlazaAndTheRoadInWinterAlone) {
  data.SetSkinData(0b11);
  for (const auto& [skin, snows] : {std::pair{Skins::kWinter, true}, {0, false}}) {
    data.currentSkin = skin;
    for (const Stage stage : {Stage::Plaza, Stage::Road}) {
      TownView::Instance().OpenInterior(stage, -1);
      Play("wait 8");
      const auto* snow = Interior::At(stage)->find<engine::Particles>("mSys");
      const std::string where = fmt::format("stage {} skin {}", static_cast<int>(stage), skin);
      ASSERT_EQ(snow != nullptr, snows) << where;
      // Kept at its count, the snow stays a little under it as the oldest flakes melt.
      if (snow) {
        EXPECT_GT(snow->liveCount(), 1800u) << where;
      }
      Interior::At(stage)->removeFromParent();
      Play("wait 0.1");
    }
  }
}

// A figure that is only set down gets no name. One that walks is named in its quality's colour,
// and the name is scaled with the figure by the room's depth.
TEST_F(Interiors, AWalkingFigureIsNamedInItsQualityColour) {
  Hero& hero = *KeepOnly(1).front();
  hero.quality = 3;
  ASSERT_NE(Hero::QualityColor(hero.quality), Color{});
  hero.ChangeLocation(location_type::Plaza);
  hero.MovingTo({300, 200}, {300, 200}, {-1, -1}, 80, 0);
  MainTown::Self()->OpenBuilding(BuildingId::kPlaza, Event::UpInside);
  Node* figure = Interior::At(Stage::Plaza)->Walkers()->childByTag(hero.ID());
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->childByTag(MyArmature::kNameTag));

  hero.MovingTo({300, 200}, {600, 200}, {-1, -1}, 80, 0);
  driver->frame();
  const auto* name = figure->childByTag<Label>(MyArmature::kNameTag);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->textColor(), Hero::QualityColor(hero.quality));
  EXPECT_LT(figure->scaleY(), 1.f);
  EXPECT_FLOAT_EQ(name->scaleY(), 1.f) << "the name is kept out of the depth scale";
  EXPECT_FLOAT_EQ(name->scaleX(), figure->scaleX());
}

TEST_F(Interiors, ThePlazasLastSaveKeepsTheFollowedTeamTogether) {
  const std::vector<Hero*> team = KeepOnly(5);
  for (Hero* hero : team) {
    hero->level = 10;
    hero->classId = HeroClass::kAdventurer;
    hero->GetFSM()->ChangeState(InPlaza::Instance());
  }
  Follow(*team.back());
  Play("until UIRoad");

  LoadSlot();
  ASSERT_EQ(registry.GetTeamMembers(2).size(), 5u);
  for (const Hero* hero : registry.GetTeamMembers(2))
    EXPECT_EQ(hero->Location(), location_type::Plaza);
}

TEST_F(Interiors, TheMapShowsExactlyThoseWhoAreInTheStreet) {
  Start({.town = drive::Driver::Town::Late});
  int walkersSeen = 0;
  int emojisSeen = 0;
  for (int look = 0; look < 8; ++look) {
    if (look > 0) Play("wait 10");
    for (const auto& [id, hero] : registry.Entities()) {
      Node* figure = MainTown::Self()->mHeroContainer->childByTag(id);
      const bool shown = figure && figure->isVisible();
      if (hero->GetFSM()->isInState(ReturnWalk::Instance())) continue;
      // One that has gone into the armour shop may still be seen on the footpath to its door.
      const bool goingIn = shown && figure->hasAction(MainTown::kIntoDoorAction);
      EXPECT_EQ(shown && !goingIn, hero->Location() == location_type::Street)
          << "adventurer " << id << " at " << hero->PositionText();
      walkersSeen += shown;
      emojisSeen += shown && figure->childByTag(MyArmature::kEmojiTag);
    }
  }
  EXPECT_GT(walkersSeen, 0);
  EXPECT_GT(emojisSeen, 0);
}

// An emoji whose picture is missing leaves nothing on the figure, so the next one can still show.
TEST_F(Interiors, AnEmojiWithoutAPictureLeavesNoHolder) {
  Hero& hero = *KeepOnly(1).front();
  hero.ChangeLocation(location_type::Street);
  hero.MovingTo({0, 0}, {100, 0}, {-1, -1}, 60, 0);
  Node* figure = MainTown::Self()->mHeroContainer->childByTag(hero.ID());
  ASSERT_TRUE(figure);
  for (const auto& [emojiId, shown] : {std::pair{9999, false}, {1, true}}) {
    TownView::Instance().ShowEmoji(hero.ID(), emojiId, {.delay = 0, .seconds = 5});
    EXPECT_EQ(figure->childByTag(MyArmature::kEmojiTag) != nullptr, shown) << emojiId;
  }
  EXPECT_THAT(driver->takeAssetFaults(), ::testing::ElementsAre("missing picture emoji9999.png"));
}

TEST_F(Interiors, AChangeOfClassChangesTheFigureOnTheMap) {
  Hero& hero = *KeepOnly(1).front();
  for (const int classId : {HeroClass::kAdventurer, HeroClass::kMage}) {
    hero.classId = classId;
    hero.ChangeLocation(location_type::Street);
    hero.MovingTo({0, 0}, {100, 0}, {}, 60, 0);
  }
  Node* figure = MainTown::Self()->mHeroContainer->childByTag(hero.ID());
  EXPECT_EQ(figure->name(), hero.GetAniFileName());
}

}  // namespace

// Recall closes the square at the first touch of a quick double tap, and the bottom menu's Hotel
// lies under the button: the second touch must open nothing, while a later one does. An
// expedition closes it at the question's Yes.
TEST_F(Interiors, ADoubleTapOnRecallOpensNothingBeneathTheSquare) {
  Start({.town = drive::Driver::Town::Late});
  Hero* onMission = nullptr;
  for (const auto& [id, hero] : registry.Entities()) {
    if (hero->IsLeader() && hero->mission > 0 && IsOutOfTown(hero->Location()))
      onMission = hero.get();
  }
  ASSERT_TRUE(onMission);
  for (const bool expedition : {false, true}) {
    Hero* leader = onMission;
    if (expedition) {
      leader = &ManFirstTeam(2);
      Dispatch::OnExpedition(0, -11, kStartTime + 600);
    }
    const std::size_t screens = RunningScene()->children().size();
    Enter(BuildingId::kPlaza);
    Play("tap UIPlaza.OnTeamList\nwait 0.3");
    UIPlazaList::Self()->UpdateInfo(leader);
    Vec2 at = UIPlazaList::Self()->find("mDelTeam")->stageBox().center();
    if (expedition) {
      Play(fmt::format("tap {} {}", at.x, at.y));
      at = FindControl(RunningScene(), "OnYes")->stageBox().center();
    }
    const std::string tap = fmt::format("tap {} {}\n", at.x, at.y);
    Play(tap + tap + "expect-no UIPlaza");
    EXPECT_FALSE(IsOutOfTown(leader->Location())) << expedition;
    EXPECT_EQ(RunningScene()->children().size(), screens) << expedition;
    if (!expedition) Play("wait 0.4\n" + tap + "expect UIHotel\ntap UIHotel.OnBack\nwait 0.4");
  }
}

// The room made as the pointer rests on its door, or on its slot of the bar, is the one the tap
// opens, and it opens as one made at the tap does, though coins were spent and the building grew
// between: the same picture, pixel for pixel, the same texts, the same lines written, and the
// names of those inside only over their figures.
TEST_F(Interiors, TheRoomMadeAheadIsTheOneOpenedAndShowsTheTownAsAtTheTap) {
  const struct {
    const char* door;
    int nth;
    const char* room;
    int building;
    std::function<Node*()> open;
  } cases[] = {
      {"UITownBottomMenuNew.OnClick", 5, "UIShopWeapon", BuildingId::kWeaponShop,
       [] { return UIShopWeapon::Self(); }},
      {"MainTown.OnBtn03", 1, "UIPlaza", BuildingId::kPlaza, [] { return UIPlaza::Self(); }},
      {"UITownBottomMenuNew.OnClick", 2, "UIAssociationl", BuildingId::kAssociation,
       [] { return UIAssociationl::Self(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    OpenedScreen read[2];
    for (const bool rested : {false, true}) {
      Start();
      // The figures' looks drawn at random are drawn in another order when the room was made
      // ahead; with every draw alike, what differs is the room's.
      engine::Random::display().setSource([] { return 0.5; });
      Play("wait 1.0");
      WindowPixels window;
      ASSERT_TRUE(window.ready());
      const Vec2 place = RestOn(window, c.door, c.nth, rested);
      const Node* ahead = MainTown::Self()->RoomMadeAhead();
      EXPECT_EQ(ahead != nullptr, rested);
      data.gold -= 100;
      data.buildings[c.building].level += 1;
      // Every label: names laid ahead for their texts and left in the room would be hidden ones.
      read[rested] = TapAndRead(window, place, rested, ahead, c.open, false);
      EXPECT_TRUE(drive::isOpen(c.room));
      Play(fmt::format("wait 0.5\ntap {0}.OnBack\nwait 0.5\nexpect-no {0}", c.room));
    }
    ExpectAlike(read[false], read[true]);
  }
  engine::Random::display().setSource(nullptr);
}

// A room's texts hang on the town, not on the tap: the pointer resting on a building's door, or on
// its slot of the bar, has the room made as it would open, with the names of those inside, and its
// texts drawn between frames. Its own first picture drew every one: 16 in the weapon shop, 11 in
// the square (8 of them names) and 14 in the association.
TEST_F(Interiors, ARoomsTextsAreDrawnBeforeTheTapWhileThePointerRestsOnItsDoor) {
  const struct {
    const char* door;
    int nth;
    const char* room;
  } cases[] = {
      {"UITownBottomMenuNew.OnClick", 5, "UIShopWeapon"},
      {"MainTown.OnBtn03", 1, "UIPlaza"},
      {"UITownBottomMenuNew.OnClick", 2, "UIAssociationl"},
  };
  Play("wait 1.0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(TextsDrawnByTheTapsFirstPicture(c.door, c.room, c.nth), 0u);
    Play(fmt::format("wait 0.5\ntap {0}.OnBack\nwait 0.5\nexpect-no {0}", c.room));
  }
}

// A room's list and log read the screen their button opens from when the pointer comes over the
// button, as the town's doors have their rooms: the square's list of teams held its first frame
// back for its window's pictures.
TEST_F(Interiors, ARoomsListAndLogAreReadAheadAsThePointerComesOverTheirButtons) {
  const struct {
    const char* room;
    const char* handler;
    const char* layout;
  } cases[] = {
      {"Plaza.ccbi", "OnTeamList", "UIPlazaList.ccbi"}, {"Plaza.ccbi", "OnLog", "UILog.ccbi"},
      {"Hotel.ccbi", "OnHeroList", "UIHotelList.ccbi"}, {"Hotel.ccbi", "OnLog", "UILog.ccbi"},
      {"Church.ccbi", "OnBtn0", "UIChurchList.ccbi"},   {"Church.ccbi", "OnBtn1", "UILog.ccbi"},
      {"Associationl.ccbi", "OnLog", "UILog.ccbi"},
  };
  const engine::TextureCache& cache = engine::TextureCache::instance();
  auto& director = engine::Director::instance();
  engine::LayoutLibrary& layouts = engine::LayoutLibrary::instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.handler);
    const std::map<std::string, std::string> doors = OpensOf("MainTown.ccbi");
    const auto door = std::ranges::find(doors, std::string(c.room),
                                        &std::pair<const std::string, std::string>::second);
    ASSERT_NE(door, doors.end());
    Start();
    Play("wait 1.0");
    MainTown* map = MainTown::Self();
    Button* entrance = nullptr;
    map->walk([&](Node& node) {
      auto* button = dynamic_cast<Button*>(&node);
      if (button && button->owner() == map && button->handlerName() == door->first) {
        entrance = button;
      }
      return true;
    });
    ASSERT_TRUE(entrance);
    entrance->send(Event::UpInside);
    Play("wait 0.5");
    const std::string room = layouts.layout(c.room)->name;
    ASSERT_TRUE(drive::isOpen(room));
    const std::vector<std::string> pictures = engine::layoutPictures(c.layout);
    const auto unknown = [&] {
      return std::ranges::count_if(pictures,
                                   [&](const std::string& name) { return !cache.find(name); });
    };
    ASSERT_GT(unknown(), 0) << "nothing left for the pointer to read";
    const std::string target = room + "." + c.handler;
    director.hover(drive::findTarget(target, 1).stageBox().center());
    EXPECT_EQ(unknown(), 0);
    director.touches().unhover();
    Play("tap " + target + "\nwait 0.3");
    EXPECT_TRUE(drive::isOpen(layouts.layout(c.layout)->name)) << "not the screen it opens";
  }
}
