#include <string_view>

#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

namespace {

// A row of the table, every column by its name. The record's header tells what each one means.
struct SignInRow {
  int townClassLevel;
  int reward1Kind, reward1Id, reward1Amount;
  int reward2Kind, reward2Id, reward2Amount;
  int reward3Kind, reward3Id, reward3Amount;
  int reward4Kind, reward4Id, reward4Amount;
  int reward5Kind, reward5Id, reward5Amount;
  int reward6Kind, reward6Id, reward6Amount;
  int reward7Kind, reward7Id, reward7Amount;
  std::string_view label1Ch, label2Ch, label3Ch, label4Ch, label5Ch, label6Ch, label7Ch;
  std::string_view label1Zh, label2Zh, label3Zh, label4Zh, label5Zh, label6Zh, label7Zh;
  std::string_view label1En, label2En, label3En, label4En, label5En, label6En, label7En;

  COLUMNS(townClassLevel, reward1Kind, reward1Id, reward1Amount, reward2Kind, reward2Id,
          reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind, reward4Id,
          reward4Amount, reward5Kind, reward5Id, reward5Amount, reward6Kind, reward6Id,
          reward6Amount, reward7Kind, reward7Id, reward7Amount, label1Ch, label2Ch, label3Ch,
          label4Ch, label5Ch, label6Ch, label7Ch, label1Zh, label2Zh, label3Zh, label4Zh, label5Zh,
          label6Zh, label7Zh, label1En, label2En, label3En, label4En, label5En, label6En, label7En)
};

// clang-format off
constexpr SignInRow kRows[] = {
  {.townClassLevel = 1,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 10000,
   .reward2Kind = 2, .reward2Id = 999104, .reward2Amount = 1,
   .reward3Kind = 3, .reward3Id = 201, .reward3Amount = 50,
   .reward4Kind = 3, .reward4Id = 101, .reward4Amount = 50,
   .reward5Kind = 3, .reward5Id = 301, .reward5Amount = 50,
   .reward6Kind = 3, .reward6Id = 401, .reward6Amount = 50,
   .reward7Kind = 3, .reward7Id = 501, .reward7Amount = 50,
   .label1Ch = "金币*10000", .label2Ch = "史诗冒险小刀*1", .label3Ch = "铜矿石*50", .label4Ch = "粗布*50",
   .label5Ch = "孔雀石*50", .label6Ch = "魔石碎片*50", .label7Ch = "破损的皮革*50",
   .label1Zh = "金幣*10000", .label2Zh = "史詩冒險小刀*1", .label3Zh = "銅礦石*50", .label4Zh = "粗布*50",
   .label5Zh = "孔雀石*50", .label6Zh = "魔石碎片*50", .label7Zh = "破損的皮革*50",
   .label1En = "Gold*10000", .label2En = "Sword*1", .label3En = "Copper ore*50", .label4En = "Coarse cloth*50",
   .label5En = "Malachite*50", .label6En = "Fragments of magic stone*50", .label7En = "Broken leather*50"},
  {.townClassLevel = 2,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 15000,
   .reward2Kind = 3, .reward2Id = 201, .reward2Amount = 50,
   .reward3Kind = 3, .reward3Id = 101, .reward3Amount = 50,
   .reward4Kind = 3, .reward4Id = 301, .reward4Amount = 50,
   .reward5Kind = 3, .reward5Id = 401, .reward5Amount = 50,
   .reward6Kind = 3, .reward6Id = 501, .reward6Amount = 50,
   .reward7Kind = 6, .reward7Id = 10, .reward7Amount = 2,
   .label1Ch = "金币*15000", .label2Ch = "铜矿石*50", .label3Ch = "粗布*50", .label4Ch = "孔雀石*50",
   .label5Ch = "魔石碎片*50", .label6Ch = "破损的皮革*50", .label7Ch = "随机10级优秀配方",
   .label1Zh = "金幣*15000", .label2Zh = "銅礦石*50", .label3Zh = "粗布*50", .label4Zh = "孔雀石*50",
   .label5Zh = "魔石碎片*50", .label6Zh = "破損的皮革*50", .label7Zh = "隨機10級優秀配方",
   .label1En = "Gold*15000", .label2En = "Copper ore*50", .label3En = "Coarse cloth*50", .label4En = "Malachite*50",
   .label5En = "Fragments of magic stone*50", .label6En = "Broken leather*50", .label7En = "Random Lv10 formula"},
  {.townClassLevel = 3,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 20000,
   .reward2Kind = 3, .reward2Id = 202, .reward2Amount = 40,
   .reward3Kind = 3, .reward3Id = 102, .reward3Amount = 40,
   .reward4Kind = 3, .reward4Id = 302, .reward4Amount = 40,
   .reward5Kind = 3, .reward5Id = 402, .reward5Amount = 40,
   .reward6Kind = 3, .reward6Id = 502, .reward6Amount = 40,
   .reward7Kind = 6, .reward7Id = 20, .reward7Amount = 2,
   .label1Ch = "金币*20000", .label2Ch = "铁矿石*40", .label3Ch = "棉布*40", .label4Ch = "玛瑙石*40",
   .label5Ch = "较小的魔石*40", .label6Ch = "轻皮*40", .label7Ch = "随机20级优秀配方",
   .label1Zh = "金幣*20000", .label2Zh = "鐵礦石*40", .label3Zh = "棉布*40", .label4Zh = "瑪瑙石*40",
   .label5Zh = "較小的魔石*40", .label6Zh = "輕皮*40", .label7Zh = "隨機20級優秀配方",
   .label1En = "Gold*20000", .label2En = "Iron ore*40", .label3En = "Cotton cloth*40", .label4En = "Agate*40",
   .label5En = "Smaller magic stone*40", .label6En = "Light leather*40", .label7En = "Random Lv20 formula"},
  {.townClassLevel = 4,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 25000,
   .reward2Kind = 3, .reward2Id = 203, .reward2Amount = 30,
   .reward3Kind = 3, .reward3Id = 103, .reward3Amount = 30,
   .reward4Kind = 3, .reward4Id = 303, .reward4Amount = 30,
   .reward5Kind = 3, .reward5Id = 403, .reward5Amount = 30,
   .reward6Kind = 3, .reward6Id = 503, .reward6Amount = 30,
   .reward7Kind = 9, .reward7Id = 8011301, .reward7Amount = 1,
   .label1Ch = "金币*25000", .label2Ch = "锡矿石*30", .label3Ch = "纱布*30", .label4Ch = "金刚石*30",
   .label5Ch = "中等大小的魔石*30", .label6Ch = "中皮*30", .label7Ch = "黄铜宝箱*1",
   .label1Zh = "金幣*25000", .label2Zh = "錫礦石*30", .label3Zh = "紗布*30", .label4Zh = "金剛石*30",
   .label5Zh = "中等大小的魔石*30", .label6Zh = "中皮*30", .label7Zh = "黃銅寶箱*1",
   .label1En = "Gold*25000", .label2En = "Alloy*30", .label3En = "Gauze*30", .label4En = "Diamond*30",
   .label5En = "Medium-sized magic stone*30", .label6En = "Middle leather*30", .label7En = "Brass box *1"},
  {.townClassLevel = 5,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 30000,
   .reward2Kind = 3, .reward2Id = 204, .reward2Amount = 20,
   .reward3Kind = 3, .reward3Id = 104, .reward3Amount = 20,
   .reward4Kind = 3, .reward4Id = 304, .reward4Amount = 20,
   .reward5Kind = 3, .reward5Id = 404, .reward5Amount = 20,
   .reward6Kind = 3, .reward6Id = 504, .reward6Amount = 20,
   .reward7Kind = 9, .reward7Id = 8011302, .reward7Amount = 1,
   .label1Ch = "金币*30000", .label2Ch = "银矿石*20", .label3Ch = "魔纹布*20", .label4Ch = "蓝水晶*20",
   .label5Ch = "较大的魔石*20", .label6Ch = "厚皮*20", .label7Ch = "青金宝箱*1",
   .label1Zh = "金幣*30000", .label2Zh = "銀礦石*20", .label3Zh = "魔紋布*20", .label4Zh = "藍水晶*20",
   .label5Zh = "較大的魔石*20", .label6Zh = "厚皮*20", .label7Zh = "青金寶箱*1",
   .label1En = "Gold*30000", .label2En = "Element ore*20", .label3En = "Mageweave*20", .label4En = "Blue crystal*20",
   .label5En = "Larger magic stone*20", .label6En = "Thick skin*20", .label7En = "Golden treasure chest *1 "},
  {.townClassLevel = 6,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 35000,
   .reward2Kind = 3, .reward2Id = 205, .reward2Amount = 10,
   .reward3Kind = 3, .reward3Id = 105, .reward3Amount = 10,
   .reward4Kind = 3, .reward4Id = 305, .reward4Amount = 10,
   .reward5Kind = 3, .reward5Id = 405, .reward5Amount = 10,
   .reward6Kind = 3, .reward6Id = 505, .reward6Amount = 10,
   .reward7Kind = 9, .reward7Id = 8011303, .reward7Amount = 1,
   .label1Ch = "金币*35000", .label2Ch = "秘银矿石*10", .label3Ch = "圣纹布*10", .label4Ch = "银水晶*10",
   .label5Ch = "充能魔石*10", .label6Ch = "重皮*10", .label7Ch = "源质宝箱*1",
   .label1Zh = "金幣*35000", .label2Zh = "秘銀礦石*10", .label3Zh = "聖紋布*10", .label4Zh = "銀水晶*10",
   .label5Zh = "充能魔石*10", .label6Zh = "重皮*10", .label7Zh = "源質寶箱*1",
   .label1En = "Gold*35000", .label2En = "Oriharukon raw gemstone*10", .label3En = "Yarn of elf*10",
   .label4En = "Rainbow Crystal*10", .label5En = "Energy-charging magic stone*10", .label6En = "Heavy leather*10",
   .label7En = "elementium box*1"},
  {.townClassLevel = 7,
   .reward1Kind = 1, .reward1Id = 998, .reward1Amount = 40000,
   .reward2Kind = 3, .reward2Id = 610, .reward2Amount = 2,
   .reward3Kind = 3, .reward3Id = 620, .reward3Amount = 2,
   .reward4Kind = 3, .reward4Id = 960, .reward4Amount = 1,
   .reward5Kind = 3, .reward5Id = 983, .reward5Amount = 10,
   .reward6Kind = 1, .reward6Id = 998, .reward6Amount = 120000,
   .reward7Kind = 3, .reward7Id = 983, .reward7Amount = 15,
   .label1Ch = "金币*40000", .label2Ch = "风之气息*2", .label3Ch = "大地精华*2", .label4Ch = "圣者遗物的精华*1",
   .label5Ch = "花岗岩*10", .label6Ch = "金币*120000", .label7Ch = "花岗岩*15",
   .label1Zh = "金幣*40000", .label2Zh = "風之氣息*2", .label3Zh = "大地精華*2", .label4Zh = "聖者遺物的精華*1",
   .label5Zh = "花崗岩*10", .label6Zh = "金幣*120000", .label7Zh = "花崗岩*15",
   .label1En = "Gold*40000", .label2En = "Breath of wind*2", .label3En = "Essence of Earth*2",
   .label4En = "Essence of Sacred Relic*1", .label5En = "Granite*10", .label6En = "Gold*120000",
   .label7En = "Granite*15"},
};
// clang-format on

}  // namespace

signConfigMgr::signConfigMgr() {
  AddRows(*this, kRows);
}
