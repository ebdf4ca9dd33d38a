/*
 * Supplies the sentence templates for the game's event log, in three languages, under ids 1 to 44.
 * A log entry pairs one of these ids with field values, and the %s marks show where those values
 * go. The constructor passes the rows to AddRows once, and nothing here formats text. The ids and
 * the number and order of marks therefore act as a contract between this table, the writers and
 * logs already saved.
 */
#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

namespace {

// Saved logs hold these ids. Each writer supplies exactly its template's fields.
//
// id, textHans, textHant, textEn
// clang-format off
constexpr Row<logConfig> kRows[] = {
  {1, "%s的[%s]被镇管理买走了，获得了%s金币。", "%s的[%s]被鎮管理買走了，獲得了%s金幣。", "%s [%s] is bought by the town management and get %s gold coins."},
  {2, "世界等级提升至%s级。", "世界等級提升至%s級。", "World level upgrade to level %s."},
  {3, "%s死亡，损失了%s金币，需要等待%s秒复活。", "%s死亡，損失了%s金幣，需要等待%s秒復活。", "%s died lost %s gold coins need to wait %s seconds resurrection."},
  {4, "%s交付了%s个[%s]，获得%s金币。", "%s交付了%s個[%s]，獲得%s金幣。", "%s delivered %s of [%s]，and get %s gold coins。"},
  {5, "%s等级提升至%s级。", "%s等級提升至%s級。", "%s level upgrade to level %s."},
  {6, "%s在旅馆补充了食物。", "%s在旅館補充了食物。", "%s added food at the hotel."},
  {7, "%s在旅馆的房间里休息，花费了%s金币！", "%s在旅館的房間裏休息，花費了%s金幣！", "%s in the hotel room to rest spent %s gold coins!"},
  {8, "%s因为金币不足，在旅馆的马厩里休息。", "%s因為金幣不足，在旅館的馬廄裏休息。", "Because of insufficient gold coins %s rest in the hotel stables."},
  {9, "%s因为房间不足，在旅馆的马厩里休息。", "%s因為房間不足，在旅館的馬廄裏休息。", "Because of lack of room %s rest in the hotel stables."},
  {10, "%s的[%s]被%s买走了，获得了%s金币。", "%s的[%s]被%s買走了，獲得了%s金幣。", "%s [%s] is bought by %s and get %s gold coins."},
  {11, "%s花费了%s金币购买了[%s]。", "%s花費了%s金幣購買了[%s]。", "%s spent %s gold coin bought [%s]."},
  {12, "管理员的[%s]被%s买走了，获得了%s金币。", "管理員的[%s]被%s買走了，獲得了%s金幣。", "The town management's [%s] is bought by %s and get %s gold coins."},
  {13, "%s未能发现合适的防具。", "%s未能發現合適的防具。", "%s failed to find the right armor."},
  {14, "%s在商店寄售了[%s]。", "%s在商店寄售了[%s]。", "%s sold [%s] in the store."},
  {15, "%s的队伍回到了城镇。", "%s的隊伍回到了城鎮。", "The team of %s returned to town."},
  {16, "%s在荣誉大厅转职成了%s。", "%s在榮譽大廳轉職成了%s。", "%s turned into %s in the Hall of honour."},
  {17, "%s在荣誉大厅学习了%s级%s。", "%s在榮譽大廳學習了%s級%s。", "%s learned level %s %s in the Hall of honour. "},
  {18, "%s在魔法行会转职成了%s。", "%s在魔法行會轉職成了%s。", "%s turned into %s in the Magic association."},
  {19, "%s在魔法行会学习了%s级%s。", "%s在魔法行會學習了%s級%s。", "%s learned level %s %s in the Magic association. "},
  {20, "%s在修道院转职成了%s。", "%s在修道院轉職成了%s。", "%s turned into %s in the Abbey."},
  {21, "%s在修道院学习了%s级%s。", "%s在修道院學習了%s級%s。", "%s learned level %s %s in the Abbey. "},
  {22, "%s在技巧工会转职成了%s。", "%s在技巧工會轉職成了%s。", "%s turned into %s in the Skill Union."},
  {23, "%s在技巧工会学习了%s级%s。", "%s在技巧工會學習了%s級%s。", "%s learned level %s %s in the Skill Union. "},
  {24, "%s复活了，向教堂捐献了%s金币。", "%s復活了，向教堂捐獻了%s金幣。", "%s resurrected donated to the church %s gold coins."},
  {25, "%s复活了，一毛不拔的离开了。", "%s復活了，一毛不拔的離開了。", "%s resurrected out of the way."},
  {26, "%s的队伍到达了[%s]区域。", "%s的隊伍到達了[%s]區域。", "The team of %s reached the [%s] area."},
  {27, "经过刻苦钻研，终于研发出了配方[%s]。", "經過刻苦鑽研，終於研發出了配方[%s]。", "After hard study finally developed the formula of [%s]."},
  {28, "%s未能发现合适的饰品。", "%s未能發現合適的飾品。", "%s could not find the right jewelry."},
  {29, "%s的队伍集结完毕，开始离开城镇，前往[%s]。", "%s的隊伍集結完畢，開始離開城鎮，前往[%s]。", "The team of %s  assembled began to leave the town to [%s]."},
  {30, "%s加入了%s的队伍，准备前往[%s]。", "%s加入了%s的隊伍，準備前往[%s]。", "%s joined the team of %s ready to go to [%s]."},
  {31, "%s在广场中创建了探索[%s]的小队，等待其他冒险者加入。", "%s在廣場中創建了探索[%s]的小隊，等待其他冒險者加入。", "%s created a squad in the square to explore [%s] waiting for other adventurers to join."},
  {32, "", "", ""},
  {33, "%s未能发现合适的武器。", "%s未能發現合適的武器。", "%s could not find the right weapon."},
  {34, "%s的队伍在[%s]区域，探索第%s层失败了。", "%s的隊伍在[%s]區域，探索第%s層失敗了。", "The team of %s in the [%s] area to explore the %s layer failed."},
  {35, "%s的队伍通关了[%s]，获得了%s点世界经验。", "%s的隊伍通關了[%s]，獲得了%s點世界經驗。", "The team of %s clearance [%s] won the %s point of world experience."},
  {36, "%s级%s建造完成，获得了%s世界经验。", "%s級%s建造完成，獲得了%s世界經驗。", "Level %s %s build finished gained %s world experience."},
  {37, "%s离开了城镇。", "%s離開了城鎮。", "%s left the town."},
  {38, "%s加入了城镇。", "%s加入了城鎮。", "%s joined the town."},
  {39, "%s由%s进阶到%s。", "%s由%s進階到%s。", "%s advanced from %s to %s."},
  {40, "经过千锤百炼，批量制造出[%s]x%s。", "經過千錘百煉，批量製造出[%s]x%s。", "After a lot of effort to produce [%s] x%s."},
  {41, "%s在荣誉大厅学习了%s级%s，花费了%s金币。", "%s在榮譽大廳學習了%s級%s，花費了%s金幣。", "%s learned level %s %s in the Hall of honour，cost %s gold coins. "},
  {42, "%s在魔法行会学习了%s级%s，花费了%s金币。", "%s在魔法行會學習了%s級%s，花費了%s金幣。", "%s learned level %s %s in the Magic association，cost %s gold coins. "},
  {43, "%s在修道院学习了%s级%s，花费了%s金币。", "%s在修道院學習了%s級%s，花費了%s金幣。", "%s learned level %s %s in the Abbey，cost %s gold coins. "},
  {44, "%s在技巧工会学习了%s级%s，花费了%s金币。", "%s在技巧工會學習了%s級%s，花費了%s金幣。", "%s learned level %s %s in the Skill Union，cost %s gold coins. "},
};
// clang-format on

}  // namespace

// Within a row, the three languages have the same number of %s marks with the fields in the same
// order, so one list of values serves them all. Row 17 takes name, level and skill: "A", "2",
// "Heal" gives "A learned level 2 Heal in the Hall of honour." A translation that needs another
// word order can't simply move its marks, because the values would then fill the wrong places.
// Amounts and levels use %s as well, so a printf-style formatter must receive them as text.
logConfigMgr::logConfigMgr() {
  // Rows 41 to 44 repeat the learning events of 17, 19, 21 and 23 with a fourth field for the
  // cost. They need ids of their own because an entry saved under 17 holds three values and can't
  // fill a four-mark template. For the same reason, a template that gains a field should get a new
  // id. Row 32 has empty texts but still occupies its number, so the rows after it keep their ids.
  AddRows(*this, kRows);
}
