/*
 * Holds the hero classes as constant rows with named columns and loads them when the manager is
 * constructed. The rows form a tree: class 1 leads to classes 2 to 5, and each of those leads to
 * two classes of grade 3, where the tree ends. The links are plain ids in the transfer columns, so
 * a class is added by writing its row and also filling a slot in its parent's row. AddRows turns
 * each row into a heroConfig and inserts it; column names, order and types are checked at compile
 * time, but the links and the numbers are not.
 */
#include <string_view>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

namespace {

// A row of the table, every column by its name. The record's header tells what each one means.
struct HeroRow {
  // A grade 3 id is its parent's id times 10 plus 1 or 2, so 41 and 42 come from 4. Position packs
  // one to three different digits from 1 to 3 into one number. Their order is part of the value:
  // class 3 has 23 and class 4 has 32, so sorting the digits would change the data.
  int id, grade, position;
  // Skill ids joined by "~". From class 2 on there are two, id * 100 + 1 and id * 100 + 11, as in
  // "2101~2111" for class 21. Class 1 has the single id "901" with no separator, so code that
  // splits this text has to accept one part as well as two.
  std::string_view skills;
  // Each stat is a base with its growth after it. In grade 2 the growth is a tenth of the base,
  // and in grade 3 a twentieth: class 2 has 240 and 24 for hp, class 21 has 640 and 32. Class 1
  // also uses a tenth, except for hp, where 200 goes with 12. A stat that a class lacks has zero
  // for both. The fractions in use are all halves, which a float holds exactly.
  float atkBase, atkGrowth, matkBase, matkGrowth, defBase, defGrowth, mdefBase, mdefGrowth, hpBase,
      hpGrowth, recoverBase, recoverGrowth;
  // Depends on the grade alone and is four times higher at each step: 500, 2000, 8000. Grade 3
  // rows carry 8000 although their four slots are zero, so a cost above zero does not show that a
  // class can transfer; the slots do.
  int transferCost;
  // A slot names the class to change into, then a building and the level that goes with it. The
  // class is an id in this same table, and nothing in the loading here checks that such a row
  // exists. Slots are filled from the first on, and an unused one is zero in all three columns.
  int transferClass1, transferBuilding1, transferBuildingLevel1;
  // In grade 2 both slots share a building, the one that class 1 names for that class: class 1
  // reaches class 3 with building 11, and class 3 reaches 31 and 32 with building 11 again. The
  // building level goes from 1 to 4 between the two steps.
  int transferClass2, transferBuilding2, transferBuildingLevel2;
  // Used by class 1 alone, which fills all four slots; grade 2 rows stop after two.
  int transferClass3, transferBuilding3, transferBuildingLevel3;
  // The last slot there is. A fifth target for a class would need new columns in the record, in
  // this struct and in every row.
  int transferClass4, transferBuilding4, transferBuildingLevel4;
  // One level for all the slots of a row: 10 for class 1 and 40 for grade 2. Grade 3 has 0 along
  // with its empty slots, so a zero here goes with having no transfer and is not a level that is
  // always reached.
  int transferLevel;
  // Texts even where they look like numbers, since one can hold several parts: class 22 has "4~7"
  // in the second. The first is the same throughout a branch, as "1" is for classes 2, 21 and 22,
  // so a new class in a branch should be compared with its parent's row.
  std::string_view spare1, spare2, spare3;
  // Whole numbers with no fixed total: class 1 adds up to 342 and class 21 to 312, so they are not
  // percentages. A weight does not follow from the base stat either. Class 3 has a defWeight of 48
  // with a defBase of 0, and class 1 has a matkWeight of 0 with a matkBase of 10.
  int atkWeight, matkWeight, defWeight, mdefWeight, hpWeight, recoverWeight;
  // Each language has its own literal even when the two Chinese forms are the same, as for classes
  // 41, 42 and 51; an equal pair is not a forgotten translation.
  std::string_view nameHans, nameHant, nameEn;
  // Parts joined by "~", from one part, as in "3", up to the six that class 1 has in the first
  // list. They stay one text in the record too, so splitting is left to whoever reads them.
  std::string_view spareList1, spareList2;

  // The 44 columns, by the names and in the order of the record's COLUMNS; MakeRecord compares the
  // two lists as text at compile time. It then assigns field by field in this order, and also
  // requires matching types, so an int column cannot be fed from a float one. Moving a name here
  // means moving it in the record as well.
  COLUMNS(id, grade, position, skills, atkBase, atkGrowth, matkBase, matkGrowth, defBase, defGrowth,
          mdefBase, mdefGrowth, hpBase, hpGrowth, recoverBase, recoverGrowth, transferCost,
          transferClass1, transferBuilding1, transferBuildingLevel1, transferClass2,
          transferBuilding2, transferBuildingLevel2, transferClass3, transferBuilding3,
          transferBuildingLevel3, transferClass4, transferBuilding4, transferBuildingLevel4,
          transferLevel, spare1, spare2, spare3, atkWeight, matkWeight, defWeight, mdefWeight,
          hpWeight, recoverWeight, nameHans, nameHant, nameEn, spareList1, spareList2)
};

// clang-format off
constexpr HeroRow kRows[] = {
  {.id = 1, .grade = 1, .position = 123, .skills = "901",
   .atkBase = 10, .atkGrowth = 1, .matkBase = 10, .matkGrowth = 1, .defBase = 5, .defGrowth = 0.5f,
   .mdefBase = 0, .mdefGrowth = 0, .hpBase = 200, .hpGrowth = 12, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 500, .transferClass1 = 2, .transferBuilding1 = 9, .transferBuildingLevel1 = 1,
   .transferClass2 = 3, .transferBuilding2 = 11, .transferBuildingLevel2 = 1,
   .transferClass3 = 4, .transferBuilding3 = 13, .transferBuildingLevel3 = 1,
   .transferClass4 = 5, .transferBuilding4 = 15, .transferBuildingLevel4 = 1, .transferLevel = 10,
   .spare1 = "99", .spare2 = "98", .spare3 = "",
   .atkWeight = 96, .matkWeight = 0, .defWeight = 192, .mdefWeight = 24, .hpWeight = 30, .recoverWeight = 0,
   .nameHans = "冒险者", .nameHant = "冒險者", .nameEn = "Adventurer", .spareList1 = "1~2~3~4~5~6",
   .spareList2 = "0~5"},
  {.id = 2, .grade = 2, .position = 1, .skills = "201~211",
   .atkBase = 20, .atkGrowth = 2, .matkBase = 0, .matkGrowth = 0, .defBase = 30, .defGrowth = 3,
   .mdefBase = 0, .mdefGrowth = 0, .hpBase = 240, .hpGrowth = 24, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 2000, .transferClass1 = 21, .transferBuilding1 = 9, .transferBuildingLevel1 = 4,
   .transferClass2 = 22, .transferBuilding2 = 9, .transferBuildingLevel2 = 4,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 40,
   .spare1 = "1", .spare2 = "4", .spare3 = "",
   .atkWeight = 96, .matkWeight = 0, .defWeight = 212, .mdefWeight = 106, .hpWeight = 30, .recoverWeight = 0,
   .nameHans = "战士", .nameHant = "戰士", .nameEn = "Warrior", .spareList1 = "1~2", .spareList2 = "1~2"},
  {.id = 3, .grade = 2, .position = 23, .skills = "301~311",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 40, .matkGrowth = 4, .defBase = 0, .defGrowth = 0,
   .mdefBase = 30, .mdefGrowth = 3, .hpBase = 80, .hpGrowth = 8, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 2000, .transferClass1 = 31, .transferBuilding1 = 11, .transferBuildingLevel1 = 4,
   .transferClass2 = 32, .transferBuilding2 = 11, .transferBuildingLevel2 = 4,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 40,
   .spare1 = "2", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 144, .defWeight = 48, .mdefWeight = 112, .hpWeight = 21, .recoverWeight = 0,
   .nameHans = "法师", .nameHant = "法師", .nameEn = "Mage", .spareList1 = "3", .spareList2 = "0~3"},
  {.id = 4, .grade = 2, .position = 32, .skills = "401~411",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 20, .matkGrowth = 2, .defBase = 0, .defGrowth = 0,
   .mdefBase = 0, .mdefGrowth = 0, .hpBase = 80, .hpGrowth = 8, .recoverBase = 60, .recoverGrowth = 6,
   .transferCost = 2000, .transferClass1 = 41, .transferBuilding1 = 13, .transferBuildingLevel1 = 4,
   .transferClass2 = 42, .transferBuilding2 = 13, .transferBuildingLevel2 = 4,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 40,
   .spare1 = "3", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 72, .defWeight = 48, .mdefWeight = 80, .hpWeight = 21, .recoverWeight = 80,
   .nameHans = "牧师", .nameHant = "牧師", .nameEn = "Pastor", .spareList1 = "6", .spareList2 = "1~2"},
  {.id = 5, .grade = 2, .position = 21, .skills = "501~511",
   .atkBase = 60, .atkGrowth = 6, .matkBase = 20, .matkGrowth = 2, .defBase = 0, .defGrowth = 0,
   .mdefBase = 0, .mdefGrowth = 0, .hpBase = 200, .hpGrowth = 20, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 2000, .transferClass1 = 51, .transferBuilding1 = 15, .transferBuildingLevel1 = 4,
   .transferClass2 = 52, .transferBuilding2 = 15, .transferBuildingLevel2 = 4,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 40,
   .spare1 = "9", .spare2 = "5", .spare3 = "",
   .atkWeight = 144, .matkWeight = 72, .defWeight = 80, .mdefWeight = 80, .hpWeight = 27, .recoverWeight = 0,
   .nameHans = "盗贼", .nameHant = "盜賊", .nameEn = "Robber", .spareList1 = "2", .spareList2 = "0~3"},
  {.id = 21, .grade = 3, .position = 12, .skills = "2101~2111",
   .atkBase = 160, .atkGrowth = 8, .matkBase = 0, .matkGrowth = 0, .defBase = 30, .defGrowth = 1.5f,
   .mdefBase = 30, .mdefGrowth = 1.5f, .hpBase = 640, .hpGrowth = 32, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "1", .spare2 = "4", .spare3 = "",
   .atkWeight = 168, .matkWeight = 0, .defWeight = 96, .mdefWeight = 24, .hpWeight = 24, .recoverWeight = 0,
   .nameHans = "斗士", .nameHant = "鬥士", .nameEn = "Fighter", .spareList1 = "1", .spareList2 = "1"},
  {.id = 22, .grade = 3, .position = 1, .skills = "2201~2211",
   .atkBase = 80, .atkGrowth = 4, .matkBase = 0, .matkGrowth = 0, .defBase = 60, .defGrowth = 3,
   .mdefBase = 60, .mdefGrowth = 3, .hpBase = 720, .hpGrowth = 36, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "1", .spare2 = "4~7", .spare3 = "",
   .atkWeight = 48, .matkWeight = 0, .defWeight = 180, .mdefWeight = 106, .hpWeight = 112, .recoverWeight = 0,
   .nameHans = "骑士", .nameHant = "騎士", .nameEn = "Knight", .spareList1 = "2", .spareList2 = "0~3"},
  {.id = 31, .grade = 3, .position = 23, .skills = "3101~3111",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 160, .matkGrowth = 8, .defBase = 0, .defGrowth = 0,
   .mdefBase = 150, .mdefGrowth = 7.5f, .hpBase = 320, .hpGrowth = 16, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "2", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 192, .defWeight = 36, .mdefWeight = 120, .hpWeight = 14, .recoverWeight = 0,
   .nameHans = "大法师", .nameHant = "大法師", .nameEn = "Archmage", .spareList1 = "3", .spareList2 = "0~3"},
  {.id = 32, .grade = 3, .position = 23, .skills = "3201~3211",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 80, .matkGrowth = 4, .defBase = 0, .defGrowth = 0,
   .mdefBase = 270, .mdefGrowth = 13.5f, .hpBase = 320, .hpGrowth = 16, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "2", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 144, .defWeight = 36, .mdefWeight = 168, .hpWeight = 14, .recoverWeight = 0,
   .nameHans = "贤者", .nameHant = "賢者", .nameEn = "Oracle", .spareList1 = "5", .spareList2 = "0~1"},
  {.id = 41, .grade = 3, .position = 3, .skills = "4101~4111",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 40, .matkGrowth = 2, .defBase = 0, .defGrowth = 0,
   .mdefBase = 60, .mdefGrowth = 3, .hpBase = 400, .hpGrowth = 20, .recoverBase = 240, .recoverGrowth = 12,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "3", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 72, .defWeight = 36, .mdefWeight = 72, .hpWeight = 14, .recoverWeight = 168,
   .nameHans = "祭司", .nameHant = "祭司", .nameEn = "Flamen", .spareList1 = "6", .spareList2 = "1~2"},
  {.id = 42, .grade = 3, .position = 3, .skills = "4201~4211",
   .atkBase = 0, .atkGrowth = 0, .matkBase = 120, .matkGrowth = 6, .defBase = 0, .defGrowth = 0,
   .mdefBase = 90, .mdefGrowth = 4.5f, .hpBase = 320, .hpGrowth = 16, .recoverBase = 120, .recoverGrowth = 6,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "3", .spare2 = "6", .spare3 = "",
   .atkWeight = 0, .matkWeight = 120, .defWeight = 36, .mdefWeight = 96, .hpWeight = 14, .recoverWeight = 96,
   .nameHans = "先知", .nameHant = "先知", .nameEn = "Prophet", .spareList1 = "4", .spareList2 = "0~1"},
  {.id = 51, .grade = 3, .position = 23, .skills = "5101~5111",
   .atkBase = 160, .atkGrowth = 8, .matkBase = 40, .matkGrowth = 2, .defBase = 30, .defGrowth = 1.5f,
   .mdefBase = 0, .mdefGrowth = 0, .hpBase = 480, .hpGrowth = 24, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "9", .spare2 = "5", .spare3 = "",
   .atkWeight = 168, .matkWeight = 48, .defWeight = 60, .mdefWeight = 60, .hpWeight = 16, .recoverWeight = 0,
   .nameHans = "刺客", .nameHant = "刺客", .nameEn = "Assassin", .spareList1 = "2", .spareList2 = "0~3"},
  {.id = 52, .grade = 3, .position = 23, .skills = "5201~5211",
   .atkBase = 120, .atkGrowth = 6, .matkBase = 40, .matkGrowth = 2, .defBase = 30, .defGrowth = 1.5f,
   .mdefBase = 30, .mdefGrowth = 1.5f, .hpBase = 560, .hpGrowth = 28, .recoverBase = 0, .recoverGrowth = 0,
   .transferCost = 8000, .transferClass1 = 0, .transferBuilding1 = 0, .transferBuildingLevel1 = 0,
   .transferClass2 = 0, .transferBuilding2 = 0, .transferBuildingLevel2 = 0,
   .transferClass3 = 0, .transferBuilding3 = 0, .transferBuildingLevel3 = 0,
   .transferClass4 = 0, .transferBuilding4 = 0, .transferBuildingLevel4 = 0, .transferLevel = 0,
   .spare1 = "9", .spare2 = "5", .spare3 = "",
   .atkWeight = 144, .matkWeight = 48, .defWeight = 60, .mdefWeight = 60, .hpWeight = 20, .recoverWeight = 0,
   .nameHans = "游侠", .nameHant = "遊俠", .nameEn = "Ranger", .spareList1 = "2~3", .spareList2 = "0~3"},
};
// clang-format on

}  // namespace

// The table is filled as part of construction, so a finished manager already has all thirteen
// classes. Rows go in as listed, parents before the classes they lead to, though the copying
// itself follows no links and does not depend on that order.
heroConfigMgr::heroConfigMgr() {
  // Each row is copied into a new heroConfig, where the text views become strings that the record
  // owns.
  AddRows(*this, kRows);
}
