#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/FSM/Recruitment.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIEquInfo.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Hero/UIHeroAttr.h"
#include "Classes/UI/Hero/UIHeroBag.h"
#include "Classes/UI/Hero/UIHeroHire.h"
#include "Classes/UI/Hero/UIHeroItem_.h"
#include "Classes/UI/Hero/UIHeroReName.h"
#include "Classes/UI/Hero/UIHeroShow.h"
#include "Classes/UI/Hero/UIHeroSkill.h"
#include "Classes/UI/Hero/UIHeroSkillUpdate.h"
#include "Classes/UI/Hero/UIHeroUpdate.h"
#include "Classes/UI/Hero/UIZengSong.h"
#include "Classes/UI/Recruit/UIHeroRecruit.h"
#include "Classes/UI/Recruit/UIHeroRecruitItem.h"
#include "Classes/UI/Recruit/UIHeroRecruitSelect.h"
#include "Classes/UI/Skill/UIOccupationSkill.h"
#include "Classes/UI/Skill/UIOccupationSkillInfo.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/WordFilter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/KeptPicture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Captions.h"
#include "engine/widgets/TableView.h"
#include "tests/support/DebugLines.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"
#include "tools/drive/SceneQueries.h"

namespace {

using ::testing::AllOf, ::testing::Ge, ::testing::IsEmpty, ::testing::Le, ::testing::Not,
    ::testing::SizeIs, ::testing::StartsWith;

constexpr int kKnife = 999101;
constexpr int kBronzeEmblem = 991;

class HeroScreens : public UiTest {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    engine::Random::rules().setSource(nullptr);
    UiTest::TearDown();
  }

  // A town with a hall of honour of level 1, none of its skills learned, and this much gold.
  void OpenHallOfHonour(int gold) {
    data.learnedSkills.clear();
    data.buildings[BuildingId::kHallOfHonour].level = 1;
    data.gold = gold;
  }

  // Adds a rookie who waits at the gate, and opens the list on it.
  Hero& OpenListOnRookie(int level = 1) {
    const peopleInfo rookie{.name = "Robin",
                            .nameId = 3,
                            .talents = {},
                            .exp = level > 1 ? DataHelper::HeroTotalExpByLev(level) + 1 : 0};
    Hero& hero = registry.RegisterEntity(MakeNewcomer(rookie, 1, Hero::kOrdinary), false);
    hero.SetTmpWaitingTime(9999.f);
    UIHero::Open()->Reveal(hero.ID());
    return hero;
  }

  void ExpectTip(int textCode) { Play("expect-text " + Helper::TextFromCode(textCode)); }

  EntityManager& registry = EntityManager::Instance();
};

// The class tabs list the starting class on a tab of its own and each advanced class under its
// base class.
TEST_F(HeroScreens, EachClassTabListsTheFamilyOfItsClass) {
  std::map<int, int> idOfClass;
  for (const int classId : {1, 2, 21, 22, 3, 32, 4, 41, 5, 51, 52}) {
    const peopleInfo rookie{.name = "Robin", .nameId = 3, .talents = {}, .exp = 0};
    Hero& hero = registry.RegisterEntity(MakeNewcomer(rookie, classId, Hero::kOrdinary), false);
    hero.SetTmpWaitingTime(9999.f);
    idOfClass[classId] = hero.ID();
  }
  UIHero* list = UIHero::Open();
  list->Reveal(idOfClass[1]);
  const auto classesOnTab = [&](int tab) {
    std::set<int> classes;
    for (const Hero* hero : list->UpdateJobNum(tab)) classes.insert(hero->classId);
    return classes;
  };
  EXPECT_EQ(classesOnTab(0), (std::set<int>{1}));
  EXPECT_EQ(classesOnTab(1), (std::set<int>{2, 21, 22}));
  EXPECT_EQ(classesOnTab(2), (std::set<int>{3, 32}));
  EXPECT_EQ(classesOnTab(3), (std::set<int>{4, 41}));
  EXPECT_EQ(classesOnTab(4), (std::set<int>{5, 51, 52}));
  EXPECT_THAT(list->UpdateJobNum(UIHero::kAllClasses), SizeIs(Ge(idOfClass.size())));
}

// The list's cells and its first page are made by its code, so its layout names what they show
// for the press on the town's button to decode: every picture on the screen as the list opens,
// the first rows' portraits and marks and the first adventurer's gear among them; and the view's
// chooser names what the other view, of those employed by the town, shows as it comes.
TEST_F(HeroScreens, TheListsPicturesIncludeAllThatItShowsAsItOpens) {
  constexpr int kClasses[] = {1, 2, 21, 22, 3, 32, 4, 41, 5, 51, 52};
  for (int i = 0; i < 30; ++i) {
    const int level = 1 + i % 17;
    const peopleInfo rookie{.name = "Robin",
                            .nameId = 3,
                            .talents = {},
                            .exp = level > 1 ? DataHelper::HeroTotalExpByLev(level) + 1 : 0};
    Hero& hero = registry.RegisterEntity(
        MakeNewcomer(rookie, kClasses[i % std::size(kClasses)], Hero::kOrdinary), false);
    hero.SetTmpWaitingTime(9999.f);
    hero.quality = 1 + i % 3;
    hero.favourite = i % 2;
    if (level == 17) hero.equipment[0] = kKnife;
    // A third of them work for the town, of other classes than the first free ones.
    if (i % 3 == 2) hero.hireTimer = Hero::kHired;
  }
  const auto resolved = [](const std::vector<std::string>& pictures) {
    std::set<std::string> paths;
    for (const std::string& picture : pictures) {
      paths.insert(engine::Files::instance().resolve(picture));
    }
    return paths;
  };
  const auto shown = [] {
    const engine::Rect screen = engine::Director::instance().visibleRect();
    std::set<std::string> paths;
    UIHero::Self()->walk([&](Node& node) {
      if (!node.isVisible()) return false;
      const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
      if (sprite && sprite->texture() && !sprite->texture()->path().empty() &&
          sprite->stageBox().intersects(screen)) {
        paths.insert(sprite->texture()->path());
      }
      return true;
    });
    return paths;
  };
  const auto unnamed = [](const std::set<std::string>& seen, const std::set<std::string>& named) {
    std::vector<std::string> missing;
    std::ranges::set_difference(seen, named, std::back_inserter(missing));
    return missing;
  };
  const std::set<std::string> named = resolved(engine::layoutPictures("UIHero.ccbi"));
  UIHero::Open();
  driver->frame();
  const std::set<std::string> free = shown();
  EXPECT_THAT(unnamed(free, named), IsEmpty());
  EXPECT_THAT(free, ::testing::Contains(::testing::HasSubstr("hero")));
  EXPECT_GT(free.size(), 30u);

  const std::set<std::string> namedForEmployed = resolved(UIHero::Self()->OtherViewPictures());
  Play("tap UIHero.OnShowAll");
  driver->frame();
  const std::vector<std::string> newcomers = unnamed(shown(), free);
  EXPECT_THAT(newcomers, Not(IsEmpty())) << "the view shows others";
  EXPECT_THAT(unnamed({newcomers.begin(), newcomers.end()}, namedForEmployed), IsEmpty());
}

TEST_F(HeroScreens, TheFreeSearchFindsACandidateWhoCanBeHiredOnce) {
  data.ResetRecruitTime(false);
  data.townClassRewards[TownClassReward::kAdventurerCap] = 100;
  const int before = registry.GetCount();
  Play("open UIHeroRecruit\ntap UIHeroRecruit.OnCoinRefresh\nexpect-text 02:00:00");
  const std::vector<peopleInfo> found = data.recruitCandidates;
  ASSERT_THAT(found, SizeIs(AllOf(Ge(1), Le(2))));

  Play("tap UIHeroRecruit.OnCoinRefresh");
  ExpectTip(TextCode::RefreshNotDue);
  EXPECT_EQ(data.recruitCandidates, found);

  Play(
      "wait 3\ntap UIHeroRecruitItem.OnClick\nwait 0.3\ntap "
      "UIHeroRecruitSelect.OnSelect\nexpect-text Hired");
  EXPECT_EQ(registry.GetCount(), before + 1);
  EXPECT_EQ(registry.GetEntityFromID(registry.GetMaxId())->GetName(), found[0].name);
  EXPECT_THAT(data.logs[LogIndex::kTown].back(), StartsWith("38|"));
  UIHeroRecruit::Self()->Cell(0)->ShowCandidate();
  Play("expect-no UIHeroRecruitSelect");
}

// A candidate's card shows a socket for each trait held and none for traits not held, and those
// shown stand together in the middle of the card: a candidate with no traits shows no empty
// sockets.
TEST_F(HeroScreens, ACandidatesCardShowsASocketForEachTraitItHasAndNoEmptyOnes) {
  std::vector<int> gifts;
  DataHelper::GiftTianFuList(gifts);
  ASSERT_GE(gifts.size(), 3u);
  const std::vector<std::vector<int>> traits = {
      {}, {gifts[0]}, {gifts[0], gifts[1]}, {gifts[0], gifts[1], gifts[2]}};
  data.recruitCandidates.clear();
  for (const std::vector<int>& held : traits) {
    data.recruitCandidates.push_back({.name = "Robin", .talents = held});
  }
  Play("open UIHeroRecruit\nwait 2");
  for (std::size_t card = 0; card < traits.size(); ++card) {
    SCOPED_TRACE(card);
    UIHeroRecruitItem* cell = UIHeroRecruit::Self()->Cell(static_cast<int>(card));
    // Laid out as it is drawn.
    cell->walk([](Node&) { return true; });
    std::vector<Rect> sockets;
    for (int i = 0; i < 3; ++i) {
      const Node* trait = cell->find<Node>(fmt::format("mTianFu{}", i));
      ASSERT_TRUE(trait);
      EXPECT_EQ(trait->isShown(), i < std::ssize(traits[card])) << i;
      // The socket is what holds the trait's picture, and goes with it.
      EXPECT_EQ(trait->parent()->isShown(), trait->isShown()) << i;
      if (trait->isShown()) sockets.push_back(trait->parent()->stageBox());
    }
    if (sockets.empty()) continue;
    const float middle = (sockets.front().left() + sockets.back().right()) / 2;
    EXPECT_NEAR(middle, cell->find<Node>("mBorder")->stageBox().center().x, 0.5f);
  }
}

TEST_F(HeroScreens, AFullTownHiresNobodyAndOldCardsLetGoOfTheirCandidates) {
  data.recruitCandidates.assign(4, {.name = "Robin", .talents = {}});
  data.townClassRewards[TownClassReward::kAdventurerCap] = -100;
  Play("open UIHeroRecruit\nwait 0.3\ntap UIHeroRecruitItem.OnClick 4\nwait 0.3\nexpect-text 212");
  Play("tap UIHeroRecruitSelect.OnSelect\nexpect UIHeroRecruitSelect");
  ExpectTip(TextCode::HeroLimit);
  EXPECT_FALSE(data.recruitCandidates[3].IsRecruited());

  data.ResetRecruitTime(false);
  UIHeroRecruit::Self()->SearchForFree();
  UIHeroRecruit::Self()->Cell(3)->ShowCandidate();
  Play("expect-no UIHeroRecruitSelect");
}

TEST_F(HeroScreens, ClosingRightAfterASpecialFindDoesNotLoseThePaidSearchsCards) {
  data.diamonds = 99;
  data.heroCards = 0;
  Play("open UIHeroRecruit\ntap UIHeroRecruit.OnMoneyRefresh");
  ExpectTip(TextCode::LackDiamonds);
  EXPECT_EQ(data.diamonds, 99);

  Play("wait 3");
  data.diamonds = 100;
  engine::Random::rules().setSource([] { return 0.0; });
  Play("tap UIHeroRecruit.OnMoneyRefresh");
  ExpectTip(TextCode::SpecialHeroFound);
  Play("tap UIHeroRecruit.OnBack");
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_GE(data.heroCards, 1);
  ASSERT_THAT(data.recruitCandidates, SizeIs(3));
  EXPECT_LT(data.recruitCandidates[0].nameId, 0);
}

TEST_F(HeroScreens, EverySpecialAdventurerThatCanBeFoundIsShownAndHiredAsItself) {
  data.townClassRewards[TownClassReward::kAdventurerCap] = 100;
  engine::Random::rules().setSource([] { return 0.0; });
  Play("open UIHeroRecruit");
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    if (row.recruitable == 0 || registry.IsSpHeroExist(id)) continue;
    data.diamonds = 100;
    UIHeroRecruit::Self()->SearchForDiamonds(UIHeroRecruit::PaidSearch::kTutorials);
    UIHeroRecruit::Self()->Cell(0)->ShowCandidate();
    UIHeroRecruitSelect::Self()->Hire();
    EXPECT_TRUE(registry.IsSpHeroExist(id)) << row.name;
  }
  data.diamonds = 100;
  bool special = true;
  EXPECT_FALSE(Recruitment::SearchForDiamonds(special, Recruitment::QuotePaidSearch()));
  EXPECT_FALSE(special);
}

TEST_F(HeroScreens, TheDailyAllowanceGivesThirtySearches) {
  int searches = 0;
  while (searches < 100 && Recruitment::UseAllowance(1).open) ++searches;
  EXPECT_EQ(searches + 1, Recruitment::kDailySearches);
  Play("skip 90000");
  EXPECT_EQ(Recruitment::UseAllowance(0).shown, Recruitment::kDailySearches);
}

TEST_F(HeroScreens, FollowingAnAdventurerClosesTheList) {
  OpenListOnRookie();
  Play("tap UIHero.OnAttr\ntap UIHeroAttr.OnTrace\nexpect-no UIHero");
}

// The question names a price, and Yes pays that one or nothing: an adventurer that rose a level
// behind it costs more now.
TEST_F(HeroScreens, AHireIsPaidAtThePriceAskedOrNotAtAll) {
  Hero& hero = OpenListOnRookie();
  data.gold = 5000;
  Play("tap UIHero.OnAttr\ntap UIHeroAttr.OnHire\nwait 0.3\nexpect-text 550");
  hero.level = 10;
  Play("tap UIHeroHire.OnYes\nexpect-no UIHeroHire");
  EXPECT_FALSE(hero.IsEmployed());
  EXPECT_EQ(data.gold, 5000);

  Play("tap UIHeroAttr.OnHire\nwait 0.3\nexpect-text 1000\ntap UIHeroHire.OnYes");
  EXPECT_TRUE(hero.IsEmployed());
  EXPECT_EQ(data.gold, 4000);
}

TEST_F(HeroScreens, AnAdventurerIsEmployedRenamedAndDismissed) {
  Hero& hero = OpenListOnRookie();
  // The button keeps its word while a team holds the adventurer; it only greys.
  hero.leaderId = hero.ID();
  Play("tap UIHero.OnAttr");
  EXPECT_THROW(Play("tap UIHeroAttr.OnHire"), drive::Failure);
  hero.leaderId = Hero::kNoLeader;
  Play("wait 3.5");
  EXPECT_THROW(Play("tap UIHeroAttr.OnHire"), drive::Failure) << "only a redraw frees the button";
  Play("tap UIHero.OnAttr");
  data.gold = 549;
  Play("tap UIHeroAttr.OnHire\nexpect-text need 550\nexpect-no UIHeroHire");
  data.gold = 5000;
  Play("tap UIHeroAttr.OnHire\nwait 0.3\nexpect-text 550\ntap UIHeroHire.OnYes");
  EXPECT_TRUE(hero.IsEmployed());
  Play("expect-no-text now works for the town");

  const char* rename =
      "tap UIHeroAttr.OnSignName\nwait 0.3\ntap UIHeroReName.OnInput\ntype gmx\ntap "
      "UIHeroReName.OnYes";
  const std::string name = hero.GetName();
  data.diamonds = 49;
  Play(rename);
  Play("expect-no UIHeroReName\nexpect-no-text " + Helper::TextFromCode(TextCode::LackDiamonds));
  EXPECT_EQ(hero.GetName(), name);
  EXPECT_EQ(data.diamonds, 49);

  data.diamonds = 50;
  Play(rename);
  EXPECT_EQ(hero.GetName(), "**x");
  EXPECT_EQ(data.diamonds, 0);
  std::string typedLater = "gm";
  WordFilter::sharedInstace()->censor(typedLater);
  EXPECT_EQ(typedLater, "gm") << "the list is let go once the nickname is censored";
  WordFilter::release();

  const int before = registry.GetCount();
  hero.leaderId = hero.ID();
  UIHero::Self()->Dismiss(hero.ID());
  ExpectTip(TextCode::DismissInTeam);
  hero.leaderId = Hero::kNoLeader;
  Play("tap UIHero.OnDel\nwait 0.3\ntap UIHeroFire.OnYes");
  EXPECT_EQ(registry.GetCount(), before - 1);
  EXPECT_THAT(data.logs[LogIndex::kTown].back(), StartsWith("37|"));
}

// The recruitment cells, the talent icons, the class tabs and the bag show pictures; names and
// descriptions belong to the dialogs and tooltips they open.
TEST_F(HeroScreens, PicturesAloneStandForCandidatesTraitsTalentsAndClasses) {
  std::vector<int> traits;
  DataHelper::GiftTianFuList(traits);
  ASSERT_FALSE(traits.empty());
  const std::string traitName = giftConfigMgr::Instance().Get(traits[0]).name;
  data.recruitCandidates = {{.name = "Robin", .talents = {traits[0]}},
                            {.name = "Wren", .talents = {}}};
  Play("open UIHeroRecruit\nwait 0.3");
  for (int cell = 0; cell < 2; ++cell) {
    EXPECT_THAT(ShownTexts(UIHeroRecruit::Self()->Cell(cell)), IsEmpty()) << cell;
  }
  // A lone trait stands in a socket of its own, not beside an empty one.
  UIHeroRecruit::Self()->Cell(0)->walk([](Node&) { return true; });
  const Node* trait = UIHeroRecruit::Self()->Cell(0)->find<Node>("mTianFu0");
  const Rect socket = trait->parent()->stageBox();
  EXPECT_NEAR(trait->stageBox().center().x, socket.center().x, 0.5f);
  EXPECT_NEAR(trait->stageBox().center().y, socket.center().y, 0.5f);
  EXPECT_FALSE(UIHeroRecruit::Self()->Cell(0)->find<Node>("mTianFu1")->parent()->isShown());
  for (const std::string& text : ShownTexts(UIHeroRecruit::Self())) {
    EXPECT_FALSE(text.ends_with('.')) << "a line of help: " << text;
  }
  Play("tap UIHeroRecruitItem.OnClick 1\nwait 0.3\nexpect-text Robin\nexpect-no-text " + traitName);
  Play("tap UIHeroRecruitSelect.OnBack\ntap UIHeroRecruitItem.OnClick 2\nwait 0.3");
  const std::set<std::string> shown = ShownTexts(UIHeroRecruitSelect::Self());
  Play("tap UIHeroRecruitSelect.OnBack\ntap UIHeroRecruitItem.OnClick 1\nwait 0.3");
  std::vector<std::string> onlyWithoutTraits;
  std::ranges::set_difference(shown, ShownTexts(UIHeroRecruitSelect::Self()),
                              std::back_inserter(onlyWithoutTraits));
  EXPECT_THAT(onlyWithoutTraits, ::testing::UnorderedElementsAre("Wren"))
      << "no line for no traits";
  Play("tap UIHeroRecruitSelect.OnBack\ntap UIHeroRecruit.OnBack");

  Hero& hero = OpenListOnRookie(13);
  hero.talents[traits[0]] = 1;
  Play("tap UIHero.OnAttr");
  int figures = 0;
  UIHeroAttr::Self()->walk([&figures](Node& node) {
    figures += dynamic_cast<MyArmature*>(&node) != nullptr;
    return true;
  });
  EXPECT_EQ(figures, 0) << "the page draws no figure";
  Play("tap UIHero.OnBag");
  EXPECT_FALSE(ShownTexts(UIHeroBag::Self()).contains(hero.GetName()));
  Play("tap UIHero.OnSkill");
  for (const char* row : {"mContainer0", "mContainer1", "mContainer2"}) {
    EXPECT_THAT(ShownTexts(UIHeroSkill::Self()->find(row)), IsEmpty()) << row;
  }
  Play("tap UIHeroSkillItem.OnClick\nexpect-text " + traitName);

  Play("open UIOccupationSkill");
  for (const char* tab : {"mOccupation", "mOccupation1", "mOccupation2"}) {
    EXPECT_THAT(ShownTexts(UIOccupationSkill::Self()->find(tab)), IsEmpty()) << tab;
  }
}

// Its tabs' frames, the skills' icons, their levels' medals and the panel's needs are chosen by
// code: the layout's pictures, read as the pointer comes over its button, must hold them.
TEST_F(HeroScreens, TheClassSkillsPicturesAreAmongItsLayouts) {
  std::set<std::string> named;
  for (const std::string& picture : engine::layoutPictures("UIOccupationSkill.ccbi")) {
    named.insert(engine::Files::instance().resolve(picture));
  }
  // A learned level wears its family's medal.
  SkillStudy::RecordOf(200).level = 2;
  Play("open UIOccupationSkill");
  driver->frame();
  const engine::Rect screen = engine::Director::instance().visibleRect();
  std::set<std::string> shown;
  UIOccupationSkill::Self()->walk([&](Node& node) {
    if (!node.isVisible()) return false;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->texture() && !sprite->texture()->path().empty() &&
        sprite->stageBox().intersects(screen)) {
      shown.insert(sprite->texture()->path());
    }
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    if (button && !button->picture().empty() && button->stageBox().intersects(screen)) {
      shown.insert(engine::Files::instance().resolve(button->picture()));
    }
    return true;
  });
  std::vector<std::string> missing;
  std::ranges::set_difference(shown, named, std::back_inserter(missing));
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_GT(shown.size(), 10u);
}

TEST_F(HeroScreens, TheHireQuestionShowsItsPriceAndNoMore) {
  OpenListOnRookie();
  data.gold = 5000;
  Play("tap UIHero.OnAttr\ntap UIHeroAttr.OnHire\nwait 0.3");
  ASSERT_TRUE(UIHeroHire::Self());
  const std::string employ = engine::caption("hero.employ");
  EXPECT_EQ(ShownTexts(UIHeroHire::Self()),
            (std::set<std::string>{employ, "550", engine::caption("cancel")}));
}

TEST_F(HeroScreens, AnEmptyViewClosesThePageAndKeepsTheSelection) {
  Hero& rookie = OpenListOnRookie();
  for (const auto& [id, hero] : registry.Entities()) hero->hireTimer = 0.f;
  const int before = registry.GetCount();
  const std::set<std::string> listed = ShownTexts(UIHero::Self());
  Play("tap UIHero.OnShowAll\nexpect-no UIHeroAttr");
  EXPECT_EQ(UIHero::Selected(), &rookie);
  // An empty view is an empty grid: only its name and its count change in words.
  std::vector<std::string> added;
  std::ranges::set_difference(ShownTexts(UIHero::Self()), listed, std::back_inserter(added));
  EXPECT_THAT(added, ::testing::Each(::testing::AnyOf("0", engine::caption("hero.view.employed"))));
  // Dismiss stays usable and asks about the selection kept from the other view; once that one
  // is leaving, asking again neither dismisses nor logs it twice.
  const auto departures = [&] {
    return std::ranges::count_if(data.logs[LogIndex::kTown],
                                 [](const std::string& line) { return line.starts_with("37|"); });
  };
  const auto departed = departures();
  Play("tap UIHero.OnDel\nwait 0.3\nexpect-text " + rookie.GetName() + "\ntap UIHeroFire.OnYes");
  EXPECT_TRUE(rookie.IsDismissed());
  EXPECT_EQ(std::pair(registry.GetCount(), departures()), std::pair(before - 1, departed + 1));
  Play("tap UIHero.OnDel\nwait 0.3\ntap UIHeroFire.OnYes");
  EXPECT_EQ(std::pair(registry.GetCount(), departures()), std::pair(before - 1, departed + 1));

  // Asked about somebody who has gone meanwhile, the question keeps its own words and Yes does
  // nothing.
  registry.RemoveEntity(&rookie, false);
  const int left = registry.GetCount();
  UIHero::Self()->OnDel(UIHero::Self(), Event::UpInside);
  Play("wait 0.3\nexpect UIHeroFire\ntap UIHeroFire.OnYes");
  EXPECT_EQ(registry.GetCount(), left);
}

TEST_F(HeroScreens, ANeedThatIsMetReadsWhiteAndOneThatIsNotRed) {
  Hero& hero = OpenListOnRookie();
  const auto colourOf = [](Node* screen, const char* member) {
    return screen->find<Label>(member)->textColor();
  };
  for (const bool met : {true, false}) {
    const Color expected = met ? kPlainColor : kBadColor;
    data.diamonds = met ? 50 : 49;
    Play("tap UIHero.OnAttr\nwait 0.3\ntap UIHeroAttr.OnSignName\nwait 0.3");
    EXPECT_EQ(colourOf(UIHeroReName::Self(), "mNeedDimaond"), expected) << met;
    Play("tap UIHeroReName.OnBack\nwait 0.3");

    data.buildings[BuildingId::kAssociation].level = met ? 2 : 1;
    hero.reputation = met ? 200 : 199;
    Play("tap UIHero.OnUpdate\nwait 0.3");
    EXPECT_EQ(colourOf(UIHeroUpdate::Self(), "mNeedLevel"), expected) << met;
    EXPECT_EQ(colourOf(UIHeroUpdate::Self(), "mBarNum"), expected) << met;
  }
  data.learnedSkills.clear();
  for (const bool met : {true, false}) {
    data.buildings[BuildingId::kHallOfHonour].level = met ? 1 : 0;
    Play("open UIOccupationSkill\nwait 0.5");
    EXPECT_EQ(colourOf(UIOccupationSkillInfo::Self(), "mMIconNum0"), met ? kPlainColor : kBadColor)
        << met;
    Play("tap UIOccupationSkill.OnClose\nwait 0.3");
  }
}

TEST_F(HeroScreens, SortingAndFilteringSelectTheFirstListed) {
  Hero& rookie = OpenListOnRookie();
  rookie.attr.restore = 1'000'000;
  Play(
      "tap UIHero.OnBag\ntap UIHero.OnSort\ntap UIHero.OnSort6\nexpect UIHeroAttr\nexpect-text "
      "Re:1000000");
  EXPECT_EQ(UIHero::Selected(), &rookie);
  rookie.classId = 21;
  Play("tap UIHero.OnJobClick\ntap UIHero.OnJobClick1");
  EXPECT_EQ(UIHero::Selected(), &rookie);
  Play("tap UIHero.OnJobClick\ntap UIHero.OnJobClick2");
  EXPECT_NE(UIHero::Selected(), &rookie);
}

TEST_F(HeroScreens, ACellWritesTheValueOfEachSortAndNothingForAKindNoSortHas) {
  Hero& rookie = OpenListOnRookie();
  rookie.attr.restore = 1'000'000;
  UIHeroItem_* cell = RunningScene()->addChild(UIHeroItem_::createNode());
  const auto shown = [cell] { return cell->find<Label>("mCurAttr")->text(); };
  cell->UpdateCurAttr(6, &rookie);
  EXPECT_EQ(shown(), "Re:1000000");
  for (const int unknown : {-1, 8, 1'000}) {
    cell->UpdateCurAttr(unknown, &rookie);
    EXPECT_EQ(shown(), "Re:1000000") << unknown;
  }
}

TEST_F(HeroScreens, LookingChangesNothingAndShowsTheWholePurse) {
  Hero& hero = OpenListOnRookie();
  hero.curDefence = 777;
  hero.bonuses[HeroBonus::kAttack] = 9;
  hero.coin = 5'000'000'000;
  Play("tap UIHero.OnUpdate\ntap UIHero.OnAttr\ntap UIHero.OnBag\nexpect-text 5,000,000,000");
  EXPECT_EQ(hero.curDefence, 777);
  EXPECT_EQ(hero.Bonus(HeroBonus::kAttack), 9);
  EXPECT_EQ(hero.quality, 1);
}

TEST_F(HeroScreens, TheBagHoldsFourToARowAndNamesItsEquipmentPlainly) {
  Hero& hero = OpenListOnRookie();
  constexpr int kFineKnife = kKnife + 2;
  const struct {
    int pieces;
    std::size_t slots;
  } bags[] = {{0, 20}, {20, 20}, {21, 24}};
  for (const auto& bag : bags) {
    hero.bag.clear();
    if (bag.pieces > 0) hero.bag[kFineKnife] = bag.pieces;
    Play("tap UIHero.OnBag");
    const std::vector<Node*> slots = UIHeroBag::Self()->find("mContainer")->children();
    EXPECT_EQ(slots.size(), bag.slots) << bag.pieces;
    std::set<float> columns;
    for (const Node* slot : slots) columns.insert(slot->position().x);
    EXPECT_EQ(columns.size(), 4u) << bag.pieces;
  }
  Play("tap UIHeroBag.cell");
  ASSERT_TRUE(UIEquInfo::Self());
  EXPECT_EQ(UIEquInfo::Self()->find<Label>("mText0")->textColor(), Hero::QualityColor(1));
}

TEST_F(HeroScreens, ShowcasesDrillAndTurnGrey) {
  auto* show = UIHeroShow::createNode();
  show->setTag(21);
  RunningScene()->addChild(show);
  const auto* figure = show->childByTag<MyArmature>(0);
  ASSERT_TRUE(figure);
  Play("wait 1.5");
  EXPECT_EQ(figure->color().r, 166);
  EXPECT_TRUE(figure->current(MyArmature::kAttack));
  Play("wait 4");
  EXPECT_TRUE(figure->current(MyArmature::kStandWithWeapon));
}

TEST_F(HeroScreens, WagesFollowLevelAndRank) {
  Hero& hero = OpenListOnRookie();
  for (const auto [level, quality, wage] : {std::array{1, 2, 660}, {10, 3, 1565}, {50, 5, 7799}}) {
    hero.level = level;
    hero.quality = quality;
    EXPECT_EQ(HeroCare::HireCost(hero), wage);
  }
}

TEST_F(HeroScreens, ABetterGiftIsWornAndAnEqualOneBagged) {
  Hero& hero = OpenListOnRookie();
  data.worldBag = {{kKnife, 2}};
  hero.coin = 50;
  Play(
      "tap UIHeroAttr.OnEqu0\nwait 0.3\nexpect-text (+20)\ntap UIZengSong.OnBtn0\nexpect-text 50 "
      "gold");
  EXPECT_EQ(hero.equipment[0], kKnife);
  EXPECT_EQ(hero.coin, 0);

  Play(
      "wait 0.3\ntap UIZengSong.OnBtn0\nexpect-text politely\n"
      "tap UIZengSong.OnBtn1\nwait 0.4\ntap UIHero.OnBag");
  EXPECT_EQ(hero.bag[kKnife], 1);
  EXPECT_EQ(data.GetWorldBagItemNum(kKnife), 0);

  // The listed piece left the warehouse while the screen stood open.
  data.worldBag = {{kKnife + 1, 1}};
  Play("tap UIHero.OnAttr\nwait 0.3\ntap UIHeroAttr.OnEqu0 2\nwait 0.3");
  data.worldBag.clear();
  Play("tap UIZengSong.OnBtn0");
  EXPECT_EQ(hero.equipment[0], kKnife) << "nothing is given out of an empty warehouse";
  EXPECT_FALSE(hero.bag.contains(kKnife + 1));
}

// One tap gives one piece. Giving the last piece selects the first piece left in its place, and
// giving one of two leaves the other under the same button: the second touch of a quick double tap
// on Give must give neither, while a later tap does.
TEST_F(HeroScreens, ADoubleTapOnGiveGivesOnlyThePieceChosen) {
  Hero& hero = OpenListOnRookie();
  data.worldBag = {{kKnife, 1}, {kKnife + 1, 1}};
  Play("tap UIHeroAttr.OnEqu0\nwait 0.3");
  const Vec2 button = UIZengSong::Self()->find("mBtn0")->stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", button.x, button.y);
  Play(tap + tap);
  EXPECT_EQ(hero.equipment[0], kKnife);
  EXPECT_EQ(data.GetWorldBagItemNum(kKnife + 1), 1);
  Play("wait 0.3\n" + tap);
  EXPECT_EQ(hero.equipment[0], kKnife + 1);
  EXPECT_EQ(hero.bag[kKnife], 1);

  data.worldBag = {{kKnife, 2}};
  Play("wait 3\ntap UIZengSong.OnEqu1\ntap UIZengSong.OnEqu0\n" + tap + tap);
  EXPECT_EQ(hero.bag[kKnife], 2);
  EXPECT_EQ(data.GetWorldBagItemNum(kKnife), 1);
  Play("wait 0.3\n" + tap);
  EXPECT_EQ(hero.bag[kKnife], 3);
  EXPECT_EQ(data.GetWorldBagItemNum(kKnife), 0);
}

// A name as wide as its plate shrinks on its one line between the heart and the rename button,
// clear of both: a generated name of seven Chinese characters, a nickname of the ten that renaming
// allows, and wide Latin letters.
TEST_F(HeroScreens, ANameAsWideAsThePlateStaysClearOfTheHeartAndTheRenameButton) {
  for (const std::string name :
       {"布魯克·迪克森", "一二三四五六七八九十", "Wallen·Hausmann", "WWWWWWWWWW"}) {
    SCOPED_TRACE(name);
    Hero& hero = OpenListOnRookie();
    hero.customName = name;
    UIHero::Self()->Reveal(hero.ID());
    Play("wait 0.1\nexpect-text " + name);
    EXPECT_THAT(drive::textFaults(), IsEmpty());
    const auto* shown = dynamic_cast<const engine::Label*>(UIHero::Self()->find("mName"));
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->textSize().height, 1.5f * shown->fittedSize());
    Play("tap UIHero.OnBack");
  }
}

// The gift screen closes under the finger: a quick second touch on its Close must not land on the
// list's Dismiss beneath.
TEST_F(HeroScreens, TheGiftScreensCloseStandsClearOfDismiss) {
  OpenListOnRookie();
  Play("tap UIHeroAttr.OnEqu0\nwait 0.3");
  const Rect dismiss = UIHero::Self()->find("mDel")->stageBox();
  const Button* close = nullptr;
  UIZengSong::Self()->walk([&](Node& node) {
    if (auto* button = dynamic_cast<Button*>(&node); button && button->handlerName() == "OnBtn1")
      close = button;
    return !close;
  });
  ASSERT_TRUE(close);
  EXPECT_FALSE(close->stageBox().intersects(dismiss));
}

TEST_F(HeroScreens, AdvancingTakesReputationAndAnEmblemThatIsStillInStock) {
  Hero& hero = OpenListOnRookie();
  data.buildings[BuildingId::kAssociation].level = 1;
  data.worldBag[kBronzeEmblem] = 0;
  Play("tap UIHero.OnUpdate\ntap UIHeroUpdate.OnUpdate");
  ExpectTip(TextCode::LackAssociationLevel);
  data.buildings[BuildingId::kAssociation].level = 2;
  Play("tap UIHeroUpdate.OnUpdate");
  ExpectTip(TextCode::LackReputation);
  hero.reputation = 200;
  Play("tap UIHeroUpdate.OnUpdate");
  ExpectTip(TextCode::LackEmblem);
  data.worldBag[kBronzeEmblem] = 1;
  Play("tap UIHeroUpdate.OnUpdate");
  EXPECT_EQ(hero.quality, 2);
  EXPECT_EQ(hero.reputation, 0);
  EXPECT_EQ(data.worldBag[kBronzeEmblem], 0);

  // The page showed the next emblem in stock; it was spent before the press.
  constexpr int kSilverEmblem = 992;
  data.buildings[BuildingId::kAssociation].level = 3;
  hero.reputation = 500;
  data.worldBag[kSilverEmblem] = 1;
  Play("tap UIHero.OnUpdate");
  data.worldBag[kSilverEmblem] = 0;
  Play("tap UIHeroUpdate.OnUpdate");
  ExpectTip(TextCode::LackEmblem);
  EXPECT_EQ(hero.quality, 2) << "no step without the emblem in stock";

  hero.quality = HeroCare::kTopQuality;
  Play("tap UIHero.OnUpdate\nexpect-text no higher rank\nexpect-no-text Emblem");
}

// After a step the page shows the next one under the same button: the second touch of a quick
// double tap must not take that step too, for reputation and an emblem the player saw no ask for.
TEST_F(HeroScreens, ADoubleTapOnAdvanceTakesOneStep) {
  Hero& hero = OpenListOnRookie();
  constexpr int kSilverEmblem = 992;
  data.buildings[BuildingId::kAssociation].level = 3;
  hero.reputation = 700;
  data.worldBag = {{kBronzeEmblem, 1}, {kSilverEmblem, 1}};
  Play("tap UIHero.OnUpdate\nwait 0.3");
  const Vec2 button = UIHeroUpdate::Self()->find("mStudy")->stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", button.x, button.y);
  Play(tap + tap);
  EXPECT_EQ(std::pair(hero.quality, data.worldBag[kSilverEmblem]), std::pair(2, 1));
  Play("wait 0.3\n" + tap);
  EXPECT_EQ(std::pair(hero.quality, hero.reputation), std::pair(3, std::int64_t{0}));
}

TEST_F(HeroScreens, TalentsAreLearnedPointByPointAndReset) {
  Hero& hero = OpenListOnRookie(13);
  hero.talents[9001] = 1;
  Play("tap UIHero.OnSkill\ntap UIHeroSkill.OnStudy\nwait 0.3\ntap UIHeroSkillUpdate.OnClick2");
  hero.skillOffer.resize(2);
  // A choice that outlasted a smaller draw studies nothing, and says nothing.
  Play("tap UIHeroSkillUpdate.OnStudy\nexpect-no UITextTip");
  EXPECT_TRUE(hero.skills.empty());

  Play(
      "tap UIHeroSkillUpdate.OnClick0\ntap UIHeroSkillUpdate.OnStudy\nwait 0.3\ntap "
      "UIHeroSkillUpdate.OnStudy");
  Play("expect-no UIHeroSkillUpdate");
  EXPECT_EQ(DataHelper::HeroSkillPointUsed(hero.skills), 2);

  data.diamonds = 99;
  Play("tap UIHeroSkill.OnReset\nwait 0.3\ntap UIConfirmDlg.OnYes");
  ExpectTip(TextCode::ResetLacksDiamonds);
  data.diamonds = 100;
  Play("tap UIHeroSkill.OnReset\nwait 0.3\ntap UIConfirmDlg.OnYes");
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(HeroCare::PointsOf(hero).free, 2);
  EXPECT_TRUE(hero.talents.contains(9001));
}

// The praise for a talent stays over the cards that the study brings: the next draw while points
// are left, the page's own rows once the last point is spent.
TEST_F(HeroScreens, TheTalentsPraiseIsDrawnOverTheCardsThatFollowIt) {
  OpenListOnRookie(13);
  Play("tap UIHero.OnSkill\ntap UIHeroSkill.OnStudy\nwait 0.3");
  for (const char* study : {"a point left", "the last point"}) {
    Play("tap UIHeroSkillUpdate.OnClick0\ntap UIHeroSkillUpdate.OnStudy\nwait 0.1");
    ASSERT_TRUE(UITextTip::Self()) << study;
    // Only the finger's sparkle may be drawn after it.
    std::vector<std::string> over;
    bool passed = false;
    engine::Director::instance().root().walk([&](Node& node) {
      if (&node == UITextTip::Self()) return !(passed = true);
      if (dynamic_cast<UITouchEffectLayer*>(&node)) return false;
      if (passed && node.isShown() && !node.stageBox().size.empty()) over.push_back(node.name());
      return true;
    });
    EXPECT_THAT(over, ::testing::IsEmpty()) << study;
    Play("wait 0.5");
  }
  Play("expect-no UIHeroSkillUpdate");
}

// After a study the cards are drawn anew under the finger: the second touch of a quick double tap
// on Study must not spend the next point on a talent the player has not seen, while a later tap
// does.
TEST_F(HeroScreens, ADoubleTapOnStudySpendsOnePoint) {
  Hero& hero = OpenListOnRookie(13);
  Play("tap UIHero.OnSkill\ntap UIHeroSkill.OnStudy\nwait 0.3\ntap UIHeroSkillUpdate.OnClick0");
  const Vec2 button = UIHeroSkillUpdate::Self()->find("mStudy")->stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", button.x, button.y);
  // Each of the driver's taps lets a fifth of a second pass after the finger lifts.
  Play(tap + tap);
  EXPECT_EQ(DataHelper::HeroSkillPointUsed(hero.skills), 1);
  Play("expect UIHeroSkillUpdate\nwait 0.3\n" + tap + "expect-no UIHeroSkillUpdate");
  EXPECT_EQ(DataHelper::HeroSkillPointUsed(hero.skills), 2);
}

// A paid refresh puts new cards on show at once: the second touch of a quick double tap on it
// must not pay for another draw and throw the first away unseen, while a later tap does.
TEST_F(HeroScreens, ADoubleTapOnNewCardsPaysForOneDraw) {
  OpenListOnRookie(13);
  data.diamonds = 60;
  Play("tap UIHero.OnSkill\ntap UIHeroSkill.OnStudy\nwait 0.3");
  const Vec2 button = UIHeroSkillUpdate::Self()->find("mRefresh")->stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", button.x, button.y);
  Play(tap + tap);
  EXPECT_EQ(data.diamonds, 40);
  Play("wait 0.3\n" + tap);
  EXPECT_EQ(data.diamonds, 20);
}

TEST_F(HeroScreens, ATappedTalentCardShowsItsDescriptionAloneForASecond) {
  OpenListOnRookie(13);
  Play("tap UIHero.OnSkill\ntap UIHeroSkill.OnStudy\nwait 0.3");
  const auto described = [] {
    std::string cards;
    for (const char* info :
         {"UIHeroSkillUpdate.mInfo0", "UIHeroSkillUpdate.mInfo1", "UIHeroSkillUpdate.mInfo2"}) {
      try {
        drive::findTarget(info, 1);
        cards += '1';
      } catch (const drive::Failure&) {
        cards += '0';
      }
    }
    return cards;
  };
  EXPECT_EQ(described(), "000");
  Play("tap UIHeroSkillUpdate.OnClick1\nwait 0.5");
  EXPECT_EQ(described(), "010");
  Play("tap UIHeroSkillUpdate.OnClick2\nwait 0.7");
  EXPECT_EQ(described(), "001");
  Play("wait 0.2");
  EXPECT_EQ(described(), "000");
}

TEST_F(HeroScreens, AHallStudiesOneSkillAtATime) {
  OpenHallOfHonour(3849);
  Play("open UIOccupationSkill\ntap UIOccupationSkillInfo.OnDevelop\nexpect-text Need 3850");
  data.gold = 20'000;
  Play("tap UIOccupationSkillInfo.OnDevelop\nexpect-text 00:10:00\nexpect-text Finish now");

  // Another level keeps its own price while the study runs.
  Play(
      "tap UIOccupationSkillPageItem.OnSkill 3\nwait 31\nexpect-text 5,850\ntap "
      "UIOccupationSkillInfo.OnDevelop");
  ExpectTip(TextCode::SkillNeedsPreviousLevel);
  Play("tap UIOccupationSkill.OnFollowing\nwait 1\ntap UIOccupationSkillInfo.OnDevelop");
  ExpectTip(TextCode::SkillStudyBusy);

  data.diamonds = 19;
  Play("tap UIOccupationSkill.OnPrevious\nwait 1\ntap UIOccupationSkillInfo.OnDevelop");
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(SkillStudy::RecordOf(200).CurSkillLv(), 2);

  // The button gives way for a moment, so a double tap does not buy the next level.
  Play("expect-text Studied\nexpect-no-text 5,850\nwait 1.1\nexpect-text 5,850");

  Play("tap UIOccupationSkillInfo.OnDevelop\nskip 1200\nwait 1.1\nexpect-no-text Finish now");
  EXPECT_EQ(SkillStudy::RecordOf(200).CurSkillLv(), 3);
}

TEST_F(HeroScreens, ADoubleTapOnStudyDoesNotAlsoFinishTheStudyForDiamonds) {
  OpenHallOfHonour(20'000);
  data.diamonds = 100;
  Play("open UIOccupationSkill\nwait 0.5");
  const Vec2 button = UIOccupationSkillInfo::Self()->find("mDevelop")->stageBox().center();
  const std::string tap = fmt::format("tap {} {}\n", button.x, button.y);
  Play(tap + "wait 0.2\n" + tap + "expect-text Finish now");
  EXPECT_EQ(data.diamonds, 100);
  EXPECT_GT(SkillStudy::RecordOf(200).CheckStudyingTime(false), 0);

  // A moment later the button finishes the study.
  Play("wait 1\n" + tap);
  EXPECT_LT(data.diamonds, 100);
  EXPECT_EQ(SkillStudy::RecordOf(200).CurSkillLv(), 2);
}

TEST_F(HeroScreens, ASkillsDescriptionBeginsIndented) {
  OpenHallOfHonour(0);
  Play("open UIOccupationSkill\ntap UIOccupationSkillPageItem.OnSkill 3\nwait 0.3");
  EXPECT_EQ(UIOccupationSkillInfo::Self()->find<Label>("mText1")->text(),
            "        " + skillConfigMgr::Instance().Get(200, 3).desc);
}

TEST_F(HeroScreens, ARequirementsTooltipTakesThePlaceOfTheStudysRefusal) {
  OpenHallOfHonour(0);
  Play("open UIOccupationSkill\ntap UIOccupationSkillInfo.OnDevelop\nexpect-text Need 3850");
  Play("tap UIOccupationSkillInfo.OnBtn0_\nwait 0.1\nexpect UIMaterialnfo\nexpect-no UITextTip");
}

TEST_F(HeroScreens, ALevelChosenWhileAFinishedStudyShowsStaysChosen) {
  OpenHallOfHonour(20'000);
  data.diamonds = 100;
  Play("open UIOccupationSkill\ntap UIOccupationSkillInfo.OnDevelop\nwait 1.1");
  Play("tap UIOccupationSkillInfo.OnDevelop\nexpect-text Studied");
  Play("tap UIOccupationSkillPageItem.OnSkill 5\nwait 1.1\nexpect-text Lv.5\nexpect-no-text Lv.3");
}

TEST_F(HeroScreens, ThePriceOfFinishingAStudyIsRefreshedEveryHalfMinute) {
  OpenHallOfHonour(20'000);
  Play("open UIOccupationSkill\ntap UIOccupationSkillInfo.OnDevelop\nexpect-text Finish now");
  const auto price = [] { return UIOccupationSkillInfo::Self()->find<Label>("mNeedCoin")->text(); };
  EXPECT_EQ(price(), "20");
  // 500 s to go would cost 17, but the price shown waits for its refresh.
  Play("skip 100\nwait 2");
  EXPECT_EQ(price(), "20");
  Play("wait 29");
  EXPECT_EQ(price(), "16");
}

TEST_F(HeroScreens, AShortHallOrMaterialIsNamedAndAnUnknownMaterialRefusesWithoutAWord) {
  skillConfig row = skillConfigMgr::Instance().Get(2100, 1);
  data.gold = row.researchCoin;
  row.researchItemNum2 = 0;
  const int hallLevel = row.researchBuildingLv;
  const struct {
    int hallLevel;
    int material;
    std::string tip;  // empty: no tip at all
  } cases[] = {
      {hallLevel - 1, row.researchItemId1,
       Helper::Format(Helper::TextFromCode(TextCode::SkillNeedsBuilding), hallLevel,
                      buildingConfigMgr::Instance().Get(row.researchBuildingId, hallLevel).name)},
      {hallLevel, row.researchItemId1,
       Helper::Format(Helper::TextFromCode(TextCode::SkillNeedsMaterial), row.researchItemNum1,
                      DataHelper::FindMaterial(row.researchItemId1)->name)},
      {hallLevel, 12345, ""},
  };
  Play("open UIOccupationSkill");
  for (const auto& each : cases) {
    data.buildings[row.researchBuildingId].level = each.hallLevel;
    row.researchItemId1 = each.material;
    data.worldBag.erase(each.material);
    UITextTip::CloseIfOpen();
    UITextTip::Show(SkillStudy::checkCondition(row));
    if (each.tip.empty()) {
      EXPECT_FALSE(UITextTip::Self()) << each.material;
    } else {
      Play("expect-text " + each.tip);
    }
  }
}

TEST_F(HeroScreens, AHallOpensOnItsOwnSkillsAndKeepsAFeeForEachLevel) {
  data.learnedSkills.clear();
  MainTown::Self()->OpenBuilding(BuildingId::kAbbey, Event::UpInside);
  Play("wait 0.5\ntap UISceneBuild13.OnStudy\nwait 0.5\nexpect-text Smite");
  Play("tap UIOccupationSkillInfo.OnSetPirce\nwait 0.5");
  const std::string skillPicture =
      UIOccupationSkillInfo::Self()->find<engine::Sprite>("mIcon")->picture();
  UISetPrice::Self()->walk([&skillPicture](Node& node) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    EXPECT_FALSE(sprite && node.isVisible() && sprite->picture() == skillPicture)
        << "the price dialog asks for a price alone";
    return node.isVisible();
  });
  UISetPrice::Self()->SetPrice(1320, 2640);
  Play("tap UISetPrice.OnOk\nexpect-text 2640");
  EXPECT_EQ(SkillStudy::Fee(skillConfigMgr::Instance().Get(400, 2)), 2640);
  EXPECT_EQ(SkillStudy::Fee(skillConfigMgr::Instance().Get(400, 1)), 1200);

  // Only the hall tabs keep a highlight; a class tab lights only while it is pressed.
  Play("tap UIOccupationSkill.OnOccupation1\nwait 0.3");
  for (const char* tab : {"mOccupation", "mOccupation1", "mOccupation2"}) {
    EXPECT_FALSE(UIOccupationSkill::Self()->find<Button>(tab)->isHighlighted()) << tab;
  }
}

TEST_F(HeroScreens, TheAbbeysSkillScreenStandsAboveItsRoom) {
  const struct {
    int building;
    const char* screen;
    int zOrder;
  } halls[] = {{BuildingId::kHallOfHonour, "UISceneBuild09", 0},
               {BuildingId::kMagicAssociation, "UISceneBuild11", 0},
               {BuildingId::kAbbey, "UISceneBuild13", 2},
               {BuildingId::kSkillUnion, "UISceneBuild15", 0}};
  for (const auto& hall : halls) {
    MainTown::Self()->OpenBuilding(hall.building, Event::UpInside);
    Play(fmt::format("wait 0.5\ntap {}.OnStudy\nwait 0.5", hall.screen));
    ASSERT_TRUE(UIOccupationSkill::Self()) << hall.screen;
    EXPECT_EQ(UIOccupationSkill::Self()->zOrder(), hall.zOrder) << hall.screen;
    UIOccupationSkill::Self()->parent()->removeFromParent();
  }
}

TEST_F(HeroScreens, EveryClassOfEveryHallHasPicturesAndDescriptions) {
  data.learnedSkills.clear();
  Play("open UIOccupationSkill");
  for (int hall = 0; hall < UIOccupationSkill::kHalls; ++hall) {
    Play("tap UIOccupationSkill.OnBtn" + std::to_string(hall));
    Play("tap UIOccupationSkill.OnOccupation1\ntap UIOccupationSkill.OnOccupation2");
  }
  EXPECT_THAT(data.learnedSkills, SizeIs(36));

  UIOccupationSkillInfo* detail = UIOccupationSkillInfo::Self();
  const Label* description = detail->find<Label>("mText1");
  for (const auto& [skillId, record] : data.learnedSkills) {
    for (int level = 1; level <= SkillStudy::kLevels; ++level) {
      detail->UpdateInfo(skillId, level);
      EXPECT_FALSE(description->text().empty()) << skillId + level;
    }
  }
}

}  // namespace

// A question's yes runs the handler that asked it again, which writes its name again; the cells
// and icons write their clicks.
TEST_F(HeroScreens, TheHandlersThatAQuestionCallsBackAndTheCellsWriteTheirLines) {
  DebugLines log;
  constexpr int kFineKnife = kKnife + 2;
  const struct {
    std::function<void(Hero&)> ready;
    std::function<void()> play;
    std::vector<std::string> lines;
    std::vector<std::string> unwanted = {};
  } rows[] = {
      {[&](Hero&) { Play("tap UIHero.OnAttr"); },
       [&] { Play("tap UIHeroAttr.OnHire\nwait 0.3\ntap UIHeroHire.OnYes"); },
       {"OnHire", "OnHire"}},
      {[](Hero&) {},
       [&] { Play("tap UIHero.OnDel\nwait 0.3\ntap UIHeroFire.OnYes"); },
       {"OnDel", "OnDel"}},
      {[&](Hero&) { Play("tap UIHero.OnSkill"); },
       [&] {
         UIHeroSkill::Self()->OnReset(UIHeroSkill::Self(), Event::UpInside);
         Play("wait 0.3\ntap UIConfirmDlg.OnYes");
       },
       {"OnReset", "OnReset"}},
      {[&](Hero& hero) {
         hero.bag[kFineKnife] = 1;
         Play("tap UIHero.OnBag");
       },
       [&] { Play("tap UIHeroBag.cell"); },
       {"Click"}},
      {[&](Hero& hero) {
         hero.talents[9001] = 1;
         Play("tap UIHero.OnSkill");
       },
       [&] { Play("tap UIHeroSkillItem.OnClick"); },
       {"Click"},
       {"OnClick"}},
      // The list's click, the cells that the selection leaves and comes to, and the tab shown.
      {[&](Hero&) { Play("tap UIHero.OnBag"); },
       [&] { Play("tap UIHeroItem_.OnClick 2"); },
       {"Click", "OnClick", "OnClick", "OnBag"},
       {"OnAttr", "OnSkill", "OnUpdate"}},
      // A sort builds the list again and selects its first cell, while that cell's button is
      // the only one in the grid: the cell left writes its click only when it is that one, here
      // after a sort that chose the same first cell, not after a tap on the second. Then the
      // attributes tab runs for it.
      {[&](Hero&) { Play("tap UIHero.OnSort\nwait 0.3\ntap UIHero.OnSort0\ntap UIHero.OnBag"); },
       [&] { Play("tap UIHero.OnSort\nwait 0.3\ntap UIHero.OnSort0"); },
       {"OnSort", "OnSort0", "OnClick", "OnClick", "OnAttr"},
       {"OnBag", "OnSkill", "OnUpdate"}},
      {[&](Hero&) {
         Play(
             "tap UIHero.OnSort\nwait 0.3\ntap UIHero.OnSort0\ntap UIHero.OnBag\n"
             "tap UIHeroItem_.OnClick 2");
       },
       [&] { Play("tap UIHero.OnSort\nwait 0.3\ntap UIHero.OnSort0"); },
       {"OnSort", "OnSort0", "OnClick", "OnAttr"},
       {"OnBag", "OnSkill", "OnUpdate"}},
  };
  for (const auto& row : rows) {
    engine::Director::instance().replaceScene(make<engine::Scene>());
    driver->frame();
    data.gold = 5000;
    row.ready(OpenListOnRookie(13));
    Play("wait 0.3");
    const auto& lines = log.heard([&] {
      row.play();
      Play("wait 0.3");
    });
    EXPECT_TRUE(DebugLines::Wrote(lines, row.lines, row.unwanted)) << row.lines.front();
  }

  // The hall's study writes the skill and the level that it studies, together: skill 200, its
  // level chosen on the page.
  OpenHallOfHonour(20'000);
  const auto& lines =
      log.heard([&] { Play("open UIOccupationSkill\ntap UIOccupationSkillInfo.OnDevelop"); });
  EXPECT_TRUE(DebugLines::Wrote(lines, {"20[1-6]"}));
}

// Each pop-up over an adventurer's page closes under the finger, over the list with its own back
// arrow, tabs, cells and slots: the second touch of a quick double tap on the button that closed
// it must leave the list as one tap does, and a later tap reaches the list again.
TEST_F(HeroScreens, ADoubleTapOnWhatClosesAnAdventurersPopUpDoesWhatOneTapDoes) {
  struct Case {
    const char* page;
    const char* opening;
    const char* closing;
  };
  const Case cases[] = {
      {"UIHero.OnAttr", "UIHeroAttr.OnEqu0", "UIZengSong.OnBtn1"},
      {"UIHero.OnAttr", "UIHeroAttr.OnSignName", "UIHeroReName.OnBack"},
      {"UIHero.OnAttr", "UIHeroAttr.OnSignName\nwait 0.4\ntap UIHeroReName.OnInput\ntype Robyn",
       "UIHeroReName.OnYes"},
      {"UIHero.OnAttr", "UIHeroAttr.OnHire", "UIHeroHire.OnNo"},
      {"UIHero.OnAttr", "UIHeroAttr.OnHire", "UIHeroHire.OnYes"},
      {"UIHero.OnAttr", "UIHero.OnDel", "UIHeroFire.OnNo"},
      {"UIHero.OnAttr", "UIHero.OnDel", "UIHeroFire.OnYes"},
      {"UIHero.OnSkill", "UIHeroSkill.OnStudy", "UIHeroSkillUpdate.OnBack"},
      // Last, for the later tap on the list's own back arrow beneath.
      {"UIHero.OnAttr", "UIHeroAttr.OnEqu0", "UIZengSong.OnBack"},
  };
  // The list and what lies over it, less what the town's life changes meanwhile: the purse, and
  // the levels on the cells.
  const auto listShown = [] {
    std::istringstream lines(drive::describeScene());
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
      if (shown.empty() && line.find_first_not_of(' ') != line.find("UIHero")) continue;
      if (!line.ends_with(" mCoin") && !line.ends_with(" mMoney") && !line.ends_with(" mCurAttr"))
        shown += line + '\n';
    }
    return shown;
  };
  for (const auto& [page, opening, closing] : cases) {
    SCOPED_TRACE(closing);
    std::array<std::string, 2> shown;
    for (const int taps : {1, 2}) {
      Start();
      OpenListOnRookie(13);
      data.gold = 5000;
      data.diamonds = 100;
      Play(fmt::format("tap {}\nwait 0.4\ntap {}\nwait 0.4", page, opening));
      const auto at = drive::reachablePoint(drive::findTarget(closing, 1));
      ASSERT_TRUE(at);
      const std::string tap = fmt::format("tap {} {}\n", at->x, at->y);
      Play((taps == 2 ? tap + tap : tap) + "wait 0.4");
      shown[taps - 1] = listShown();
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_FALSE(shown[1].empty());
  }
  Play("tap UIHero.OnBack\nexpect-no UIHero");
}

// A hand drags the list each way, rows coming into view and leaving it, against both of its ends
// and past them, while a row's portrait pulses. Each frame, painted in turn over the one before as
// a window paints it, has the pixels of the same frame painted afresh, which draws the rows as
// ever. The fresh paint's canvas holds nothing still, and leaves the list's picture to the window,
// which carries it from frame to frame as the game's does: a picture not moved with the list, a
// strip of it left unpainted or a row that changed and was not painted again into it shows. The
// finger's sparks are hidden: a window holds them where they were painted until they have moved
// half a pixel, with the list or without it.
TEST_F(HeroScreens, TheDraggedListShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  for (int i = 0; i < 40; ++i) {
    const peopleInfo rookie{.name = "Robin", .nameId = 3, .talents = {}, .exp = 0};
    Hero& hero = registry.RegisterEntity(MakeNewcomer(rookie, 1 + i % 5, Hero::kOrdinary), false);
    hero.SetTmpWaitingTime(9999.f);
    hero.quality = 1 + i % 3;
  }
  UIHero* list = UIHero::Open();
  Play("wait 0.5");
  engine::Director::instance().root().walk([](Node& node) {
    if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
    return true;
  });
  auto* table = list->find<engine::TableView>("mContainer");
  ASSERT_TRUE(table);
  ASSERT_GT(table->contentSize().height, 2 * table->size().height);
  ASSERT_TRUE(table->cellAt(1));
  Node* portrait = nullptr;
  table->cellAt(1)->walk([&](Node& node) {
    if (!portrait && dynamic_cast<Sprite*>(&node)) portrait = &node;
    return true;
  });
  ASSERT_TRUE(portrait);
  portrait->run(
      act::repeatForever(act::sequence({act::opacityTo(0.2f, 60), act::opacityTo(0.2f, 255)})));

  WindowPixels window;
  ASSERT_TRUE(window.ready());
  int through = 0, paintedWhole = 0;
  const auto frame = [&](const std::string& what) {
    driver->frame();
    const WindowPixels::Pixels shown = window.Shown();
    if (const engine::KeptPicture* picture = table->keptPicture(); picture && picture->holds()) {
      ++through;
      paintedWhole = picture->paintedWhole();
    }
    EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh()), 0)
        << what << ", the list at " << table->offset().y;
  };
  struct Stroke {
    const char* what;
    float step;
    int frames;
  };
  // The finger rests before it lifts, within the list's ends: a list gliding or easing to a stop
  // is held where it was by a window until it has moved half a pixel.
  const auto drag = [&](std::initializer_list<Stroke> strokes, bool shownPressed = true) {
    Vec2 finger = table->stageBox().center();
    engine::Director::instance().touchBegan(finger);
    if (shownPressed) frame("pressed");
    for (const Stroke& stroke : strokes) {
      for (int i = 0; i < stroke.frames; ++i) {
        finger.y += stroke.step;
        engine::Director::instance().touches().move(finger);
        frame(stroke.what);
      }
    }
    for (int i = 0; i < 10; ++i) frame("held");
    engine::Director::instance().touches().end(finger);
    for (int i = 0; i < 10; ++i) frame("let go");
  };
  // Within its ends, rows coming in at the bottom and going at the top, and back.
  drag({{"down the list", 6, 30},
        {"back up", -6, 12},
        {"down in long steps", 24, 6},
        {"down in longer steps", 60, 3},
        {"back up in longer steps", -60, 3}});
  EXPECT_GT(through, 40);
  // Placed anew only where the view left what it held.
  EXPECT_LT(paintedWhole, 5);
  // To each end and past it, where it gives by parts of a pixel, and back within it: let go, it
  // rests on a whole point, where the next drag is drawn through the picture again.
  drag({{"to the bottom", 24, 30}, {"past the bottom", 6, 4}, {"back from the bottom", -12, 10}});
  drag({{"to the top", -48, 24}, {"past the top", -6, 4}, {"back from the top", 12, 30}});
  // Flung, it glides between points; a finger that stops it sets it on a whole point, and drags
  // on through the picture.
  through = 0;
  Vec2 finger = table->stageBox().center();
  engine::Director::instance().touchBegan(finger);
  for (int i = 0; i < 8; ++i) {
    finger.y += 9;
    engine::Director::instance().touches().move(finger);
    frame("flung");
  }
  engine::Director::instance().touches().end(finger);
  for (int i = 0; i < 3; ++i) frame("gliding");
  // Set on its point in the frame of its first step, as a window would hold it otherwise.
  drag({{"stopped and dragged", 6, 20}}, false);
  EXPECT_GT(through, 15);
  // Once the hand has rested a moment the list is drawn as ever, and its picture goes.
  for (int i = 0; i < 200; ++i) frame("resting");
  EXPECT_FALSE(table->keptPicture());
}

// The hero list's texts hang on the town, not on the tap: the pointer resting on Heroes has the
// list made as it would open and its texts drawn between frames, so that the tap's first picture
// draws none of them; the list's own first picture drew each text it showed.
// The list made as the pointer rests on Heroes is the one the tap opens, and it opens as one made
// at the tap does, though an adventurer came to town between: the same picture, pixel for pixel,
// the newcomer listed and counted, the same one selected, the same lines written.
TEST_F(HeroScreens, TheHeroListMadeAheadIsTheOneOpenedAndShowsTheTownAsAtTheTap) {
  struct Opened {
    WindowPixels::Pixels shown;
    std::set<std::string> texts;
    std::vector<std::string> lines;
    int selected = 0;
    std::size_t listed = 0;
  } opened[2];
  for (const bool rested : {false, true}) {
    SCOPED_TRACE(rested ? "made ahead" : "made at the tap");
    if (rested) Start();
    Play("wait 1");
    WindowPixels window;
    ASSERT_TRUE(window.ready());
    const Vec2 place = RestOn(window, "UITown.OnHero", 1, rested);
    engine::Director& director = engine::Director::instance();
    const UIHero* ahead = UITown::Self()->HeroListMadeAhead();
    EXPECT_EQ(ahead != nullptr, rested);
    const peopleInfo rookie{.name = "Robin", .nameId = 3, .talents = {}, .exp = 0};
    const int newcomer =
        registry.RegisterEntity(MakeNewcomer(rookie, 1, Hero::kOrdinary), false).ID();
    DebugLines log;
    Opened& got = opened[rested];
    got.lines = log.heard([&] {
      PressAndRelease(window, place);
      got.shown = window.Shown();
    });
    if (rested) director.touches().unhover();
    ASSERT_TRUE(UIHero::Self());
    if (rested) {
      EXPECT_EQ(UIHero::Self(), ahead) << "made again in the frame of the tap";
    }
    EXPECT_FALSE(UITown::Self()->HeroListMadeAhead());
    const std::vector<Hero*> listed = UIHero::Self()->UpdateJobNum(UIHero::kAllClasses);
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const Hero* hero) {
      return hero->ID() == newcomer;
    })) << "the newcomer is missing";
    got.listed = listed.size();
    got.selected = UIHero::Selected() ? UIHero::Selected()->ID() : 0;
    got.texts = ShownTexts(UIHero::Self());
  }
  EXPECT_EQ(WindowPixels::Differing(opened[false].shown, opened[true].shown), 0);
  EXPECT_EQ(opened[false].texts, opened[true].texts);
  EXPECT_EQ(opened[false].lines, opened[true].lines);
  EXPECT_EQ(opened[false].selected, opened[true].selected);
  EXPECT_EQ(opened[false].listed, opened[true].listed);
}

TEST_F(HeroScreens, TheHeroListsTextsAreDrawnBeforeTheTapWhileThePointerRestsOnHeroes) {
  Play("wait 1");
  EXPECT_EQ(TextsDrawnByTheTapsFirstPicture("UITown.OnHero", "UIHero"), 0u);
  EXPECT_THAT(ShownTexts(UIHero::Self()), SizeIs(Ge(20u)));
}
