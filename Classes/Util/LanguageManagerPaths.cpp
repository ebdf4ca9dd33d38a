/*
 * Builds the ordered list of folders in which assets are looked for and hands it to the engine's
 * file access. The base folders come first, then those of the town's current scenes, then the
 * translated folders with the language's suffix. Some languages need a different order among the
 * translated folders, which is arranged on a copy before the suffixes are added.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Util/LanguageManager.h"
#include "engine/base/Files.h"

namespace {

using Folders = std::vector<std::string>;

// Indexed by language code, so the order must follow the codes in Language. A code outside the
// table would read past its end, which is why LoadPath tests the code before it calls
// LanguageFolders.
constexpr const char* kLanguageSuffixes[Language::Count] = {"/ch", "/zh", "/en"};

// clang-format off
constexpr const char* kBaseFolders[] = {
    "archive", "assistant", "battle", "building", "ccb", "ccb/Pay", "ccb/Scene", "ccbResources",
    "common", "common/filter", "common/qualityFilter", "common/tab", "common/word", "develop",
    "dlg", "effect", "emoji", "equipmentIcon", "fonts", "fuhuolist", "gameCsv", "gameSet", "guide",
    "guide/building", "guide/makeequip", "guide/inithero", "guide/intro", "guide/misson",
    "guide/recruit", "guide/task", "hero", "hero/attr", "hero/bag", "hero/list", "hero/recruit",
    "hero/skill", "hero/update", "heroIcon", "heroIcon/hero_b", "heroIcon/hero_d",
    "heroIcon/hero_s", "houseBag", "Icon", "Icon/jineng", "Icon/tianfu", "Icon/zhiye", "infoBg",
    "loading", "login", "manufacture", "materialIcon", "missing", "misson", "monsterIcon", "music",
    "newbg", "newbg/building", "newbg/buildingIcon", "newbg/buildingMark", "newbg/decoration",
    "newbg/map", "newShop", "newShop/dlg", "newTeam", "occupationSkill", "occupationSkill/200",
    "occupationSkill/210", "occupationSkill/2100", "occupationSkill/2110", "occupationSkill/2120",
    "occupationSkill/220", "occupationSkill/2200", "occupationSkill/2210", "occupationSkill/2220",
    "occupationSkill/300", "occupationSkill/310", "occupationSkill/3100", "occupationSkill/3110",
    "occupationSkill/3120", "occupationSkill/320", "occupationSkill/3200", "occupationSkill/3210",
    "occupationSkill/3220", "occupationSkill/400", "occupationSkill/410", "occupationSkill/4100",
    "occupationSkill/4110", "occupationSkill/4120", "occupationSkill/420", "occupationSkill/4200",
    "occupationSkill/4210", "occupationSkill/4220", "occupationSkill/500", "occupationSkill/510",
    "occupationSkill/5100", "occupationSkill/5110", "occupationSkill/5120", "occupationSkill/520",
    "occupationSkill/5200", "occupationSkill/5210", "occupationSkill/5220", "occupationSkill/lvbtn",
    "offline", "pay", "plot", "pokedex", "pokedex/npc", "profit", "profit/clock", "scene",
    "scene/associationl", "scene/build15fire", "scene/church", "scene/effect", "scene/hotel",
    "scene/plaza", "scene/road", "scene/scene0", "scene/scene1", "scene/scene2", "scene/scene3",
    "scene/scene4", "scene/scene5", "scene/scene6", "scene/scene7", "scene/shop", "share", "shop",
    "shop/log", "shop/setprice", "shop/shopSell", "shop/shopSJ", "spine", "spine/loading",
    "spine/monster", "spine/npc", "story", "task", "tishi", "town", "town/bottom", "worldMap",
    "xiuxilist", "yindao", "zuduilist", "townclass", "npcbuff", "activity", "activity/Sign",
    "activity/Treasure", "achievement", "townskin", "Gashapon", "ad",
};

// The base folders that have a folder for each language.
constexpr const char* kTranslatedFolders[] = {
    "archive", "battle", "building", "common", "common/qualityFilter", "common/tab", "common/word",
    "develop", "dlg", "fuhuolist", "gameSet", "guide/building", "guide/makeequip", "guide/inithero",
    "guide/intro", "guide/misson", "guide/recruit", "guide/task", "hero/attr", "hero/bag", "hero",
    "hero/list", "hero/recruit", "hero/skill", "hero/update", "houseBag", "infoBg", "loading",
    "login", "manufacture", "misson", "monsterIcon", "newbg/buildingMark", "newShop", "newShop/dlg",
    "newTeam", "occupationSkill", "offline", "pay", "plot", "pokedex", "pokedex/npc", "profit",
    "share", "shop/log", "shop/setprice", "shop/shopSell", "shop/shopSJ", "story", "task", "tishi",
    "town/bottom", "town", "worldMap", "xiuxilist", "zuduilist", "townclass", "activity/Sign",
    "activity/Treasure", "achievement", "npcbuff", "ad", "townskin",
};
// clang-format on

// Moves a folder back, to just after a later one.
void MoveAfter(Folders& folders, std::string_view moved, std::string_view anchor) {
  // Both names must be in the list, with the anchor behind the moved folder; otherwise the
  // rotation gets an invalid range. A folder renamed in the table must therefore be renamed in the
  // calls as well.
  const auto from = std::ranges::find(folders, moved);
  // Rotating by one shifts the folders in between forward and keeps their order: "hero",
  // "hero/list", "hero/recruit", "hero/skill", "hero/update" becomes "hero/list", "hero/recruit",
  // "hero/skill", "hero/update", "hero".
  std::rotate(from, from + 1, std::ranges::find(folders, anchor) + 1);
}

Folders LanguageFolders(int language) {
  Folders folders(std::begin(kTranslatedFolders), std::end(kTranslatedFolders));
  // Hans keeps the order of the table. Every other language puts "newShop" behind its subfolder,
  // and Hant moves three more parents behind theirs.
  if (language != Language::Hans) MoveAfter(folders, "newShop", "newShop/dlg");
  if (language == Language::Hant) {
    MoveAfter(folders, "common", "common/word");
    MoveAfter(folders, "hero", "hero/update");
    MoveAfter(folders, "pokedex", "pokedex/npc");
  }
  // The suffixes come after the moves, because MoveAfter searches for the bare names: once "hero"
  // has become "hero/en", it would no longer be found.
  for (std::string& folder : folders) folder += kLanguageSuffixes[language];
  return folders;
}

}  // namespace

// Starts from the base table at each call and replaces the engine's whole list, so no folder of an
// earlier language or skin stays behind. A change of skin therefore needs a new call too.
void LanguageManager::LoadPath(int language) {
  Folders folders(std::begin(kBaseFolders), std::end(kBaseFolders));
  // The query is a null pointer until one is installed, so it is tested before it is called. The
  // list gets either the two snow folders or the normal one, never both.
  if (isWinter_ && isWinter_()) {
    folders.insert(folders.end(), {"ccb/Scene/snow", "scene/snow"});
  } else {
    folders.push_back("ccb/Scene/normal");
  }
  folders.push_back("privacy");
  // With an unknown code the list still gets the base, scene and privacy folders and only goes
  // without the translated ones.
  if (Language::IsKnown(language)) {
    std::ranges::move(LanguageFolders(language), std::back_inserter(folders));
  }
  engine::Files::instance().setSearchPaths(std::move(folders));
}
