/*
 * Defines the game's materials, from cloth and ore to emblems and currency, and offers a lookup
 * for callers that know an id but not its type. The constructor passes the constant rows to
 * AddRows. Afterwards the manager can be walked as a set of groups, each paired with a type and
 * searchable by id. FindAnyType relies on that two-level shape: it tries one group after another
 * until one knows the id. It therefore has to run after construction, and it changes nothing in
 * the table.
 */
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

namespace {

// id, type, kind, grade, price, orderPrice, value8, value10, nameHans, nameHant, nameEn, descHans,
// descHant, descEn, dropAreas, dropRate
// clang-format off
constexpr Row<materialConfig> kRows[] = {
  {101, 1, 1, 1,    20,    28,     1,     5, "粗布", "粗布", "Coarse cloth", "较粗劣的布，用于制作简单的防具。\n【获取区域】妖精森林，元素矿洞。", "較粗劣的布，用於製作簡單的防具。\n【獲取區域】妖精森林，元素礦洞。", "A rough cloth used to make a simple armor.\n[Acquisition area]Elfin forest、Element mine cave.",     "1~2",  0.16f},
  {102, 1, 1, 2,    40,    56,  1.5f,    20, "棉布", "棉布", "Cotton cloth", "柔软透气的布料，穿上终于不扎人了。\n【获取区域】元素矿洞，微风峡谷。", "柔軟透氣的布料，穿上終於不扎人了。\n【獲取區域】元素礦洞，微風峽谷。", "Soft and airy. At last, armor that does not itch.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.12f},
  {103, 1, 1, 3,    80,   112, 2.25f,   200, "纱布", "紗布", "Gauze", "薄得透光，却比看上去结实得多。\n【获取区域】微风峡谷，森林遗迹。", "薄得透光，卻比看上去結實得多。\n【獲取區域】微風峽谷，森林遺跡。", "Thin enough to read through, and far tougher than it looks.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4",  0.08f},
  {104, 1, 1, 4,   160,   224,     4,   800, "魔纹布", "魔紋布", "Mageweave", "织入了魔力的布，纹路会在夜里悄悄游动。\n【获取区域】森林遗迹，幽暗地宫。", "織入了魔力的布，紋路會在夜裡悄悄遊動。\n【獲取區域】森林遺跡，幽暗地宮。", "Woven with magic. The pattern wanders about at night.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5",  0.04f},
  {105, 1, 1, 5,   300,   420,     5,  2600, "圣纹布", "聖紋布", "Holy cloth", "一针一句祷词织成的布，从不沾灰。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "一針一句禱詞織成的布，從不沾灰。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "Woven at one prayer a stitch. Dust will not settle on it.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7",  0.03f},
  {201, 2, 1, 1,    32,    45,     1,     5, "铜矿石", "銅礦石", "Copper ore", "随处可见的矿石，每个铁匠都从它学起。\n【获取区域】妖精森林，元素矿洞。", "隨處可見的礦石，每個鐵匠都從它學起。\n【獲取區域】妖精森林，元素礦洞。", "A common ore. Every smith's first mistake is made of it.\n[Acquisition area]Elfin forest、Element mine cave.",     "1~2",  0.16f},
  {202, 2, 1, 2,    64,    90,  1.5f,    20, "铁矿石", "鐵礦石", "Iron ore", "沉甸甸的可靠矿石，武器与铠甲的基础。\n【获取区域】元素矿洞，微风峡谷。", "沉甸甸的可靠礦石，武器與鎧甲的基礎。\n【獲取區域】元素礦洞，微風峽谷。", "Heavy, honest ore, the backbone of blades and mail.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.12f},
  {203, 2, 1, 3,   128,   179, 2.25f,   200, "锡矿石", "錫礦石", "Tin ore", "本身很软，掺进别的金属里却能成就好钢。\n【获取区域】微风峡谷，森林遗迹。", "本身很軟，摻進別的金屬裡卻能成就好鋼。\n【獲取區域】微風峽谷，森林遺跡。", "Soft on its own, but it brings out the best in other metals.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4",  0.08f},
  {204, 2, 1, 4,   256,   358,     4,   800, "银矿石", "銀礦石", "Silver ore", "泛着冷光的矿石，狼人见了绕道走。\n【获取区域】森林遗迹，幽暗地宫。", "泛著冷光的礦石，狼人見了繞道走。\n【獲取區域】森林遺跡，幽暗地宮。", "An ore with a cold gleam. Werewolves give it a wide berth.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5",  0.04f},
  {205, 2, 1, 5,   480,   672,     5,  2600, "秘银矿石", "秘銀礦石", "Mithril ore", "轻如羽毛、坚如龙鳞的珍贵矿石。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "輕如羽毛、堅如龍鱗的珍貴礦石。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "A precious ore, light as a feather and hard as a dragon's scale.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7",  0.03f},
  {301, 3, 1, 1,    36,    50,     1,     5, "孔雀石", "孔雀石", "Malachite", "带着绿色波纹的石头，最便宜的体面。\n【获取区域】妖精森林，元素矿洞。", "帶著綠色波紋的石頭，最便宜的體面。\n【獲取區域】妖精森林，元素礦洞。", "A stone with green ripples: the cheapest way to look well off.\n[Acquisition area]Elfin forest、Element mine cave.",     "1~2",  0.16f},
  {302, 3, 1, 2,    72,   101,  1.5f,    20, "玛瑙石", "瑪瑙石", "Agate", "层层花纹的宝石，没有两块是一样的。\n【获取区域】元素矿洞，微风峡谷。", "層層花紋的寶石，沒有兩塊是一樣的。\n【獲取區域】元素礦洞，微風峽谷。", "A banded gem. No two are alike, as every seller will tell you.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.12f},
  {303, 3, 1, 3,   144,   202, 2.25f,   200, "金刚石", "金剛石", "Diamond", "极其坚硬的宝石，磨坏过不少好工具。\n【获取区域】微风峡谷，森林遗迹。", "極其堅硬的寶石，磨壞過不少好工具。\n【獲取區域】微風峽谷，森林遺跡。", "The hardest of gems, and the ruin of many good tools.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4",  0.08f},
  {304, 3, 1, 4,   288,   403,     4,   800, "蓝水晶", "藍水晶", "Blue crystal", "像一小块凝固的湖水，很容易留住魔力。\n【获取区域】森林遗迹，幽暗地宫。", "像一小塊凝固的湖水，很容易留住魔力。\n【獲取區域】森林遺跡，幽暗地宮。", "Like a piece of still lake. It holds magic without spilling.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5",  0.04f},
  {305, 3, 1, 5,   540,   756,     5,  2600, "银水晶", "銀水晶", "Silver crystal", "会自己发出月光的水晶，首饰匠的梦想。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "會自己發出月光的水晶，首飾匠的夢想。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "A crystal that makes its own moonlight. Jewelers dream of it.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7",  0.03f},
  {401, 4, 1, 1,    44,    62,     1,     5, "魔石碎片", "魔石碎片", "Fragments of magic stone", "魔物留下的碎片，还带着一点余温。\n【获取区域】妖精森林，元素矿洞。", "魔物留下的碎片，還帶著一點餘溫。\n【獲取區域】妖精森林，元素礦洞。", "A splinter left by a monster, still faintly warm.\n[Acquisition area]Elfin forest、Element mine cave.",     "1~2",  0.16f},
  {402, 4, 1, 2,    88,   123,  1.5f,    20, "较小的魔石", "較小的魔石", "Smaller magic stone", "鸽子蛋大小的魔石，够附一个小小的魔法。\n【获取区域】元素矿洞，微风峡谷。", "鴿子蛋大小的魔石，夠附一個小小的魔法。\n【獲取區域】元素礦洞，微風峽谷。", "The size of a pigeon's egg, and good for one modest charm.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.12f},
  {403, 4, 1, 3,   176,   246, 2.25f,   200, "中等大小的魔石", "中等大小的魔石", "Medium-sized magic stone", "握在手里会轻轻跳动的魔石。\n【获取区域】微风峡谷，森林遗迹。", "握在手裡會輕輕跳動的魔石。\n【獲取區域】微風峽谷，森林遺跡。", "It beats gently in the hand. Best not to think about why.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4",  0.08f},
  {404, 4, 1, 4,   352,   493,     4,   800, "较大的魔石", "較大的魔石", "Larger magic stone", "只有强大的魔物体内才能长到这么大。\n【获取区域】森林遗迹，幽暗地宫。", "只有強大的魔物體內才能長到這麼大。\n【獲取區域】森林遺跡，幽暗地宮。", "Only a formidable monster grows one this big.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5",  0.04f},
  {405, 4, 1, 5,   660,   924,     5,  2600, "充能魔石", "充能魔石", "Energy-charging magic stone", "魔力多得快要溢出来，请轻拿轻放。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "魔力多得快要溢出來，請輕拿輕放。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "Brimming with power. Please do not drop it.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7",  0.03f},
  {501, 5, 1, 1,    26,    36,     1,     5, "破损的皮革", "破損的皮革", "Broken leather", "战斗时下手太重了，拼一拼还能用。\n【获取区域】妖精森林，元素矿洞。", "戰鬥時下手太重了，拼一拼還能用。\n【獲取區域】妖精森林，元素礦洞。", "Someone fought too eagerly. Patched together, it will do.\n[Acquisition area]Elfin forest、Element mine cave.",     "1~2",  0.16f},
  {502, 5, 1, 2,    52,    73,  1.5f,    20, "轻皮", "輕皮", "Light leather", "轻薄柔韧的皮革，走动时不会作响。\n【获取区域】元素矿洞，微风峡谷。", "輕薄柔韌的皮革，走動時不會作響。\n【獲取區域】元素礦洞，微風峽谷。", "Thin, supple leather that never creaks at the wrong moment.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.12f},
  {503, 5, 1, 3,   104,   146, 2.25f,   200, "中皮", "中皮", "Middle leather", "不薄不厚，做什么都合适的皮革。\n【获取区域】微风峡谷，森林遗迹。", "不薄不厚，做什麼都合適的皮革。\n【獲取區域】微風峽谷，森林遺跡。", "Neither thin nor thick: a leather for every purpose.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4",  0.08f},
  {504, 5, 1, 4,   208,   291,     4,   800, "厚皮", "厚皮", "Thick skin", "取自大型魔物的厚皮，普通的针扎不透。\n【获取区域】森林遗迹，幽暗地宫。", "取自大型魔物的厚皮，普通的針扎不透。\n【獲取區域】森林遺跡，幽暗地宮。", "The hide of something large. It bends ordinary needles.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5",  0.04f},
  {505, 5, 1, 5,   390,   546,     5,  2600, "重皮", "重皮", "Heavy leather", "连刀斧都砍不动，天知道是怎么剥下来的。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "連刀斧都砍不動，天知道是怎麼剝下來的。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "Axes bounce off it. Nobody knows how it was skinned.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7",  0.03f},
  {999, 9, 2, 5,  2000,  2800,    10,     0, "钻石", "鑽石", "Diamond", "钻石", "鑽石", "Diamond",        "",      0},
  {991, 9, 2, 2,   500,   700,     5,     0, "青铜徽记", "青銅徽記", "Bronze emblem", "由冒险者协会授予给菜鸟冒险者晋级的凭证，用于嘉奖刚入行的新人。", "由冒險者協會授予給菜鳥冒險者晉級的憑證，用於嘉獎剛入行的新人。", "A voucher awarded to a rookie adventurer by an adventurer association to honor newcomers who have just entered a career.",        "",      0},
  {992, 9, 2, 3,  2000,  2800,    10,     0, "白银徽记", "白銀徽記", "Silver emblem", "冒险者协会颁给新人的晋级凭证，证明他们已能独当一面。", "冒險者協會頒給新人的晉級憑證，證明他們已能獨當一面。", "Promotes a newcomer to experienced: the association's proof that they can be let out alone.",        "",      0},
  {993, 9, 2, 4,  5000,  7000,    15,     0, "黄金徽记", "黃金徽記", "Golden emblem", "老练冒险者晋级精英的凭证，在酒馆里亮出来总有人请客。", "老練冒險者晉級精英的憑證，在酒館裡亮出來總有人請客。", "Promotes an experienced adventurer to elite. Good for a free drink in most taverns.",        "",      0},
  {994, 9, 2, 5, 10000, 14000,    20,     0, "白金徽记", "白金徽記", "Platinic emblem", "协会的最高荣誉，得到它的精英将成为传奇。", "協會的最高榮譽，得到它的精英將成為傳奇。", "The association's highest honor. An elite who receives it becomes a legend.",        "",      0},
  {981, 9, 1, 2,   200,   280,    10,    50, "岩块", "岩塊", "Sillar", "升级建筑所必须的材料。\n【获取区域】树心采石场，元素矿洞等。", "升級建築所必須的材料。\n【獲取區域】樹心採石場，元素礦洞等。", "Materials necessary for upgrading buildings.\n[Acquisition area]Tree heart quarry、Element mine cave.",     "3~4",  0.01f},
  {982, 9, 1, 3,   690,   966,    10,   500, "坚石", "堅石", "Solid rock", "敲不碎的好石料，高级建筑的地基全靠它。\n【获取区域】森林遗迹，幽暗地宫。", "敲不碎的好石料，高級建築的地基全靠它。\n【獲取區域】森林遺跡，幽暗地宮。", "Stone that shrugs off hammers. Taller buildings stand on it.\n[Acquisition area]Forest ruins、Dark cave.",     "4~5", 0.008f},
  {983, 9, 1, 4,  1380,  1932,    10,  1500, "花岗岩", "花崗岩", "Granite", "最上等的建筑石材，能比镇长的任期长久得多。\n【获取区域】幽暗地宫，无际荒漠、晶石裂谷。", "最上等的建築石材，能比鎮長的任期長久得多。\n【獲取區域】幽暗地宮，無際荒漠、晶石裂谷。", "The finest building stone. It will outlast any number of mayors.\n[Acquisition area]Dark cave、The boundless desert、Crystal rift.",   "5~6~7", 0.006f},
  {971, 9, 1, 3,  2000,  2800,    10,   200, "黄铜", "黃銅", "Brass", "色泽温暖的合金，精细的活计少不了它。\n【获取区域】元素矿洞，微风峡谷。", "色澤溫暖的合金，精細的活計少不了它。\n【獲取區域】元素礦洞，微風峽谷。", "A warm, bright alloy that fine work cannot do without.\n[Acquisition area]Element mine cave、Breezy canyon.",     "2~3",  0.01f},
  {972, 9, 1, 4,  5000,  7000,    10,  1200, "青金", "青金", "Lazurite", "洒满金点的深蓝矿石，研究高阶技能时会用到。\n【获取区域】微风峡谷，森林遗迹。", "灑滿金點的深藍礦石，研究高階技能時會用到。\n【獲取區域】微風峽谷，森林遺跡。", "Deep blue and flecked with gold. Needed to research advanced skills.\n[Acquisition area]Breezy canyon、Forest ruins.",     "3~4", 0.008f},
  {973, 9, 1, 5, 10000, 14000,    10,  3000, "源质碎片", "源質碎片", "Fragments of elementium", "世界诞生时剩下的碎屑，用于最高深的技艺。\n【获取区域】森林遗迹，幽暗地宫，无际荒漠、晶石裂谷。", "世界誕生時剩下的碎屑，用於最高深的技藝。\n【獲取區域】森林遺跡，幽暗地宮，無際荒漠、晶石裂谷。", "Crumbs left over from the making of the world, used in the highest arts.\n[Acquisition area]Forest ruins、Dark cave、The boundless desert、Crystal rift.", "4~5~6~7", 0.006f},
  {998, 9, 2, 0,     0,     0,     0,     0, "金币", "金幣", "Gold coin", "冒险世界的一般货币。", "冒險世界的一般貨幣。", "Currency in the world of adventure.",        "",      0},
  {610, 9, 1, 4,  2400,  3360,    10,  5000, "风之气息", "風之氣息", "Breath of wind", "装在瓶中的一缕荒漠之风，至今仍想出去。\n【获取区域】无际荒漠。", "裝在瓶中的一縷荒漠之風，至今仍想出去。\n【獲取區域】無際荒漠。", "A wisp of desert wind in a bottle. It still wants to get out.\n[Acquisition area]The boundless desert.",       "6",  0.01f},
  {620, 9, 1, 4,  2236,  3130,    10,  5500, "大地精华", "大地精華", "Essence of Earth", "沙海之下沉淀千年的力量，小小一块却重得惊人。\n【获取区域】无际荒漠。", "沙海之下沉澱千年的力量，小小一塊卻重得驚人。\n【獲取區域】無際荒漠。", "A thousand years of settled earth. Small, and astonishingly heavy.\n[Acquisition area]The boundless desert.",       "6",  0.01f},
  {960, 9, 1, 4,  3000,  4200,    10,  6000, "圣者遗物的精华", "聖者遺物的精華", "Essence of Sacred Relic", "从古代圣者的遗物中提炼而出，令人心神安宁。\n【获取区域】无际荒漠。", "從古代聖者的遺物中提煉而出，令人心神安寧。\n【獲取區域】無際荒漠。", "Distilled from the relics of ancient saints. It quiets the room.\n[Acquisition area]The boundless desert.",       "6", 0.002f},
  {997, 9, 2, 0,     0,     0,     0,     0, "世界经验", "世界經驗", "World experience", "世界的成长值", "世界的成長值", "Growth value of the world",        "",      0},
  {950, 9, 2, 0,     0,     0,  1000,     0, "邀请函", "邀請函", "Invitation", "烫金的邀请函，集齐足够数量，就能在图鉴中请来特殊冒险者。", "燙金的邀請函，集齊足夠數量，就能在圖鑑中請來特殊冒險者。", "A gilt-edged card. Collect enough to invite a special adventurer from the collection book.",        "",      0},
  {630, 9, 1, 4, 20000, 28000,    10, 10000, "赤红地脉水晶", "赤紅地脈水晶", "Red vein crystal", "从裂谷中采集到的稀有材料，价值极高。\n【获取区域】晶石裂谷。", "從裂谷中採集到的稀有材料，價值極高。\n【獲取區域】晶石裂谷。", "Rare materials collected from the rift valley are of high value. ",       "7", 0.001f},
  {996, 9, 2, 4, 20000, 28000,    10,     0, "代币", "代幣", "Token", "商人之间通用的代币，可以换到金币买不到的东西。", "商人之間通用的代幣，可以換到金幣買不到的東西。", "A merchants' token, good for things that gold will not buy.",        "",      0},
  {995, 9, 2, 4, 20000, 28000,    10,     0, "召唤符文", "召喚符文", "Summon Gem", "刻着古老呼唤的符文，用于召唤。不知道会是谁来回应。", "刻著古老呼喚的符文，用於召喚。不知道會是誰來回應。", "A rune carved with an ancient call. Use it to summon, and see who answers.",        "",      0},
};
// clang-format on

}  // namespace

// For types 1 to 5 the id is type * 100 + grade, so 304 is type 3, grade 4. Type 9 breaks that
// pattern: 991 has grade 2, and 610, 620 and 630 belong to type 9 although their first digit is 6.
// There are no types 6, 7 or 8. Code must therefore read the type and grade fields and not work
// them out from the id. Each id occurs once in the whole table, not merely once within its type,
// and a new row has to keep to that for FindAnyType to stay unambiguous.
materialConfigMgr::materialConfigMgr() {
  // Several columns move together, so edit them as a set. orderPrice is price * 1.4 rounded to the
  // nearest whole number: 32 gives 44.8, stored as 45, and 36 gives 50.4, stored as 50. Nothing
  // here computes it, so a new price needs a new orderPrice by hand. Rows of kind 2 have an empty
  // dropAreas, a dropRate of 0 and a value10 of 0, while rows of kind 1 have all three filled in.
  // dropAreas is one string with "~" between area numbers, so "5~6~7" lists three areas and has to
  // be split before use.
  AddRows(*this, kRows);
}

// Finds a material by id alone, where the grouped layout would otherwise need its type first. The
// result is either the pointer that a group's Find returned or null when no group has the id, so
// callers must test it before reading a field. Nothing is allocated here, and the caller must not
// delete the result. The material is const, so it can be read but not changed through this
// pointer. When the type is already known, searching that one group avoids the walk over the
// others.
const materialConfig* materialConfigMgr::FindAnyType(int id) const {
  // The groups are bound by reference, which matters beyond saving a copy: if each group were
  // copied into the loop, a pointer to a material inside that copy would dangle once the iteration
  // ended. The type half of the pair is named but not needed, since the id is compared inside the
  // group. The order in which groups come up doesn't affect the answer, because no id appears
  // under two types. If one ever did, the group visited first would win and the other material
  // could not be reached through this method.
  for (const auto& [type, materials] : *this) {
    // A null from Find means that this group lacks the id, not that the search has failed, so the
    // loop goes on to the next group. For 610, the groups of types 1 to 5 all miss and the group
    // of type 9 supplies "Breath of wind". For 203, the group of type 2 answers, and the return
    // ends the walk there. Declaring the pointer inside the condition keeps it limited to the hit,
    // so a miss can't leak into the next round.
    if (const materialConfig* material = materials.Find(id)) return material;
  }
  // Reached when every group has been tried without a match, and also when the manager holds no
  // groups, because the loop body then never runs. An id such as 700 ends here, since no row
  // carries it. The same goes for 0, which makes an unset id come back as null and not as some
  // default material.
  return nullptr;
}
