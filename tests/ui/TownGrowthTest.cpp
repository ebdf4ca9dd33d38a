/*
 * Plays the growth of the town on screen: upgrading buildings, promoting the town's class,
 * changing its skin and raising its keepers. The tests write the saved state directly through
 * data, open a screen with scripted taps, then compare gold, diamonds, levels and log entries with
 * what the rules should give. Screens show the state they last read, so a change to data often
 * needs the list reloaded before the cards follow. Time is moved by the script's skip or by
 * starting again at a later hour, which is how constructions of many minutes end within a test.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include "Classes/Actions/Construction.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/UI/Building/UIBuilding.h"
#include "Classes/UI/Building/UIBuildingItem.h"
#include "Classes/UI/NpcBuffer/UINpcEffect.h"
#include "Classes/UI/Scene/UISceneBuild08.h"
#include "Classes/UI/TownClass/UITownClass.h"
#include "Classes/UI/TownSkin/UITownSkin.h"
#include "Classes/UI/TownSkin/UITownSkinItem2.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

using ::testing::ElementsAre, ::testing::IsEmpty;

// The town earns a little from its adventurers while a test plays.
constexpr int kEverydayExp = 50;

// The helpers that look up cards go through UIBuildingItem::Self(), so they need the construction
// list open with at least one card on it.
class TownGrowth : public UiTest {
 protected:
  // With nothing on the shelves nobody buys, so the gold moves only by what the tests do.
  void SetUp() override {
    Start();
    data.shelves.clear();
  }

  // Opens the construction list with the town hall, at that level, as its first card.
  void OpenListWithHallAt(int level) {
    // The whole record is replaced, so any construction under way at the hall is forgotten as
    // well.
    data.buildings[BuildingId::kTownHall] = {.level = level};
    // There must be a next level, so this cannot be called with the hall at its top.
    const buildingConfig& next = *Construction::NextLevel(BuildingId::kTownHall);
    // Raised where needed but never lowered, since other buildings may rely on the level the town
    // already has.
    data.worldLevel = std::max(data.worldLevel, next.needWorldLevel);
    for (const auto [id, count] : next.Materials()) {
      // Exactly what the upgrade takes. Entries without a positive id are empty places in the
      // table row.
      if (id > 0) data.worldBag[id] = count;
    }
    Play("tap UITown.OnBuilding\nwait 0.3");
    // Set after the wait, so that what the town earned meanwhile is overwritten and paying leaves
    // exactly 0. The reload that follows lets the cards see that the hall can now be afforded.
    data.gold = next.gold;
    Play("tap UIBuilding.OnShowAll");
  }

  // The ids of the buildings in the order in which their cards stand, as a card's tag is its
  // building's id.
  static std::vector<int> Cards() {
    std::vector<int> buildings;
    for (Node* card : UIBuildingItem::Self()->parent()->children())
      buildings.push_back(card->tag());
    return buildings;
  }

  int HallLevel() const { return data.GetBuildingLev(BuildingId::kTownHall); }

  // Looked up anew at each call, because a reload of the list may replace the cards.
  static UIBuildingItem* HallCard() {
    return UIBuildingItem::Self()->parent()->childByTag<UIBuildingItem>(BuildingId::kTownHall);
  }
};

TEST_F(TownGrowth, AnUpgradeIsPaidForAndRushedToExactlyOneLevel) {
  OpenListWithHallAt(1);
  EXPECT_EQ(Cards().size(), 8u);
  const int exp = data.worldExp;
  // The first tap pays and starts the work. The same button then offers to rush it, so the second
  // tap opens a question instead of paying again.
  Play("tap UIBuildingItem.OnBuilding");
  EXPECT_EQ(data.gold, 0);

  // Too little for the rush: the refusal must keep the question open and the level unchanged, so
  // that the player can still say Yes later.
  data.diamonds = 1;
  Play(
      "tap UIBuildingItem.OnBuilding\nwait 0.3\ntap UIConfirmDlg.OnYes\n"
      "expect-text Lack of diamonds\nexpect UIConfirmDlg");
  EXPECT_EQ(HallLevel(), 1);

  // 1127 s left, at two diamonds a minute.
  EXPECT_EQ(Construction::SecondsLeft(BuildingId::kTownHall), 1127);
  // A begun minute counts in full: 1127 / 60 is 18.8, so 19 minutes cost 38 diamonds, and 43 - 38
  // leaves 5.
  data.diamonds = 5 + 38;
  Play("tap UIConfirmDlg.OnYes\nexpect-no UIConfirmDlg\nwait 2");
  EXPECT_EQ(data.diamonds, 5);
  EXPECT_EQ(HallLevel(), 2);
  EXPECT_NEAR(data.worldExp, exp + 800, kEverydayExp);
  // The higher hall opens four more buildings to the list.
  EXPECT_EQ(Cards().size(), 12u);
}

TEST_F(TownGrowth, TheTownHallWaitsForTheWorldLevel) {
  data.buildings[BuildingId::kTownHall] = {.level = 1};
  data.worldLevel = 9;
  // More than the price, so that the world level is the one thing in the way.
  data.gold = 25'000;
  Play("tap UITown.OnBuilding\nwait 0.3\ntap UIBuilding.OnShowAll\nexpect-text World Lv 10");
  // A function and not a stored pointer, since the reload below may put another card in place of
  // this one.
  const auto hallButton = [] { return HallCard()->mBuilding; };
  EXPECT_TRUE(hallButton()->isVisible());
  EXPECT_FALSE(hallButton()->isEnabled());

  data.worldLevel = 10;
  Play("tap UIBuilding.OnShowAll\nexpect-no-text World Lv 10\ntap UIBuildingItem.OnBuilding 1");
  const buildingConfig& level2 = buildingConfigMgr::Instance().Get(BuildingId::kTownHall, 2);
  EXPECT_EQ(level2.gold, 10'000);
  EXPECT_EQ(data.gold, 15'000);
  // The clock runs on while the script plays, hence the two seconds of tolerance.
  EXPECT_NEAR(Construction::SecondsLeft(BuildingId::kTownHall), Construction::Duration(level2), 2);
  // While the work runs the button stays usable, now for rushing.
  EXPECT_TRUE(hallButton()->isEnabled());
}

TEST_F(TownGrowth, AtItsTopLevelACardShowsItsMarkOverADisabledButton) {
  // Level 8 is the hall's last, so there is nothing left to pay for and the button must refuse
  // taps without vanishing.
  data.buildings[BuildingId::kTownHall] = {.level = 8};
  Play("tap UITown.OnBuilding\nwait 0.3");
  EXPECT_TRUE(HallCard()->find("mHighest")->isVisible());
  EXPECT_TRUE(HallCard()->mBuilding->isVisible());
  EXPECT_FALSE(HallCard()->mBuilding->isEnabled());
}

TEST_F(TownGrowth, RushingAConstructionThatHasJustEndedCostsNothing) {
  OpenListWithHallAt(1);
  Play("tap UIBuildingItem.OnBuilding\ntap UIBuildingItem.OnBuilding\nwait 0.3");
  const int diamonds = data.diamonds;
  // The question is already open when the time jumps. 1300 s is more than the work needs, so by
  // the time Yes is tapped there is nothing to rush and no diamond may be taken.
  Play("skip 1300\ntap UIConfirmDlg.OnYes\nwait 2");
  EXPECT_EQ(HallLevel(), 2);
  EXPECT_EQ(data.diamonds, diamonds);
  EXPECT_FALSE(Construction::IsRunning(BuildingId::kTownHall));
}

TEST_F(TownGrowth, AConstructionThatLostItsFinishTimeEndsOnceInTheTown) {
  // As a damaged save may leave it.
  data.buildings[BuildingId::kTownHall] = {.level = 2, .state = buildingInfo::kUnderConstruction};
  Play("wait 4");
  // The whole record is compared, so the state must be back to its default as well as the level
  // raised.
  EXPECT_EQ(data.buildings[BuildingId::kTownHall], buildingInfo{.level = 3});
  // The entry carries the new level and its experience, and a construction ended twice would log
  // it twice.
  EXPECT_THAT(data.logs[LogIndex::kTown], ::testing::Contains("36|3|b1|1000").Times(1));
}

TEST_F(TownGrowth, ReloadingTheListAsAConstructionEndsStillPaysAllItsExperience) {
  OpenListWithHallAt(5);
  const int exp = data.worldExp;
  HallCard()->BuildOrRush(UIBuildingItem::Rushing::kAskFirst);
  // The reload follows the jump in time without a wait, so the work ends just as the cards are
  // being replaced. The experience must not be lost with the old card.
  Play("skip 300000\ntap UIBuilding.OnShowAll\nwait 3");
  EXPECT_EQ(HallLevel(), 6);
  EXPECT_NEAR(data.worldExp, exp + 46400, kEverydayExp);
}

TEST_F(TownGrowth, AConstructionLeftOffTheReadyCardsStillEndsWhileTheListIsOpen) {
  OpenListWithHallAt(1);
  Play("tap UIBuildingItem.OnBuilding");
  // Without diamonds the hall cannot be rushed, so its card is not among the ready ones.
  data.diamonds = 0;
  Play("tap UIBuilding.OnKjz");
  // Makes sure that no card of the hall is there to notice the end of its work; otherwise the test
  // would pass for the wrong reason.
  ASSERT_EQ(UIBuilding::ItemOnScreen(BuildingId::kTownHall), nullptr);
  Play("skip 30000\nwait 2\nexpect UIBuilding");
  EXPECT_EQ(HallLevel(), 2);
  EXPECT_THAT(data.logs[LogIndex::kTown], ::testing::Contains("36|2|b1|800").Times(1));
}

TEST_F(TownGrowth, CardsComeInOrderOfWhatCanBeDoneAndRefusalsSayWhy) {
  // Without these two the list has buildings that are still to be built, besides those to upgrade.
  data.buildings.erase(BuildingId::kArmourShop);
  data.buildings.erase(BuildingId::kWorkshop);
  OpenListWithHallAt(1);
  data.gold = 0;
  Play("tap UIBuilding.OnShowAll\ntap UIBuildingItem.OnBuilding\nexpect-text Gold is not enough");
  // Nothing to act on leaves the strip empty, and the list says no more than its tabs.
  Play("tap UIBuilding.OnKjz\nexpect-no UIBuildingItem");
  EXPECT_THAT(ShownTexts(UIBuilding::Self()),
              ::testing::UnorderedElementsAre(caption("building.all"), caption("building.ready")));

  // Just enough for the armour shop, whose card (6) therefore moves to the front, while the others
  // follow by id.
  data.gold = buildingConfigMgr::Instance().Get(BuildingId::kArmourShop, 1).gold;
  Play("tap UIBuilding.OnShowAll");
  EXPECT_THAT(Cards(), ElementsAre(6, 1, 2, 3, 4, 5, 7, 8));
  Play(
      "tap UIBuildingItem.OnBuilding 1\ntap UIBuildingItem.OnBuilding 2\n"
      "expect-text Currently there is a building");
  // One construction runs at a time: the first tap starts the shop, and the second is refused with
  // a message and leaves the hall alone.
  EXPECT_TRUE(Construction::IsRunning(BuildingId::kArmourShop));
  EXPECT_FALSE(Construction::IsRunning(BuildingId::kTownHall));
}

TEST_F(TownGrowth, APromotionIsCelebratedWithACardForEachReward) {
  const std::string openClassPage =
      "tap UITown.OnBuilding\nwait 0.3\ntap UISceneBuild08.OnTownClass\n";
  // The class is kept as a negative number: -1 reads as class 1, and -6, used further down, as
  // class 6.
  data.townClassCounter = -1;
  data.OpenRegionsUpTo(2);
  // Removed so that the level 1 found after the promotion can come from nothing but the promotion.
  data.buildings.erase(BuildingId::kAbbey);
  Play(openClassPage + "tap UITownClass.OnStepUp\nexpect-no UISceneBuild08");
  EXPECT_EQ(data.GetCurTownClassLevel(), 2);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kAbbey), 1);

  Play(
      "tap 640 360\nexpect UITownClassStep1\nwait 1\ntap 640 360\nexpect UITownClassStep2\n"
      "wait 1\ntap 640 360");
  // The buildings of the reward, one card each, closed by a tap in the middle of the screen. The
  // quote mark sought after the name makes sure that the name ends there.
  for (const int hall : {9, 11, 13, 15}) {
    Play("wait 0.6\nexpect-text " + buildingConfigMgr::Instance().Get(hall, 1).name +
         "\"\ntap 640 360");
  }
  // The tap on the last card must have closed the celebration. Nothing has been done for class 3,
  // so a second try is refused and the class stays 2.
  Play("expect-no UITownClassStep3\n" + openClassPage +
       "tap UITownClass.OnStepUp\nexpect-no UITownClassStep1");
  EXPECT_EQ(data.GetCurTownClassLevel(), 2);
}

TEST_F(TownGrowth, APromotionWaitsForConditionsThatWereLostWhileItsPageWasOpen) {
  data.townClassCounter = -1;
  data.OpenRegionsUpTo(2);
  Play("tap UITown.OnBuilding\nwait 0.3\ntap UISceneBuild08.OnTownClass\nwait 0.3");
  // The page was opened while the conditions held, so the button still looks ready. The tap has to
  // check them again and not trust what the page showed.
  data.dungeonLayers.erase(200);
  Play("tap UITownClass.OnStepUp\nwait 0.3\nexpect-no UITownClassStep1");
  EXPECT_EQ(data.GetCurTownClassLevel(), 1);
}

TEST_F(TownGrowth, AtTheTopClassThePageAsksForNothingAndItsButtonStaysUnarmed) {
  // There is no class above 6, so the page has no conditions to list and a tap must change
  // nothing.
  data.townClassCounter = -6;
  Play("tap UITown.OnBuilding\nwait 0.3\ntap UISceneBuild08.OnTownClass\nwait 0.3");
  EXPECT_THAT(ShownTexts(UITownClass::Self()), ::testing::Contains(caption("class.top")));
  Play("tap UITownClass.OnStepUp\nwait 0.3\nexpect UISceneBuild08\nexpect-no UITownClassStep1");
  EXPECT_EQ(data.GetCurTownClassLevel(), 6);
}

TEST_F(TownGrowth, ATownHallTabCalledWithoutASenderOpensItsScreenAndLeavesTheHighlight) {
  Play("tap UITown.OnBuilding\nwait 0.3");
  UISceneBuild08& hall = *UISceneBuild08::Self();
  // The highlight goes by the button that sent the event. With null there is none to light, so the
  // screen changes and the highlight stays where it was.
  hall.OnTownClass(nullptr, engine::Event::UpInside);
  Play("wait 0.3\nexpect UITownClass\nexpect-no UIBuilding");
  EXPECT_TRUE(hall.mBtn1->isHighlighted());
  EXPECT_FALSE(hall.mFirstBtn->isHighlighted());
}

TEST_F(TownGrowth, ASkinCanBeUsedAsSoonAsItIsOwned) {
  Play(
      "tap UITown.OnSkin\nwait 0.3\ntap UITownSkinItem1.OnSkin 2\nwait 0.3\nexpect-text To the "
      "store");
  // One bit for each skin, the lowest for the first, so 0b11 owns both. The window stays open
  // while this changes, and its next tap must already see the new owner.
  data.SetSkinData(0b11);
  Play("tap UITownSkinItem2.OnUse\nexpect-no UITownSkinItem2");
  // Skins count from 0 here, while the card tapped above was the second.
  EXPECT_EQ(data.currentSkin, 1);
  EXPECT_THAT(engine::Audio::instance().currentMusic(), ::testing::StartsWith("snow/"));
}

TEST_F(TownGrowth, TheSkinScreenSaysItsTitleAndWhatIsOnItsCards) {
  Play("tap UITown.OnSkin\nwait 0.3");
  std::set<std::string> besideCards = ShownTexts(UITownSkin::Self());
  for (Node* card : UITownSkin::Self()->children()) {
    if (dynamic_cast<UITownSkinItem1*>(card))
      std::erase_if(besideCards,
                    [card](const std::string& text) { return ShownTexts(card).contains(text); });
  }
  EXPECT_THAT(besideCards, ::testing::ElementsAre(caption("skin.title")));
}

// The skins' pictures are set by the screens' code, so what is read ahead of the choice (by the
// town's button) and of a skin's closer look (by its card) names them: every picture on the screen
// as it opens, for a skin still to buy and for one owned.
TEST_F(TownGrowth, TheSkinScreensReadAheadAllThatTheyShowAsTheyOpen) {
  // Turns names into the paths they resolve to, because a loaded texture knows its path and not
  // the name it was asked for by.
  const auto resolved = [](const std::vector<std::string>& pictures) {
    std::set<std::string> paths;
    for (const std::string& picture : pictures) {
      paths.insert(engine::Files::instance().resolve(picture));
    }
    return paths;
  };
  const auto missing = [](Node* screen, const std::set<std::string>& named) {
    std::set<std::string> shown;
    screen->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
      // A texture without a path did not come from a file, so there is nothing to read ahead.
      if (sprite && sprite->texture() && !sprite->texture()->path().empty()) {
        shown.insert(sprite->texture()->path());
      }
      if (const auto* button = dynamic_cast<const Button*>(&node)) {
        // A disabled button with no picture of its own for it shows the normal one, greyed.
        std::string face = button->isEnabled() ? "" : button->picture(Button::State::Disabled);
        if (face.empty()) face = button->picture();
        if (!face.empty()) shown.insert(engine::Files::instance().resolve(face));
      }
      return true;
    });
    // Guards against an empty success: had the walk found no skin picture, nothing could be
    // reported as unnamed.
    EXPECT_THAT(shown, ::testing::Contains(::testing::HasSubstr("ui_zhuangban_")));
    std::vector<std::string> unnamed;
    std::ranges::set_difference(shown, named, std::back_inserter(unnamed));
    return unnamed;
  };
  // With 0b01 the second skin is still to buy, and with 0b11 it is owned; the two show different
  // pictures.
  for (const int owned : {0b01, 0b11}) {
    data.SetSkinData(owned);
    Play("tap UITown.OnSkin\nwait 0.3");
    EXPECT_THAT(missing(UITownSkin::Self(), resolved(engine::layoutPictures("UITownSkin.ccbi"))),
                IsEmpty())
        << owned;
    Play("tap UITownSkinItem1.OnSkin 2\nwait 0.3");
    EXPECT_THAT(missing(UITownSkinItem2::Self(), resolved(UITownSkinItem2::PicturesOf(1))),
                IsEmpty())
        << owned;
    Play("tap UITownSkinItem2.OnCancel\ntap UITownSkin.OnClose\nwait 0.3\nexpect-no UITownSkin");
  }
  // The comparison above covers what is on screen at one moment. This also catches faults noted
  // while the screens opened and closed.
  EXPECT_THAT(driver->takeAssetFaults(), IsEmpty());
}

TEST_F(TownGrowth, TheSkinAndTheBuildersWorkOutlastARestart) {
  // Outlives both runs, so the second finds what the first has saved.
  TempFolder folder;
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  data.SetSkinData(0b11);
  Play(
      "tap UITown.OnSkin\nwait 0.3\ntap UITownSkinItem1.OnSkin 2\nwait 0.3\n"
      "tap UITownSkinItem2.OnUse\ntap UITownSkin.OnClose");
  OpenListWithHallAt(1);
  Play("tap UIBuildingItem.OnBuilding\nquit");

  // 21 minutes are 1260 s, longer than the upgrade takes, so it has to end while the game is not
  // running and be logged once on return.
  Start({.dataFolder = folder.path(), .time = kStartTime + 21 * 60});
  Play(
      "until UIPrivacyStep0\ntap Login.OnStart\n"
      "until-no UIArchiveWaiting\n"
      "tap UIArchive.OnEnter\nuntil UITown\nwait 2");
  EXPECT_EQ(HallLevel(), 2);
  EXPECT_THAT(data.logs[LogIndex::kTown], ::testing::Contains("36|2|b1|800").Times(1));
  EXPECT_THAT(engine::Audio::instance().currentMusic(), ::testing::StartsWith("snow/"));
  // The folder is removed as the test body ends, before TearDown, so the game has to be stopped
  // here.
  Stop();
}

TEST_F(TownGrowth, AKeepersPanelFollowsTheKeepersExperience) {
  data.npcExp[Npc::kWeaponShop] = 1000;
  data.CalNpcLevel(Npc::kWeaponShop);
  // Where a room puts it, below the top bar.
  RunningScene()->addChild(UINpcEffect::createNode(), 0, Npc::kWeaponShop)->setPosition(14, 560);
  Play("expect-text Exp:0/1015");
  // The panel counts within the level: 1020 more fills the 1015 that were needed and carries 5
  // into the next level, which takes 1030.
  UpdateNpcExp(Npc::kWeaponShop, 1020);
  Play("expect-text Exp:5/1030");
  // The pattern must match the whole text, so level 1 has exactly one line, closed by a newline.
  // At level 50 a keeper has five.
  EXPECT_THAT(NpcBonusLines(Npc::kWeaponShop, 1), ::testing::MatchesRegex("1\\.[^\n]*20[^\n]*\n"));
  EXPECT_EQ(std::ranges::count(NpcBonusLines(Npc::kHotel, 50), '\n'), 5);
  // The bonuses and the way to the keeper's page show without a tap.
  Play("expect-text 1.\ntap UINpcEffect.OnNpcPoke\nexpect UIPokekdexPage3_2");
}

TEST_F(TownGrowth, TheAssociationsLevelThatRaisesTheCapShowsInTheHudsCountAtOnce) {
  // The count would otherwise show the old cap until something else refreshed it.
  constexpr int kCapBonus = 4;
  int level = 1;
  // Climbs to the first level that brings the bonus, so the test does not depend on where the
  // table puts it. The bound ends the search if the table has none.
  while (Helper::NpcBuff(Npc::kAssociation, kCapBonus) == 0.f && level < 100) {
    data.npcExp[Npc::kAssociation] =
        npclvConfigMgr::Instance().Get(Npc::kAssociation, ++level).totalExp;
    data.worldLevel = std::max(data.worldLevel, level);
    data.CalNpcLevel(Npc::kAssociation);
  }
  // A bonus held from level 1 on would leave no step to watch.
  ASSERT_GT(level, 1);
  // One point below the level's threshold, so that the single point given later crosses it.
  data.npcExp[Npc::kAssociation] -= 1;
  data.CalNpcLevel(Npc::kAssociation);
  Play("wait 0.5");
  const auto& count = dynamic_cast<Label&>(drive::findTarget("UITown.mHeroCount", 1));
  // A copy, because the label's own text changes under the reference.
  const std::string before = count.text();
  UpdateNpcExp(Npc::kAssociation, 1);
  EXPECT_NE(count.text(), before);
  // The cap after the slash must be the one the rules give now, not merely a different one.
  EXPECT_THAT(count.text(), ::testing::EndsWith("/" + std::to_string(DataHelper::MaxPeople())));
}

}  // namespace
