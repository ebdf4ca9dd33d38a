#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

namespace {

// id, param, nameCh, kindCh, obtainCh, effectCh, introCh, nameZh, kindZh, obtainZh, introZh,
// nameEn, kindEn, obtainEn, introEn
// clang-format off
constexpr Row<skinConfig> kRows[] = {
  {1, 1, "城镇：默认", "城镇外观", "默认获得", "无", "初始的常驻城镇外观", "城鎮：默認", "城鎮外觀", "默認獲得", "初始的常駐城鎮外觀", "Town: default", "Town appearance", "Acquiescence", "The appearance of the original resident town"},
  {2, 1, "城镇：冬幕节", "城镇外观", "商城购买", "永久提升城镇大厅金币产量20%", "有着浓厚冬日节庆气息的小镇！", "城鎮：冬幕節", "城鎮外觀", "商城購買", "有著濃厚冬日節慶氣息的小鎮！", "Town: the winter curtain Festival", "Town appearance", "Shopping mall", "A small town with a strong winter festival breath!"},
};
// clang-format on

}  // namespace

skinConfigMgr::skinConfigMgr() {
  AddRows(*this, kRows);
}
