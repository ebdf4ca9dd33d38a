/*
 * Drives the collection book by scripted taps and compares what it shows with what the town's data
 * holds. The fixture starts a game and opens the book on its first tab, so a test body sets up
 * `data` and then taps its way to the page that reads it. Scripts given to Play name a cell by its
 * handler and its place, counted from 1. A tap that finds no usable target throws drive::Failure,
 * which some tests rely on to show that a control is shut.
 */
#include <fmt/format.h>

#include <functional>

#include "Classes/Actions/HeroesActions.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Pokedex/UIPokekdex.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0Item.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2Item.h"
#include "Classes/Util/Format.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

// The monster book holds every entry of its table, each opened by a monster.
int BookEntries() {
  return static_cast<int>(monstermenuConfigMgr::Instance().size());
}

class CollectionBook : public UiTest {
 protected:
  void SetUp() override {
    Start();
    UIPokekdex::Open();
  }
};

// With 359 of 360 cards the convert button does nothing; with 360 it asks first, and only the yes
// spends the cards and adds adventurer 2.
TEST_F(CollectionBook, InvitationsBringASpecialAdventurer) {
  data.recruitCandidates.clear();
  data.buildings[1].level += 5;
  data.heroCards = 359;
  Play("tap UIPokekdexPage0Item.OnInfo 2\nexpect-text 359/360\ntap UIPokekdexPage0.OnConvert");
  // Too few invitations: the balance shows it, and nothing more is said.
  Play("expect-no UIDomobDlg\nwait 0.1\nexpect-no UITextTip");
  // Exactly the price: 360 cards less 360 leaves 0, so the balance check also fixes how much is
  // charged.
  data.heroCards = 360;
  Play("tap UIPokekdexPage0.OnConvert\ntap UIDomobDlg.OnYes\nexpect-text 1/33");
  EXPECT_EQ(data.heroCards, 0);
  EXPECT_TRUE(EntityManager::Instance().IsSpHeroExist(2));
}

TEST_F(CollectionBook, AFreshPageInvitesNobodyAndGainsNoCell) {
  data.buildings[1].level += 5;
  data.heroCards = 360;
  Play("tap UIPokekdexPage0Item.OnInfo 2\ntap UIPokekdex.OnBtn0");
  // The second tap on the tab has made the page anew, so nothing is picked on it although cell 2
  // was picked before. The invitation is called directly, and without a pick it must neither spend
  // cards nor add anybody.
  UIPokekdexPage0::Self()->InviteShown(Invitation::QuoteInvitation(2));
  EXPECT_EQ(data.heroCards, 360);
  // The tab is opened once more before the count is read, so a hero added without a redraw would
  // show here.
  Play("tap UIPokekdex.OnBtn0\nexpect-text 0/33");
}

// The book opens on the tab that its tag names as it finishes entering, whoever set the tag.
TEST_F(CollectionBook, OpensOnTheTabItsTagNames) {
  Play("expect UIPokekdexPage0\nexpect-no UIPokekdexPage2");
  UIPokekdex::CloseIfOpen();
  UIPokekdex::Open(RunningScene(), UIPokekdex::Tab::kMonsters);
  Play("wait 0.1\nexpect UIPokekdexPage2\nexpect-no UIPokekdexPage0");
  // Tags 1 to 3 name their own tabs, while 0 and the out-of-range 7 and -1 fall back to the first
  // page. Only the first entry spells out std::pair: the list's element type is deduced from it,
  // and the braced entries convert to that type.
  for (const auto& [tag, page] : {std::pair{1, "UIPokekdexPage1"},
                                  {2, "UIPokekdexPage2"},
                                  {3, "UIPokekdexPage3_2"},
                                  {0, "UIPokekdexPage0"},
                                  {7, "UIPokekdexPage0"},
                                  {-1, "UIPokekdexPage0"}}) {
    // The old book is closed and given time to go, so that the page found below can't be one left
    // from the round before.
    UIPokekdex::CloseIfOpen();
    Play("wait 0.1");
    RunningScene()->addChild(UIPokekdex::createNode(), 0, tag);
    Play(std::string("wait 0.1\nexpect ") + page);
  }
}

TEST_F(CollectionBook, ItsPagesFollowWhatTheTownKnows) {
  data.monstersMet = {1001};
  Play(fmt::format("tap UIPokekdex.OnBtn2\nexpect-text 1/{}", BookEntries()));
  Play("tap UIPokekdexPage2Item.OnInfo 1");
  // The first cell's monster has been met and is named. The second's has not, and picking it must
  // also take the earlier name away.
  Play("expect-text Slime\ntap UIPokekdexPage2Item.OnInfo 2\nexpect-no-text Slime");

  data.npcLevels[Npc::kWeaponShop].level = 5;
  Play("tap UIPokekdex.OnBtn3\ntap UIPokekdexPage3_2.OnRight\ntap UIPokekdexPage3_2Item.OnClick 1");
  Play("expect-text an anvil");
  // Opening the card leaves a flag in the town's data, filed under the resident and then the
  // story's id.
  EXPECT_EQ(data.npcStoryFlags[Npc::kWeaponShop][1], 1);

  // The book counts every formula but the four emblems. The second leaf starts at the nineteenth
  // entry, no page count is shown, and the last entry's number is the count: none is skipped.
  const int entries = static_cast<int>(formulaConfigMgr::Instance().size()) - 4;
  Play(fmt::format("tap UIPokekdex.OnBtn1\nexpect-text /{}", entries));
  Play("tap UIPokekdexPage1.OnRight\nexpect-text NO.19\nexpect-no-text 2/37");
  // Rounds up at 18 entries to a leaf: 36 entries give 53 / 18 = 2 leaves, 37 give 54 / 18 = 3.
  // The book already stands on leaf 2, so the loop turns leaves - 2 times; with 5 leaves it taps
  // for 2, 3 and 4 and ends on the fifth.
  const int leaves = (entries + 17) / 18;
  for (int leaf = 2; leaf < leaves; ++leaf) Play("tap UIPokekdexPage1.OnRight");
  Play(fmt::format("expect-text NO.{}\nexpect-no-text NO.{}", entries, entries + 1));
}

// Before a first pick a page's details stand empty, with no question mark or prompt over them;
// a pick fills them.
TEST_F(CollectionBook, ThePagesDetailsStandEmptyUntilAPick) {
  data.monstersMet = {1001};
  const struct {
    const char* tab;
    // A function and not a pointer, because the page is looked up only after its tab has been
    // tapped.
    std::function<engine::Node*()> page;
    const char* pick;
  } pages[] = {
      {"UIPokekdex.OnBtn0", [] { return UIPokekdexPage0::Self(); }, "UIPokekdexPage0Item.OnInfo 1"},
      {"UIPokekdex.OnBtn2", [] { return UIPokekdexPage2::Self(); },
       "UIPokekdexPage2Item.OnInfo 1"}};
  for (const auto& page : pages) {
    Play(fmt::format("tap {}\nwait 0.3", page.tab));
    const engine::Label* name = page.page()->find<engine::Label>("mName");
    ASSERT_TRUE(name) << page.tab;
    std::vector<std::string> beside;
    // Takes the texts inside mContainer out of the page's, so that only those beside the cells are
    // judged. The algorithm needs both ranges sorted.
    std::ranges::set_difference(ShownTexts(page.page()),
                                ShownTexts(page.page()->find("mContainer")),
                                std::back_inserter(beside));
    EXPECT_THAT(beside,
                ::testing::Each(::testing::Not(::testing::AnyOf("?", ::testing::HasSubstr("Tap")))))
        << page.tab;
    // The tip on how an adventurer is found waits for an adventurer to tell of.
    const bool helps = page.page() == UIPokekdexPage0::Self();
    // Neither page offers the help before a pick; after it, only the adventurers' page is asked
    // for it.
    EXPECT_THROW(Play("tap UIGameHelp.OnInfo"), drive::Failure) << page.tab;
    Play(fmt::format("tap {}\nwait 0.3", page.pick));
    if (helps) Play("tap UIGameHelp.OnInfo");
    // `name` was found before the pick and is read again here, so the pick has to fill the same
    // label and not replace it.
    EXPECT_FALSE(name->text().empty()) << page.tab;
    EXPECT_TRUE(drive::showsText(name->text())) << page.tab;
  }
}

// The sheet is drawn to fill its window, so the window is made shorter here to give it room to
// scroll.
TEST_F(CollectionBook, AnAdventurersSheetScrollsAndTheNextOneOpensAtItsTop) {
  auto* window = UIPokekdexPage0::Self()->find<engine::ScrollView>("mInfoContainer");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->container().children().empty());
  // The resize comes before the first pick, since the sheet's starting offset depends on the
  // window's height, and before `middle` is taken from the window's box.
  window->setSize({window->size().width, 160.f});
  const Vec2 middle = window->stageBox().center();
  const auto sheet = [window] {
    const std::vector<Node*> shown = window->container().children();
    EXPECT_THAT(shown, ::testing::SizeIs(1));
    return dynamic_cast<engine::Sprite*>(shown.front());
  };

  Play("tap UIPokekdexPage0Item.OnInfo 1");
  ASSERT_TRUE(sheet());
  EXPECT_EQ(sheet()->picture(), "sphero_info_1.png");
  EXPECT_EQ(window->contentSize(), sheet()->size());
  // The offset at which the sheet's top edge meets the window's. In a window 160 high, a sheet of
  // 400 would start at 160 - 400 = -240, and 0 would be its bottom end.
  const float top = window->size().height - sheet()->size().height;
  // Stops the test if the sheet fits the window, as the scrolling checks below would then mean
  // nothing.
  ASSERT_LT(top, 0.f);
  EXPECT_EQ(window->offset().y, top);
  Play(fmt::format("wheel {} {} -1", middle.x, middle.y));
  const float wheeled = window->offset().y;
  EXPECT_GT(wheeled, top);
  // Dragging up by 40 raises the offset further. The wait lets the movement settle before the
  // check that it hasn't passed the bottom end at 0.
  Play(fmt::format("drag {0} {1} {0} {2}\nwait 1", middle.x, middle.y, middle.y + 40));
  EXPECT_GT(window->offset().y, wheeled);
  EXPECT_LE(window->offset().y, 0.f);

  Play("tap UIPokekdexPage0Item.OnInfo 2");
  ASSERT_TRUE(sheet());
  EXPECT_EQ(sheet()->picture(), "sphero_info_2.png");
  // `top` was worked out from the first sheet, so this also expects the second to be equally tall.
  EXPECT_EQ(window->offset().y, top);
}

// The cells that a page shows as selected, by their tags.
template <class Cell>
std::vector<int> SelectedCells(engine::Node* page) {
  std::vector<int> selected;
  page->walk([&selected](engine::Node& node) {
    if (auto* cell = dynamic_cast<Cell*>(&node); cell && cell->find("mSelectSprite")->isVisible()) {
      // The tag is the entry's id, not the place by which a script taps the cell.
      selected.push_back(cell->tag());
    }
    return true;
  });
  return selected;
}

TEST_F(CollectionBook, OneCellAtATimeIsSelectedAndTheHelpTellsOfItsAdventurer) {
  std::vector<const spheroConfig*> heroes;
  for (const auto& [id, hero] : spheroConfigMgr::Instance()) heroes.push_back(&hero);
  // The first adventurer, and then one found elsewhere.
  const auto other = std::ranges::find_if(
      heroes, [&heroes](const spheroConfig* hero) { return hero->source != heroes[0]->source; });
  ASSERT_NE(other, heroes.end());
  // Scripts count cells from 1 in the table's order: a hero at index 3 is cell 4.
  const auto n = other - heroes.begin() + 1;
  Play(
      fmt::format("tap UIPokekdexPage0Item.OnInfo 1\nreveal UIPokekdexPage0Item.OnInfo {0}\n"
                  "tap UIPokekdexPage0Item.OnInfo {0}\ntap UIGameHelp.OnInfo",
                  n));
  // Just one id is expected, so the first cell must have lost its mark when the second was picked.
  EXPECT_THAT(SelectedCells<UIPokekdexPage0Item>(UIPokekdexPage0::Self()),
              ::testing::ElementsAre((*other)->id));
  EXPECT_TRUE(drive::showsText((*other)->source));

  data.monstersMet = {1001};
  Play("tap UIPokekdex.OnBtn2\nwait 0.3");
  Play("tap UIPokekdexPage2Item.OnInfo 1\ntap UIPokekdexPage2Item.OnInfo 2\nwait 0.1");
  const std::vector<int> monsters = SelectedCells<UIPokekdexPage2Item>(UIPokekdexPage2::Self());
  EXPECT_EQ(monsters.size(), 1u);
}

TEST_F(CollectionBook, EveryPortraitHasItsPicturesAndItsTextsFit) {
  // Picks each cell in turn, revealing it first because a long list doesn't show all its cells at
  // once, and checks the texts after every pick so that a failure names its cell.
  const auto leafThrough = [this](std::string_view cell, int count) {
    for (int n = 1; n <= count; ++n) {
      Play(fmt::format("reveal {0}.OnInfo {1}\ntap {0}.OnInfo {1}", cell, n));
      EXPECT_THAT(drive::textFaults(), ::testing::IsEmpty()) << cell << ' ' << n;
    }
  };
  leafThrough("UIPokekdexPage0Item", 33);

  data.monstersMet.clear();
  // With every monster met, no pick in the loop below lands on an unknown entry.
  for (const auto& [id, entry] : monstermenuConfigMgr::Instance()) data.monstersMet.push_back(id);
  Play(fmt::format("tap UIPokekdex.OnBtn2\nexpect-text {0}/{0}", BookEntries()));
  leafThrough("UIPokekdexPage2Item", BookEntries());
}

// The slime and the desert queen are drawn smaller than the stage, the last dragon taller.
TEST_F(CollectionBook, AMonsterKeepsItsOwnSizeUnlessItIsTallerThanTheStage) {
  data.monstersMet.clear();
  for (const auto& [id, entry] : monstermenuConfigMgr::Instance()) data.monstersMet.push_back(id);
  Play("tap UIPokekdex.OnBtn2");
  // Picks a cell and returns the single figure on the stage. The next pick puts another in its
  // place, so a result is read before the following call.
  const auto figure = [this](int cell) {
    Play(fmt::format("reveal UIPokekdexPage2Item.OnInfo {0}\ntap UIPokekdexPage2Item.OnInfo {0}",
                     cell));
    const std::vector<Node*> shown = UIPokekdex::Self()->find("mAniContainer")->children();
    EXPECT_THAT(shown, ::testing::SizeIs(1));
    return shown.front();
  };
  for (int cell : {1, 36}) {
    EXPECT_EQ(figure(cell)->scaleX(), 1.f) << cell;
  }
  const Node* dragon = figure(42);
  EXPECT_LT(dragon->scaleX(), 1.f);
  // The bounding box includes the scale, so this measures the dragon as drawn.
  EXPECT_NEAR(dragon->boundingBox().size.height, 350.f, 10.f);
}

TEST_F(CollectionBook, AResidentsLevelShowsAtOnceInTheHeaderAsItsCardsUnlock) {
  // The header would otherwise keep the old level beside the newly opened cards.
  constexpr int kSeventh = 7;
  data.worldLevel = std::max(data.worldLevel, kSeventh);
  // One point short of the seventh level's total, so the resident stands at level 6 until the
  // single point is added below.
  data.npcExp[Npc::kHotel] = npclvConfigMgr::Instance().Get(Npc::kHotel, kSeventh).totalExp - 1;
  data.CalNpcLevel(Npc::kHotel);
  Play("tap UIPokekdex.OnBtn3");
  const std::string format = npcinfoConfigMgr::Instance().Get(Npc::kHotel).levelFormat;
  Play("expect-text " + Helper::Format(format, kSeventh - 1));
  // The card is still locked, so the tap finds nothing to press.
  EXPECT_THROW(Play("tap UIPokekdexPage3_2Item.OnClick 16"), drive::Failure);

  UpdateNpcExp(Npc::kHotel, 1);
  // No tab is tapped between gaining the point and this check, so the open page has to redraw its
  // header by itself.
  Play("expect-text " + Helper::Format(format, kSeventh));
  // The sixteenth card, the first story of the seventh level, opens; no card names a level.
  Play("reveal UIPokekdexPage3_2Item.OnClick 16\ntap UIPokekdexPage3_2Item.OnClick 16");
  Play("expect-no-text Lv.8\nexpect-no-text Lv.12");
}

TEST_F(CollectionBook, AStoryIsRememberedByItsOwnIdAndNotItsRows) {
  data.npcLevels[Npc::kAssociation].level = 4;
  Play("tap UIPokekdex.OnBtn3\ntap UIPokekdexPage3_2.OnLeft\ntap UIPokekdexPage3_2Item.OnClick 1");
  // The first card's flag is filed under the story's id, 204, and it must be the only one written.
  EXPECT_THAT(data.npcStoryFlags[Npc::kAssociation],
              ::testing::ElementsAre(::testing::Pair(204, 1)));
  Play("tap UICoinAndDiamond.OnBack\nexpect-no UIPokekdex");
}

}  // namespace
