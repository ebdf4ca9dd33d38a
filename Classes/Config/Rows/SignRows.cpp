#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

namespace {

// townClassLevel, reward1Kind, reward1Id, reward1Amount, reward2Kind, reward2Id, reward2Amount,
// reward3Kind, reward3Id, reward3Amount, reward4Kind, reward4Id, reward4Amount, reward5Kind,
// reward5Id, reward5Amount, reward6Kind, reward6Id, reward6Amount, reward7Kind, reward7Id,
// reward7Amount, label1Ch, label2Ch, label3Ch, label4Ch, label5Ch, label6Ch,
// label7Ch, label1Zh, label2Zh, label3Zh, label4Zh, label5Zh, label6Zh, label7Zh,
// label1En, label2En, label3En, label4En, label5En, label6En, label7En
// clang-format off
constexpr Row<signConfig> kRows[] = {
  {1, 1, 998, 10000, 2, 999104, 1, 3, 201, 50, 3, 101, 50, 3, 301, 50, 3, 401, 50, 3, 501, 50, "金币*10000", "史诗冒险小刀*1", "铜矿石*50", "粗布*50", "孔雀石*50", "魔石碎片*50", "破损的皮革*50", "金幣*10000", "史詩冒險小刀*1", "銅礦石*50", "粗布*50", "孔雀石*50", "魔石碎片*50", "破損的皮革*50", "Gold*10000", "Sword*1", "Copper ore*50", "Coarse cloth*50", "Malachite*50", "Fragments of magic stone*50", "Broken leather*50"},
  {2, 1, 998, 15000, 3, 201, 50, 3, 101, 50, 3, 301, 50, 3, 401, 50, 3, 501, 50, 6, 10, 2, "金币*15000", "铜矿石*50", "粗布*50", "孔雀石*50", "魔石碎片*50", "破损的皮革*50", "随机10级优秀配方", "金幣*15000", "銅礦石*50", "粗布*50", "孔雀石*50", "魔石碎片*50", "破損的皮革*50", "隨機10級優秀配方", "Gold*15000", "Copper ore*50", "Coarse cloth*50", "Malachite*50", "Fragments of magic stone*50", "Broken leather*50", "Random Lv10 formula"},
  {3, 1, 998, 20000, 3, 202, 40, 3, 102, 40, 3, 302, 40, 3, 402, 40, 3, 502, 40, 6, 20, 2, "金币*20000", "铁矿石*40", "棉布*40", "玛瑙石*40", "较小的魔石*40", "轻皮*40", "随机20级优秀配方", "金幣*20000", "鐵礦石*40", "棉布*40", "瑪瑙石*40", "較小的魔石*40", "輕皮*40", "隨機20級優秀配方", "Gold*20000", "Iron ore*40", "Cotton cloth*40", "Agate*40", "Smaller magic stone*40", "Light leather*40", "Random Lv20 formula"},
  {4, 1, 998, 25000, 3, 203, 30, 3, 103, 30, 3, 303, 30, 3, 403, 30, 3, 503, 30, 9, 8011301, 1, "金币*25000", "锡矿石*30", "纱布*30", "金刚石*30", "中等大小的魔石*30", "中皮*30", "黄铜宝箱*1", "金幣*25000", "錫礦石*30", "紗布*30", "金剛石*30", "中等大小的魔石*30", "中皮*30", "黃銅寶箱*1", "Gold*25000", "Alloy*30", "Gauze*30", "Diamond*30", "Medium-sized magic stone*30", "Middle leather*30", "Brass box *1"},
  {5, 1, 998, 30000, 3, 204, 20, 3, 104, 20, 3, 304, 20, 3, 404, 20, 3, 504, 20, 9, 8011302, 1, "金币*30000", "银矿石*20", "魔纹布*20", "蓝水晶*20", "较大的魔石*20", "厚皮*20", "青金宝箱*1", "金幣*30000", "銀礦石*20", "魔紋布*20", "藍水晶*20", "較大的魔石*20", "厚皮*20", "青金寶箱*1", "Gold*30000", "Element ore*20", "Mageweave*20", "Blue crystal*20", "Larger magic stone*20", "Thick skin*20", "Golden treasure chest *1 "},
  {6, 1, 998, 35000, 3, 205, 10, 3, 105, 10, 3, 305, 10, 3, 405, 10, 3, 505, 10, 9, 8011303, 1, "金币*35000", "秘银矿石*10", "圣纹布*10", "银水晶*10", "充能魔石*10", "重皮*10", "源质宝箱*1", "金幣*35000", "秘銀礦石*10", "聖紋布*10", "銀水晶*10", "充能魔石*10", "重皮*10", "源質寶箱*1", "Gold*35000", "Oriharukon raw gemstone*10", "Yarn of elf*10", "Rainbow Crystal*10", "Energy-charging magic stone*10", "Heavy leather*10", "elementium box*1"},
  {7, 1, 998, 40000, 3, 610, 2, 3, 620, 2, 3, 960, 1, 3, 983, 10, 1, 998, 120000, 3, 983, 15, "金币*40000", "风之气息*2", "大地精华*2", "圣者遗物的精华*1", "花岗岩*10", "金币*120000", "花岗岩*15", "金幣*40000", "風之氣息*2", "大地精華*2", "聖者遺物的精華*1", "花崗岩*10", "金幣*120000", "花崗岩*15", "Gold*40000", "Breath of wind*2", "Essence of Earth*2", "Essence of Sacred Relic*1", "Granite*10", "Gold*120000", "Granite*15"},
};
// clang-format on

}  // namespace

signConfigMgr::signConfigMgr() {
  AddRows(*this, kRows);
}
