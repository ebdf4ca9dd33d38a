/*
 * Puts adventurers through a save and a load of the test town, then checks the stored text, the
 * adventurers that come back, or both. Damage is planted either on a live adventurer before the
 * save or straight in the stored strings, which lets a test feed the loader values that a plain
 * save would not produce. A load replaces the Hero objects, so a reference taken before it is good
 * only until then, and later checks go through Get. Ids are given in order from 2 here, which is
 * why the first adventurer a test makes is read back as hero2 and the second as hero3.
 */
#include <climits>
#include <cmath>

#include "Classes/Data/Helper.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"
#include "tests/rules/TownFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Visit::Become;

namespace {

class HeroSave : public TownFixture {
 protected:
  // Saves adventurer 2, replaces a piece of its record and loads the town again.
  Hero& ReloadWith(std::string_view from, std::string_view to) {
    // Saving first makes hero2 match the adventurer as it stands now, with the repairs of earlier
    // loads in the same test.
    data.Save();
    std::string record = UserData::GetStringValue("hero2");
    const std::size_t at = record.find(from);
    // Only the first match is replaced, so the piece must be long enough to single out its place:
    // "[1," finds the start of "info". A failed expectation does not leave the function, and
    // replace then throws for a position past the end, so the printed record is the clue to read.
    EXPECT_NE(at, record.npos) << record;
    UserData::SetStringValue("hero2", record.replace(at, from.size(), to));
    Reload();
    return Get(2);
  }

  Hero& Get(int id) { return *registry.Entities().at(id); }
};

TEST_F(HeroSave, TheRecordHasItsStoredForm) {
  Hero& hero = Adventurer(1, 750);
  hero.customName = "Ann";
  // Stored in hundredths as a whole number: 1.234 becomes the 123 shortly before the name.
  hero.tmpWaitingTime = 1.234f;
  // Only 3,1 reaches "map"; the entries holding 0 and -1 are left out.
  hero.visitMap = {{3, 1}, {150, 0}, {4, -1}};
  hero.talents = {{111, 1}, {7, 1}};
  // Two of the five reach "hbag", 101 with 4 and 999101 with 1. The 201 with a count of 0 is
  // dropped, and so are 998 and 999107 despite their counts.
  hero.bag = {{101, 4}, {201, 0}, {998, 9}, {999101, 1}, {999107, 1}};
  hero.equipment = {{0, 999101}, {1, 999101}};
  // Positions lose their fraction toward zero, 1.9 to 1 and -2.9 to -2, while 2.5 and 0.5 are
  // stored in hundredths as 250 and 50.
  hero.move = {{1.9f, -2.9f}, {30, 40}, 2.5f, 0.5f, 0.f};
  data.Save();

  EXPECT_EQ(UserData::GetStringValue("ids"), R"({"2":{"0":2}})");
  // Doubled braces are fmt's way to print one; the two single pairs take fatigue and experience
  // from the hero, since this test does not set them.
  EXPECT_EQ(UserData::GetStringValue("hero2"),
            fmt::format(R"({{"2":{{"info":[1,1,"",0,1,1,6,199,0,100,{},{},750,0,0,0,0,0,0,-1,0,0,)"
                        R"(123,3,"Ann"],"map":[3,1],"path":[],"team":[-1,-1,-1,-1],"member":[],)"
                        R"("talent":[111,1],"skill":[],"sRecord":[],"oskill":[901,0],)"
                        R"("hbag":[101,4,999101,1],"equ":[0,999101],"tbag":[],)"
                        R"("move":[1,-2,30,40,250,50,0]}}}})",
                        hero.fatigue, hero.exp));
}

// The record is written as text at once; it must still be what the Json printer writes.
TEST_F(HeroSave, ANameIsWrittenAsTheJsonPrinterWritesIt) {
  Adventurer(1, 750);
  Hero& named = Adventurer(1, 750);
  // The expected text escapes the quotes, backslash, newline and control character but leaves the
  // Chinese letters and the slash as they are. The slash also ends the \x01 escape: a hex digit in
  // its place would be read as part of it.
  const std::string name = "\"Ann\" \\ 安娜\n\x01/";
  named.customName = name;
  data.Save();

  EXPECT_EQ(UserData::GetStringValue("ids"), R"({"2":{"0":2},"3":{"0":3}})");
  const std::string text = UserData::GetStringValue("hero3");
  // Parsing and printing again must give the same text, so any difference in escapes, spacing or
  // order shows here.
  EXPECT_EQ(Json::Parse(text).Text(), text);
  EXPECT_THAT(text, testing::HasSubstr(R"(,"\"Ann\" \\ 安娜\n\u0001/"],"map")"));
  Reload();
  EXPECT_EQ(Get(3).customName, name);
}

TEST_F(HeroSave, ARecruitWalksToTheAssociationAndIsTheSameAfterARestart) {
  NewTown::InitHero(1, 0, 1, false);
  Hero& hero = Get(2);
  hero.talents.clear();
  hero.UpdateEquipment(0, 999102);
  hero.SetDefaultCoin();
  EXPECT_THAT(hero.coin, testing::AllOf(testing::Ge(700), testing::Le(1299)));
  // Hired before the save, so that the last expectation has a hire to see ended.
  hero.hireTimer = Hero::kHired;
  RunUntilIn<InAssociationl>(hero);

  // The tuple holds copies, which stay valid when the reload replaces the hero they came from.
  const auto before = std::tuple(hero.GetName(), hero.coin, hero.equipment, hero.attr);
  SaveAndReload();
  EXPECT_EQ(std::tuple(Get(2).GetName(), Get(2).coin, Get(2).equipment, Get(2).attr), before);
  EXPECT_TRUE(Is<InAssociationl>(Get(2)));
  EXPECT_FALSE(Get(2).IsEmployed()) << "a hire ends with every load";
}

// The save keeps an adventurer's employment as a number that older saves hold too, and reads any
// number as one of the four: a hire on the page ends with the load, a place in a team outlasts it.
TEST_F(HeroSave, EachEmploymentKeepsItsNumberAndAHireEndsWithTheLoad) {
  using enum Hero::Employment;
  const struct {
    Hero::Employment set;
    float saved;
    Hero::Employment loaded;
  } kept[] = {
      {kFree, 0.f, kFree},
      {kHired, 7200.f, kFree},
      {kInPlayerTeam, 999999.f, kInPlayerTeam},
      {kDismissed, -999.f, kDismissed},
  };
  for (const auto& c : kept) {
    SCOPED_TRACE(c.saved);
    Hero& hero = Adventurer();
    hero.SetEmployment(c.set);
    EXPECT_EQ(hero.hireTimer, c.saved);
    EXPECT_EQ(hero.IsEmployed(), c.set == kHired || c.set == kInPlayerTeam);
    // The id is noted before the reload because the reference is of no use after it; every pass
    // adds one more adventurer, so the id differs each time.
    const int id = hero.ID();
    SaveAndReload();
    EXPECT_EQ(Get(id).GetEmployment(), c.loaded);
  }
  const struct {
    float saved;
    Hero::Employment read;
  } read[] = {{0.5f, kHired},  {7200.5f, kInPlayerTeam}, {-0.5f, kFree},
              {-998.f, kFree}, {-1000.f, kDismissed},    {std::nanf(""), kFree}};
  // Numbers between the four stored ones fall to a neighbour: 0.5 is still a hire, 7200.5 is
  // already a team, -998 is free and -1000 dismissed. NaN, which fails every ordered comparison,
  // must come out free.
  for (const auto& c : read) EXPECT_EQ(Hero::EmploymentOf(c.saved), c.read) << c.saved;
}

TEST_F(HeroSave, HugeTotalsStopAtTheLargestInt) {
  Hero& hero = Adventurer();
  // This needs more than 32 bits. The total must stop at 2147483647; keeping just its low 32 bits
  // would give 705032704.
  hero.coin = hero.reputation = 5'000'000'000;
  SaveAndReload();
  EXPECT_EQ(Get(2).coin, INT_MAX);
  EXPECT_EQ(Get(2).reputation, INT_MAX);
}

TEST_F(HeroSave, WhatIsOutOfRangeIsRepaired) {
  Adventurer(1, 750);
  // The first number of "info" picks the state to resume. Each repaired load ends in the gate
  // state, which is saved as 1 again, so the next pass finds its "[1,".
  for (const char* place : {"[17,", "[22,", "[-4,"}) {
    EXPECT_TRUE(Is<BackInCityGate>(ReloadWith("[1,", place))) << place;
  }
  EXPECT_THAT(ReloadWith(R"("path":[])", R"("path":[3,52])").path, IsEmpty());
  EXPECT_THAT(ReloadWith(R"("path":[])", R"("path":"x")").path, IsEmpty());
  EXPECT_EQ(ReloadWith(R"("team":[-1,-1,-1,-1])", R"("team":[2])").leaderId, -1);
  // In "team" the second number is the battle position, where 12 comes back as 8, and the third is
  // the battle result, where 5 comes back as Pending.
  EXPECT_EQ(ReloadWith(R"("team":[-1,-1,)", R"("team":[-1,12,)").battlePosition, 8);
  EXPECT_EQ(ReloadWith(R"(-1,-1],"member")", R"(5,-1],"member")").battleResult,
            BattleResult::Pending);
  EXPECT_EQ(ReloadWith(R"("",0,1,1,)", R"("",0,77,1,)").classId, 1);
  for (const auto& [stored, repaired] : {std::pair{99999, 5}, {-1, 1}, {3, 3}}) {
    // Quality is put back to 1 because the save must write the "0,1,1," searched for. Without this
    // the second pass would search a record holding the 5 that 99999 was cut to.
    Get(2).quality = 1;
    EXPECT_EQ(ReloadWith(R"("",0,1,1,)", fmt::format(R"("",0,1,{},)", stored)).quality, repaired)
        << "rank " << stored;
  }
  EXPECT_THAT(ReloadWith(R"("talent":[])", R"("talent":[9901,1])").talents, IsEmpty());
  EXPECT_EQ(ReloadWith("[1,", "[14,").savedBattleState, &BackOutBattle::Instance());
  // The layer its team was sent to, of no region: the sums of that layer went round past an int.
  for (const auto& [layer, repaired] :
       {std::pair{"6,2147483647,", 199}, {"6,99999,", 199}, {"6,-5,", 199}, {"6,301,", 301}}) {
    // The 301 has to come last: it is kept, so the record saved after it no longer contains
    // "6,199,". The layers before it are each repaired to 199, which the next pass can find.
    EXPECT_EQ(ReloadWith("6,199,", layer).mapIndex, repaired) << layer;
  }
  // Handed in, less than nothing would be taken from the warehouse and the diamonds.
  EXPECT_THAT(ReloadWith(R"("tbag":[])", R"("tbag":[999,-500,101,-5,201,3])").townBag,
              ElementsAre(testing::Pair(201, 3)));
  // The repairs above neither touch the purse nor report anything, unlike a damaged text.
  EXPECT_EQ(Get(2).coin, 750);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(HeroSave, AnOldShortRecordStillLoads) {
  // The old record holds the name as text; the load has to find the nameId that gives this text
  // again.
  const std::string name = Helper::FindNameStr(5, 1);
  UserData::SetStringValue(
      "hero9",
      fmt::format(R"({{"9":{{"info":[4,12,"{}",5,2,3,6,199,0,7,8,0,90,0,0,0,0,0,7]}}}})", name));
  // Constructing a Hero with id 9 reads hero9 by itself, with no load of the town. Its "info" has
  // 19 entries where a record written now has 25, and lists such as "team" are absent.
  const Hero hero(9, 1, -1);
  EXPECT_EQ(Helper::FindNameStr(hero.nameId, 1), name);
  EXPECT_EQ(std::tuple(hero.gender, hero.classId, hero.coin, hero.picture),
            std::tuple(1, 2, 90, 2));
  EXPECT_TRUE(Is<InWeaponsShop>(hero));
}

TEST_F(HeroSave, DamagedTextsAreReportedAndHarmNobodyElse) {
  Adventurer();
  Adventurer(1, 750);
  data.Save();
  for (const char* record : {"{", "[]", R"({"2":{"info":[1,2]}})", R"({"2":7})"}) {
    // Cleared in each pass, so the count below covers the reports of one load.
    errors.clear();
    // Damaged in its last good copy as well.
    UserData::SetStringValue("hero2", record);
    engine::Settings::instance().flush();
    Reload();
    // A damaged record does not cost the town its adventurer: it comes back at the gate, and its
    // neighbour keeps its 750.
    EXPECT_TRUE(Is<BackInCityGate>(Get(2))) << record;
    EXPECT_EQ(Get(3).coin, 750);
    EXPECT_EQ(std::ranges::count_if(
                  errors, [](const std::string& line) { return line.find("hero2") != line.npos; }),
              1);
  }

  // A list that leaves out a record the slot holds is damaged, and its copy names both.
  UserData::SetStringValue("ids", R"({"2":"x","3":{"0":3},"4":{}})");
  Reload();
  EXPECT_EQ(registry.GetCount(), 2);
  UserData::SetStringValue("ids", "{broken");
  // This time the flush takes the broken list into the copy too, so the count of 2 can come only
  // from the records hero2 and hero3.
  engine::Settings::instance().flush();
  Reload();
  EXPECT_EQ(registry.GetCount(), 2) << "the list is made again of the records";
  EXPECT_NE(UserData::GetStringValue("hero3"), "") << "a damaged list must not sweep the records";
}

TEST_F(HeroSave, TheBornAssassinKeepsItsLearnedSkillsAndItsPurse) {
  data.buildings[BuildingId::kSkillUnion].level = 8;
  Hero& hero = AddHero(51, 10);
  hero.exp = DataHelper::HeroTotalExpByLev(60);
  // An amount set by hand, so a purse filled anew during the load would show as a difference.
  hero.coin = 123;
  hero.battleSkills = {{5103, 0}, {5112, 0}};
  const auto learned = hero.battleSkills;
  SaveAndReload();
  EXPECT_EQ(Get(2).battleSkills, learned);
  EXPECT_EQ(Get(2).coin, 123);
}

TEST_F(HeroSave, BrokenTeamsAndTwinsAreRepaired) {
  Hero &first = Adventurer(), &second = Adventurer(), &shared = Adventurer(), &stray = Adventurer();
  // The shared member, id 4, is linked to the second team and then to the first: both lists hold
  // it, but it names the first, id 2, as its leader.
  Link(second, {&shared});
  Link(first, {&shared});
  stray.leaderId = 77;
  first.spId = second.spId = 1;
  UserData::SetIntValue("SJ20003", 1);
  SaveAndReload();

  EXPECT_THAT(Get(2).memberIds, ElementsAre(4));
  EXPECT_THAT(Get(3).memberIds, IsEmpty());
  EXPECT_EQ(Get(4).leaderId, 2) << "it stays with the leader it names";
  EXPECT_FALSE(Get(5).HasTeam());
  EXPECT_EQ(std::pair(Get(2).spId, Get(3).spId), std::pair(1, -1));
  // The flags follow who is in town: spId 1 is, so SJ20001 is set, while the SJ20003 written by
  // hand belongs to nobody here and is removed.
  EXPECT_EQ(UserData::GetIntValue("SJ20001", -1), 1);
  EXPECT_EQ(UserData::GetIntValue("SJ20003", -1), -1);
}

// A team that names among its members an adventurer nobody is: the name was kept, and the
// team's fight opened over the town at the next start, with nobody in it.
TEST_F(HeroSave, AMemberWhoIsNobodyLeavesTheTeam) {
  Hero &leader = Adventurer(), &member = Adventurer();
  Link(leader, {&member});
  ASSERT_EQ(std::pair(leader.ID(), member.ID()), std::pair(2, 3));
  // Each reload makes the adventurers again: they are looked up by id.
  for (const int nobody : {-1, 0, 99, INT_MAX}) {
    // The load before has already cut the list back to 3, so each pass tests one bad name alone.
    Get(2).memberIds.push_back(nobody);
    SaveAndReload();
    EXPECT_THAT(Get(2).memberIds, ElementsAre(3)) << nobody;
    EXPECT_EQ(Get(3).leaderId, 2) << nobody;
  }
}

// A leader that lists itself, a member twice or another team's member: each claim sent that
// adventurer home from its own team's outing, and the other team went on without it.
TEST_F(HeroSave, AClaimOnOneWhoIsNotTheTeamsOwnSendsNobodyHome) {
  Hero &leader = Adventurer(), &member = Adventurer(), &other = Adventurer(), &its = Adventurer();
  Link(leader, {&member});
  Link(other, {&its});
  ASSERT_EQ(std::tuple(leader.ID(), member.ID(), other.ID(), its.ID()), std::tuple(2, 3, 4, 5));
  // In turn these are the leader itself, its own member a second time, and the member of the other
  // team.
  for (const int claimed : {2, 3, 5}) {
    Get(2).memberIds.push_back(claimed);
    SaveAndReload();
    EXPECT_THAT(Get(2).memberIds, ElementsAre(3)) << claimed;
    EXPECT_THAT(Get(4).memberIds, ElementsAre(5)) << claimed;
    EXPECT_EQ(std::tuple(Get(2).leaderId, Get(3).leaderId, Get(4).leaderId, Get(5).leaderId),
              std::tuple(2, 2, 4, 4))
        << claimed;
  }
}

TEST_F(HeroSave, WipingLeavesNoRecordForALaterRecruitToTakeOver) {
  registry.RegisterEntity(std::make_unique<Hero>(640, 1, -1), false).coin = 999;
  data.Save();
  registry.Clear(true);
  // A new Hero with this id would read hero640 if it were still stored, so a purse of 0 shows that
  // the record is gone.
  EXPECT_EQ(Hero(640, 1, -1).coin, 0);
}

TEST_F(HeroSave, AnArchiveReplacesTheAdventurersAndTouchesNoOtherKey) {
  Adventurer(1, 750);
  data.Save();
  Json archive = Json::Parse(registry.MakeArchive());
  // Near misses of an adventurer's key: "hero" has no number, "hero2x" has something after it, and
  // "b_hero2" something before it.
  const std::vector<std::string> foreign{"b_base", "privacy", "hero", "hero2x", "b_hero2"};
  for (const std::string& key : foreign) archive.Set(key, "{}");
  // Changes made after the archive was taken; a successful load has to undo both the 1 coin and
  // the second adventurer.
  Get(2).coin = 1;
  Adventurer();
  data.Save();

  EXPECT_FALSE(registry.LoadArchive("nonsense"));
  // One record that is a number refuses the whole archive. The change is made to a copy, so the
  // archive loaded below stays whole, and the count of 2 shows that a refusal leaves the town
  // alone.
  EXPECT_FALSE(registry.LoadArchive(Json(archive).Set("hero7", 7).Text()));
  EXPECT_EQ(registry.GetCount(), 2);
  EXPECT_TRUE(registry.LoadArchive(archive.Text()));
  EXPECT_EQ(registry.GetCount(), 1);
  EXPECT_EQ(Get(2).coin, 750);
  for (const std::string& key : foreign) EXPECT_EQ(UserData::GetStringValue(key, "none"), "none");

  // An empty object is a valid archive of nobody, unlike a text that does not parse.
  EXPECT_TRUE(registry.LoadArchive("{}"));
  EXPECT_EQ(registry.GetCount(), 0);
}

TEST_F(HeroSave, ALeaderSavedAsItReachesTheGateStillJoinsItsTeam) {
  Hero &leader = Adventurer(), &member = Adventurer();
  Link(leader, {&member});
  leader.ChangeLocation(location_type::Plaza);
  Become<PersonWalk>(&leader);
  Become<InBattle>(&member);
  // The save falls right on the leader's change to ReturnWalk, while its member is already in
  // InBattle; the member must still get a team after the load.
  RunUntilIn<ReturnWalk>(leader);
  SaveAndReload();
  RunUntil([&] { return Get(3).team != nullptr; }, 5);
}

TEST_F(HeroSave, ABattleDecidedJustBeforeTheSaveIsNotFoughtAgain) {
  // The member is made first here and so has the lower id, 2, before its leader's 3.
  Hero &member = Adventurer(), &leader = Adventurer();
  Link(leader, {&member});
  for (Hero* hero : {&member, &leader}) {
    Become<InBattle>(hero);
    // With the result in the save, both must go on to the church after the load instead of
    // starting the battle over.
    hero->battleResult = BattleResult::Lost;
  }
  SaveAndReload();
  RunUntil([&] { return Is<InChurch>(Get(2)) && Is<InChurch>(Get(3)); }, 1);
}

}  // namespace
