/*
 * Fills the table of loading-screen lines with forty rows, each giving an id and one sentence in
 * Simplified Chinese, Traditional Chinese and English. The rows are constants built into the
 * program, so this code reads and parses no file and has no input that could fail. Control takes a
 * single step: constructing the manager passes the whole array to AddRows. The ids run from 1 to
 * 40 without a gap or a repeat.
 */
#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

namespace {

// Mock loading messages (1 to 19) and hints, drawn from one pool.
//
// id, textHans, textHant, textEn
// clang-format off
constexpr Row<loadingConfig> kRows[] = {
  {1, "正在加载场景……", "正在加載場景……", "Loading scene ... ..."},
  {2, "正在加载图示……", "正在加載圖示……", "Loading icon ... ..."},
  {3, "正在加载动画……", "正在加載動畫……", "Loading animation ... ..."},
  {4, "正在加载界面……", "正在加載介面……", "Loading interface... ..."},
  {5, "正在叫冒险者起床……", "正在叫冒險者起床……", "Are calling adventurers to get up ... ..."},
  {6, "正在召唤史莱姆……", "正在召喚史萊姆……", "Is calling Slime ... ..."},
  {7, "正在跪求程序君加新功能……", "正在跪求程式君加新功能……", "Are kneeling seeking programmers add new features ......"},
  {8, "正在跪求美术君画新角色……", "正在跪求美術君畫新角色……", "Are kneeling for artists to draw new roles......"},
  {9, "正在给程序君揉肩捶背……", "正在給程式君揉肩捶背……", "Kneading to the programmer is hammering the shoulder ......"},
  {10, "正在给美术君端茶送水……", "正在給美術君端茶送水……", "Is pouring tea to the art staff ......"},
  {11, "世界正在构建……", "世界正在構建……", "The world is building......"},
  {12, "史莱姆的数量继续增长……", "史萊姆的數量繼續增長……", "Slime's number continues to grow......"},
  {13, "下方的进度条正在逐渐充满……", "下方的進度條正在逐漸充滿……", "The progress bar below is gradually filling up......"},
  {14, "新的大陆将会出现在荒漠的边缘……", "新的大陸將會出現在荒漠的邊緣……", "The new continent will appear on the brink of the desert......"},
  {15, "正在清理旅馆中使用过的床单……", "正在清理旅館中使用過的床單……", "Cleaning sheets used in hotel......"},
  {16, "正在制作补给品……", "正在製作補給品……", "Making supplies......"},
  {17, "正在捕捉仓库中的老鼠……", "正在捕捉倉庫中的老鼠……", "Catching rats in the warehouse......"},
  {18, "爱莎正在给守备队成员发放廉价的下午茶小点心……", "愛莎正在給守備隊成員發放廉價的下午茶小點心……", "Aisha is giving members of the garrison a cheap afternoon snack......"},
  {19, "世界正在产生新的怪物……", "世界正在產生新的怪物……", "The world is producing new monsters......"},
  {20, "某个冒险者表示应该提升下材料委托的收购价格。", "某個冒險者表示應該提升下材料委託的收購價格。", "A adventurer said that the purchase price of the material commissioned should be raised."},
  {21, "冒险者正在睡觉。", "冒險者正在睡覺。", "Adventurers are sleeping."},
  {22, "复活中的冒险者表示经常死亡会导致记忆力衰退。", "復活中的冒險者表示經常死亡會導致記憶力衰退。", "Resurrection adventurers say frequent deaths can lead to memory loss."},
  {23, "有冒险者表示城镇需要一些娱乐项目。", "有冒險者表示城鎮需要一些娛樂專案。", "Adventurers say the town needs some entertainment."},
  {24, "据说在大陆东边还有新的大陆通过大陆桥与我们相连。", "據說在大陸東邊還有新的大陸通過大陸橋與我們相連。", "It is said that there are still new continents in the east of the continent connected with us through the mainland bridge."},
  {25, "广场可以召回已经出发的冒险者队伍。", "廣場可以召回已經出發的冒險者隊伍。", "Square can recall the adventurer team that has departed."},
  {26, "你可以给冒险者赠送装备。他会感谢你的！", "你可以給冒險者贈送裝備。他會感謝你的！", "You can give adventurers gifts.He will thank you!"},
  {27, "职业建筑里可以研究多个职业的技能。", "職業建築裡可以研究多個職業的技能。", "Career building can study multiple occupational skills."},
  {28, "你可以追踪冒险者，观察他在做什么。", "你可以追蹤冒險者，觀察他在做什麼。", "You can track the adventurer and observe what he is doing."},
  {29, "在冒险者协会可以查看所有冒险者的信息。", "在冒險者協會可以查看所有冒險者的資訊。", "The Adventurers Association can see information for all adventurers."},
  {30, "工坊可以研发装备配方以及制造冒险者进阶用的徽章。", "工坊可以研發裝備配方以及製造冒險者進階用的徽章。", "Workshop can develop equipment recipe and manufacture adventurers advanced badges."},
  {31, "冒险者携带的食物，可以帮助队伍在击败怪物后回血。", "冒險者攜帶的食物，可以幫助隊伍在擊敗怪物後回血。", "Adventurers carry food that can help the team back to the blood after defeating the monster."},
  {32, "使用即时招募可以获得邀请函。", "使用即時招募可以獲得邀請函。", "Using Instant Recruiting can get Get Invitations."},
  {33, "在图鉴中，可以花费邀请函邀请部分特殊冒险者。", "在圖鑒中，可以花費邀請函邀請部分特殊冒險者。", "In the illustration, you can spend invitations to invite some special adventurers."},
  {34, "可以在冒险者协会中发布任务，向冒险者收购你需要的材料。", "可以在冒險者協會中發佈任務，向冒險者收購你需要的材料。", "You can post a mission at Adventurers' Association to acquire the material you need from adventurers."},
  {35, "远征点会产出建筑升级需求的材料。", "遠征點會產出建築升級需求的材料。", "Expedition points will produce materials for building upgrades."},
  {36, "完成一些主线任务后，世界地图上会出现火堆样式的远征点。", "完成一些主線任務後，世界地圖上會出現火堆樣式的遠征點。", "After completing some of the main tasks, a fire-style expedition will appear on the world map."},
  {37, "在制造装备时添加合适的素材，可以造出更高品质的装备。", "在製造裝備時添加合適的素材，可以造出更高品質的裝備。", "In the manufacture of equipment to add the appropriate material, you can create higher quality equipment."},
  {38, "单机游戏存档保存在本地，卸载将导致存档丢失。", "單機遊戲存檔保存在本地，卸載將導致存檔丟失。", "Stand-alone games are stored locally. Unload will result in the loss of Archivel."},
  {39, "每天上传一次存档，可以防止存档意外丢失。请记住你的用户ID~", "每天上傳一次存檔，可以防止存檔意外丟失。請記住你的用戶ID~", "Uploading a file every day can prevent accidental loss of archiving. Please remember your user ID~"},
  {40, "请记住你的用户ID~", "請記住你的用戶ID~", "Please remember your user ID~"},
};
// clang-format on

}  // namespace

// No field tells a loading message from a hint, so the id alone carries the split: 19 is the last
// message and 20 the first hint. A new hint can be appended as 41, but a new message appended
// there would land on the hint side of that border. Inserting a row in the middle and renumbering
// would move the border too. While the run stays unbroken, a number drawn from 1 to the row count
// matches a row's id.
loadingConfigMgr::loadingConfigMgr() {
  // The array takes its length from its initializer, so a row can be added or dropped without a
  // count to update. Values are matched to fields by position. The three texts are neighbouring
  // string literals, so swapping the two Chinese ones would still compile and would show the wrong
  // script. The name kRows is local to this source file through the unnamed namespace, which lets
  // other row files use the same name without a clash at link time.
  AddRows(*this, kRows);
}
