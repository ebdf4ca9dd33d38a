#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

namespace {

// id, spareList, nameHans, nameHant, nameEn, ageHans, ageHant, ageEn, workplaceHans, workplaceHant,
// workplaceEn, levelFormatHans, levelFormatHant, levelFormatEn, expHintHans, expHintHant, expHintEn
// clang-format off
constexpr Row<npcinfoConfig> kRows[] = {
  {2,     "1", "爱莎", "愛莎", "Elsa", "年龄：24", "年齡：24", "Age：24", "工作地：冒险者协会", "工作地：冒險者協會", "Workplace：Adventure association", "等级：%d", "等級：%d", "Level：%d", "冒险者上交材料可提升爱莎经验。", "冒險者上交材料可提升愛莎經驗。", "The adventurer's material can improve Elsa's experience."},
  {4,   "3~7", "杰西卡", "潔西嘉", "Jessica", "年龄：23", "年齡：23", "Age：23", "工作地：旅馆", "工作地：旅館", "Workplace：Hotel", "等级：%d", "等級：%d", "Level：%d", "冒险者来旅馆补充食物、住宿可提升杰西卡经验。", "冒險者來旅館補充食物、住宿可提升潔西嘉經驗。", "The adventurer can add food and accommodation to the hotel to improve Jessica's experience."},
  {5, "2~5~6", "格娜", "格娜", "Gena", "年龄：25", "年齡：25", "Age：25", "工作地：武器店", "工作地：武器店", "Workplace：Weaponsmith", "等级：%d", "等級：%d", "Level：%d", "制造武器、货架或者寄卖处的武器被冒险者、玩家买走可提升格娜经验。", "製造武器、貨架或者寄賣處的武器被冒險者、玩家買走可提升格娜經驗。", "The manufacture of weapons, the weapons are secondhand shelves or adventurer, bought the game player can enhance the experience of Genal."},
  {6, "2~5~6", "宾克", "賓克", "Bink", "年龄：28", "年齡：28", "Age：28", "工作地：防具店", "工作地：防具店", "Workplace：Amor shop", "等级：%d", "等級：%d", "Level：%d", "制造防具、冒险者购买货架上防具或者寄卖的防具被买走可提升宾克经验。", "製造防具、冒險者購買貨架上防具或者寄賣的防具被買走可提升賓克經驗。", "Manufacture of armor, adventurers buy shelves or secondhand armor armor is bought can improve Bink experience."},
  {7, "2~5~6", "依琳卡", "依琳卡", "Yilinka", "年龄：32", "年齡：32", "Age：32", "工作地：首饰店", "工作地：首飾店", "Workplace：Jewelry shop", "等级：%d", "等級：%d", "Level：%d", "制造饰品、冒险者购买货架上饰品或者寄卖的饰品被买走可提升依琳卡经验。", "製造飾品、冒險者購買貨架上飾品或者寄賣的飾品被買走可提升依琳卡經驗。", "Manufacture of jewelry, jewelry or buy adventure shelves consignment is bought jewelry can enhance the experience in Yilinka."},
  {8,     "4", "艾昂", "艾昂", "Ayen", "年龄：40", "年齡：40", "Age：40", "工作地：工坊", "工作地：工坊", "Workplace：Workshop", "等级：%d", "等級：%d", "Level：%d", "研究配方可提升艾昂经验。", "研究配方可提升艾昂經驗。", "The research formula can improve the experience of Ayen."},
};
// clang-format on

}  // namespace

npcinfoConfigMgr::npcinfoConfigMgr() {
  AddRows(*this, kRows);
}
