// Every file whose name the game makes from a table must be there, whatever the language.

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tables.h"
#include "Classes/Util/LanguageManager.h"
#include "engine/base/Files.h"
#include "tests/support/RulesTest.h"

namespace {

// A pack with this limit needs no sj_<id>_1.png picture.
constexpr int kUnlimitedPurchases = 99;
// Looks are numbered from 0, so the portraits of a class and gender end in 0, 1 and 2 before their
// size letter.
constexpr int kLooksPerClass = 3;
constexpr int kTunesPerPlaylist = 5;

// Gathers the names once, in the constructor, and looks them up on each call of Missing. The names
// do not depend on the language; where they resolve does. That is why one object serves all the
// languages in the test.
class AssetNames {
 public:
  AssetNames() {
    AddGoods();
    AddAbilities();
    AddAdventurers();
    AddMonsters();
    AddTownLife();
    AddStore();
    AddMusic();
  }

  // Reports all the absent names in sorted order, so one failing run lists everything there is to
  // add.
  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    for (const std::string& name : mNames) {
      if (!engine::Files::instance().exists(name)) missing.push_back(name);
    }
    return missing;
  }

 private:
  template <class... Args>
  void Add(fmt::format_string<Args...> pattern, Args&&... args) {
    mNames.insert(fmt::format(pattern, std::forward<Args>(args)...));
  }

  void AddGoods() {
    for (const auto& [id, item] : itemConfigMgr::Instance()) Add("{}.png", id);
    materialConfigMgr::Instance().ForEachRow([&](const materialConfig& material) {
      Add("{}.png", material.id);
      Add("p_{}s.png", material.grade);
    });
    for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
      // A formula's id holds the product and, in its last digit, a quality: 12343 asks for
      // 1234.png and pf_3.png.
      Add("{}.png", id / 10);
      Add("pf_{}.png", id % 10);
      Add("pf_{}.png", formula.showQuality);
    }
  }

  void AddAbilities() {
    skillConfigMgr::Instance().ForEachRow([&](const skillConfig& skill) {
      // Skills of class 0 need no icon. The number in the name is a sum, so id 1000 at level 3
      // asks for zy_1003.png.
      if (skill.classId != 0) Add("zy_{}.png", skill.id + skill.level);
    });
    for (const auto& [id, talent] : giftConfigMgr::Instance()) {
      // A talent with a level above 0 has the jn_ prefix, and one without is named by its bare id.
      Add("{}{}.png", talent.level > 0 ? "jn_" : "", id);
    }
    for (const auto& [id, buff] : buffConfigMgr::Instance()) Add("zd_bf{}.png", id);
  }

  // One skeleton serves both scales while the atlas differs: hero010 needs hero_s/hero010.json,
  // hero_s/03/hero010.atlas and hero_s/009/hero010.atlas.
  void AddFigure(std::string_view folder, const std::string& name) {
    Add("{}/{}.json", folder, name);
    for (const char* scale : {"03", "009"}) Add("{}/{}/{}.atlas", folder, scale, name);
  }

  void AddPortraits(const std::string& stem) {
    for (const char* ending : {"s", "b", "d"}) Add("{}_{}.png", stem, ending);
  }

  void AddAdventurers() {
    for (const auto& [id, heroClass] : heroConfigMgr::Instance()) {
      for (const int gender : {0, 1}) {
        // The class takes two digits and the gender one, so class 1 with gender 0 is hero010, and
        // its look 2 asks for hero0102_s.png and its fellows.
        const std::string name = fmt::format("hero{:02}{}", id, gender);
        AddFigure("hero_s", name);
        for (int look = 0; look < kLooksPerClass; ++look) AddPortraits(name + std::to_string(look));
      }
    }
    for (const auto& [id, special] : spheroConfigMgr::Instance()) {
      AddFigure("sphero_s", fmt::format("sphero{:02}", id));
      AddPortraits(fmt::format("herosp{:02}", id));
      Add("sphero_info_{}.png", id);
      Add("mxz_pz{}.png", special.quality);
      // All three are required, so a gift of 0 in the table would ask for 0.png.
      for (const int talent : {special.gift1, special.gift2, special.gift3}) Add("{}.png", talent);
    }
  }

  void AddMonsters() {
    for (const auto& [id, monster] : monsterConfigMgr::Instance()) {
      Add("{}.json", monster.modelId);
      Add("{}.atlas", monster.modelId);
    }
    for (const auto& [id, entry] : monstermenuConfigMgr::Instance()) Add("tx_{}.png", id);
    for (const auto& [id, army] : armyConfigMgr::Instance()) Add("gwm_{}.png", id);
  }

  void AddTownLife() {
    for (const auto& [id, keeper] : npcinfoConfigMgr::Instance()) Add("ui_tj_npc{}_2.png", id);
    for (const auto& [id, place] : expeditionConfigMgr::Instance()) {
      for (const char* stem : {"gjd", "gjdm"}) Add("ui_gj_{}_{}.png", stem, id);
    }
    // The table already holds the whole file name here.
    for (const auto& [id, advice] : assistantConfigMgr::Instance()) Add("{}", advice.portrait);
    achievementConfigMgr::Instance().ForEachRow(
        [&](const achievementConfig& step) { Add("ui_chengjiu_tu_{}.png", step.icon); });
    wordConfigMgr::Instance().ForEachRow([&](const wordConfig& rule) {
      std::istringstream emojis(rule.emojis);
      // The numbers are parted by tildes: "3~7" asks for emoji3.png and emoji7.png, and an empty
      // list asks for nothing.
      for (std::string number; std::getline(emojis, number, '~');) Add("emoji{}.png", number);
    });
  }

  void AddStore() {
    tokenshopConfigMgr::Instance().ForEachRow([&](const tokenshopConfig& pack) {
      // Pack 30001 asks for ic_30001.png, sj_30001.png and sj_tk_30001.png, the last being the
      // kind that the purchase dialog shows.
      for (const char* stem : {"ic", "sj", "sj_tk"}) Add("{}_{}.png", stem, pack.id);
      if (pack.buyLimit != kUnlimitedPurchases) Add("sj_{}_1.png", pack.id);
    });
  }

  void AddMusic() {
    for (const char* playlist : {"zhuCheng", "snow/zhuCheng", "maoXian", "zhanDou"}) {
      // Tunes count from 1, so the first file of a playlist is zhuCheng1.mp3.
      for (int tune = 1; tune <= kTunesPerPlaylist; ++tune) Add("{}{}.mp3", playlist, tune);
    }
  }

  // A set, because many rows lead to the same name, such as a grade's frame.
  std::set<std::string> mNames;
};

using TableAssetsTest = RulesTest;

TEST_F(TableAssetsTest, EveryNameResolvesInEveryLanguage) {
  // The link names the running program, so assets beside it are found from whatever directory the
  // test is started in.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  engine::Files::instance().setRoots({"assets", program.parent_path() / "assets"});
  const AssetNames names;
  for (int language = 0; language < Language::Count; ++language) {
    // Must come before the lookup, which otherwise would check the previous language's files
    // again.
    LanguageManager::Instance().LoadPath(language);
    EXPECT_THAT(names.Missing(), ::testing::IsEmpty()) << "language " << language;
  }
}

}  // namespace
