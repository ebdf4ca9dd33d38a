/*
 * Gathers the topic headers and walks the tables under their names. The managers are different
 * types, so the visitor has to be generic, such as a lambda taking auto&. It receives the shared
 * copy itself, not a duplicate, so what it changes is seen by other users of Instance(). Flat and
 * nested tables both offer ForEachRow and RepeatedRows, which lets one visitor serve both.
 */
#pragma once

// Every data table. Code that reads only one topic may include just that header.

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextTables.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Config/TuningTables.h"

// Calls visit(name, table) for every table, building those not built yet.
template <class Visit>
void ForEachTable(Visit visit) {
  // The names are plain literals that nothing here compares with the types, and a table joins the
  // walk only by a line of its own.
  visit("achievement", achievementConfigMgr::Instance());
  visit("army", armyConfigMgr::Instance());
  visit("assistant", assistantConfigMgr::Instance());
  visit("assistantword", assistantwordConfigMgr::Instance());
  visit("awardinfo_cm", awardinfo_cmConfigMgr::Instance());
  visit("box", boxConfigMgr::Instance());
  visit("buff", buffConfigMgr::Instance());
  // A nested table, keyed by building and then by level: size() counts buildings, so a visitor
  // that wants the number of rows must count them with ForEachRow.
  visit("building", buildingConfigMgr::Instance());
  visit("cachabox", cachaboxConfigMgr::Instance());
  // Keyed by the constant's name, so a visitor that handles keys meets strings here and ints in a
  // table such as building.
  visit("constvalue", constvalueConfigMgr::Instance());
  visit("event", eventConfigMgr::Instance());
  visit("expedition", expeditionConfigMgr::Instance());
  visit("force", forceConfigMgr::Instance());
  visit("formula", formulaConfigMgr::Instance());
  visit("gift", giftConfigMgr::Instance());
  visit("goldbuy", goldbuyConfigMgr::Instance());
  visit("hero", heroConfigMgr::Instance());
  visit("item", itemConfigMgr::Instance());
  visit("loading", loadingConfigMgr::Instance());
  visit("log", logConfigMgr::Instance());
  visit("material", materialConfigMgr::Instance());
  visit("misson", missonConfigMgr::Instance());
  visit("monster", monsterConfigMgr::Instance());
  visit("monstermenu", monstermenuConfigMgr::Instance());
  visit("name", nameConfigMgr::Instance());
  visit("npcbuffer", npcbufferConfigMgr::Instance());
  visit("npcinfo", npcinfoConfigMgr::Instance());
  visit("npclv", npclvConfigMgr::Instance());
  visit("npcstory", npcstoryConfigMgr::Instance());
  visit("quality", qualityConfigMgr::Instance());
  visit("questtype", questtypeConfigMgr::Instance());
  // Nested by sequence and index, so a plain loop over the map yields groups, not rows.
  visit("series", seriesConfigMgr::Instance());
  visit("sign", signConfigMgr::Instance());
  visit("skill", skillConfigMgr::Instance());
  visit("skin", skinConfigMgr::Instance());
  visit("sphero", spheroConfigMgr::Instance());
  visit("story", storyConfigMgr::Instance());
  visit("timefound", timefoundConfigMgr::Instance());
  visit("tokenbuy", tokenbuyConfigMgr::Instance());
  visit("tokenshop", tokenshopConfigMgr::Instance());
  visit("townclass", townclassConfigMgr::Instance());
  visit("townname", townnameConfigMgr::Instance());
  visit("truesurebox", truesureboxConfigMgr::Instance());
  visit("warning", warningConfigMgr::Instance());
  visit("word", wordConfigMgr::Instance());
  visit("wordtext", wordtextConfigMgr::Instance());
  visit("workshop", workshopConfigMgr::Instance());
}
