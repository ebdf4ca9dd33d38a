/*
 * Holds the texts that describe 28 kinds of bonus, in three languages, with ids running from 1 to
 * 28 without a gap. Each text is a printf-style format with a single number in it, and the
 * constructor passes them all to AddRows. The caller supplies the number and does the formatting.
 */
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

namespace {

// Each text is a format that takes the bonus as one double.
//
// id, textHans, textHant, textEn
// clang-format off
constexpr Row<npcbufferConfig> kRows[] = {
  { 1, "每个材料每次可委托%.0f个 ", "每個材料每次可委託%.0f個", "The number of individual materials issued by %.0f"},
  { 2, "材料收购价格%.2f%%", "材料收購價格%.2f%%", "Resource purchase price %.2f%%"},
  { 3, "可以招募到最高%.0f级的冒险者 ", "可以招募到最高%.0f級的冒險者", "Recruiting the highest %.0f level adventurer"},
  { 4, "冒险者人数上限提升%.0f 个", "冒險者人數上限提升%.0f 個", "The upper limit of the number of adventurers is raised by %.0f"},
  { 5, "增加%.0f个守备队队列", "增加%.0f個守備隊佇列", "Increase the %.0f garrison queue"},
  { 6, "可以同时制造%.0f把武器。 ", "可以同時製造%.0f把武器。", "The upper limit of the number of weapons production %.0f"},
  { 7, "制造武器时，品质提升几率增加%.2f%%", "製造武器時，品質提升幾率增加%.2f%%", "The chances of building a weapon to improve the quality are increased by %.2f%%"},
  { 8, "制造武器所需时间%.2f%%", "製造武器所需時間%.2f%%", "Time required to build a weapon %.2f%%"},
  { 9, "制造武器额外获得%.2f%%研究点数", "製造武器額外獲得%.2f%%研究點數", "Build a weapon to gain additional %.2f%% research points"},
  {10, "制造武器的金币消耗%.2f%%", "製造武器的金幣消耗%.2f%%", "Building a weapon gold coin to consume %.2f%%"},
  {11, "可以同时制造%.0f件防具 ", "可以同時製造%.0f件防具", "The maximum number of %.0f armor made"},
  {12, "制造防具时，品质提升几率增加%.2f%%", "製造防具時，品質提升幾率增加%.2f%%", "To improve the quality of armor increases the odds of %.2f%%"},
  {13, "制造防具所需时间%.2f%%", "製造防具所需時間%.2f%%", "The time required to create armor %.2f%%"},
  {14, "制造防具额外获得%.2f%%研究点数", "製造防具額外獲得%.2f%%研究點數", "Create an additional %.2f%% points of armor"},
  {15, "制造防具的金币消耗%.2f%%", "製造防具的金幣消耗%.2f%%", "To create a gold cost %.2f%% armor"},
  {16, "可以同时制造%.0f件饰品 ", "可以同時製造%.0f件飾品", "The upper limit of the number of jewelry making %.0f"},
  {17, "制造飾品时，品质提升的几率增加%.2f%%", "製造飾品時，品質提升的幾率增加%.2f%%", "Increase the chance of improving the quality of the ornaments by %.2f%%"},
  {18, "制造飾品所需时间%.2f%%", "製造飾品所需時間%.2f%%", "Time required to build an ornament %.2f%%"},
  {19, "制造飾品额外获得%.2f%%研究点数", "製造飾品額外獲得%.2f%%研究點數", "Create ornaments for additional %.2f%% research points"},
  {20, "制造飾品的金币消耗%.2f%%", "製造飾品的金幣消耗%.2f%%", "Create jewelry gold coin consumption %.2f%%"},
  {21, "城镇建筑升级时间%.2f%%", "城鎮建築升級時間%.2f%%", "Urban building upgrading time %.2f%%"},
  {22, "所有装备的属性提升%.2f%%", "所有裝備的屬性提升%.2f%%", "The strength coefficient of all equipment is improved by %.2f%%"},
  {23, "研发配方的金币消耗%.2f%%", "研發配方的金幣消耗%.2f%%", "Reserch formula gold coin consumption %.2f%%"},
  {24, "冒险者休息时间%.2f%%", "冒險者休息時間%.2f%%", "Adventurer rest time %.2f%%"},
  {25, "食物携带量提升%.0f ", "食物攜帶量提升%.0f", "The amount of food carried by %.0f"},
  {26, "额外增加%.0f 个房间", "額外增加%.0f 個房間", "Additional %.0f rooms"},
  {27, "住宿价格提升%.2f%%", "住宿價格提升%.2f%%", "Raise the price of accommodation %.2f%%"},
  {28, "冒险者体力最大值提升%.0f ", "冒險者體力最大值提升%.0f", "Adventurer's maximum physical strength increases %.0f"},
};
// clang-format on

}  // namespace

// The format fixes the unit. Rows with %.2f%% print the number as a percentage without scaling it:
// 90.0 in row 2 gives "Resource purchase price 90.00%", whereas 0.9 would give "0.90%". Rows with
// %.0f show whole counts and round, so 1.6 in row 5 reads as 2.
npcbufferConfigMgr::npcbufferConfigMgr() {
  // Every language of a row must keep exactly one conversion, of a floating type, because the same
  // argument is used for each. Passing an int to %f is undefined in printf. A literal percent sign
  // has to stay doubled, or it would start another conversion that has no argument.
  AddRows(*this, kRows);
}
