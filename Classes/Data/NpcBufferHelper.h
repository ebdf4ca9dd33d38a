#pragma once

// The town's residents, who gain experience from their building's trade.
namespace Npc {
enum : int {
  kNone = -1,
  kAssociation = 2,
  kHotel = 4,
  kWeaponShop = 5,
  kArmorShop = 6,
  kJewelryShop = 7,
  kWorkshop = 8,
};
}  // namespace Npc

// What the residents' levels grant, besides the shops' bonuses to manufacture. Prices, times and
// strength are percentages; the others are counts.
namespace NpcBonus {
enum : int {
  kOrderSize = 1,
  kOrderPrice = 2,
  kRecruitLevel = 3,
  kHeroCap = 4,
  kTeams = 5,
  kBuildTime = 21,
  kStrength = 22,
  kResearchPrice = 23,
  kRestTime = 24,
  kFoodCapacity = 25,
  kHotelRooms = 26,
  kLodgingPrice = 27,
  kFatigueCap = 28,
};
}  // namespace NpcBonus

// Posted after every gain, with the resident's id.
inline constexpr const char* kNpcExpEvent = "NpcExpMsg";

// Adds experience. A resident's level never passes the town's.
void UpdateNpcExp(int npc, int exp);

// The residents' sources of experience and their bonuses.
class NpcBufferHelper {
 public:
  // Each adds the gain and returns it; a negative gain counts as none.
  static int CalExp1(int npc, int goldPaidForOrder);
  // Finished manufacture. Returns the gain per item.
  static int CalExp2(int npc, int equipId, int count);
  // A meal at the hotel.
  static int CalExp3(int npc, int heroLevel);
  // Research started.
  static int CalExp4(int npc, int formulaId);
  static int CalExp5(int npc, int priceOfTownGoods);
  static int CalExp6(int npc, int priceOfConsignedGoods);
  static int CalExp7(int npc, int lodgingPrice);

  // The town's bonus of an NpcBonus type.
  static float NpcBuffer(int type);

  // The bonuses of the shopkeeper who makes that equipment: the batch size, and percentages on
  // the chance of better quality, the time, the research points and the cost.
  static float EquBuffMaxNum(int equipId);
  static float EquBuffQaulity(int equipId);
  static float EquBuffTime(int equipId);
  static float EquBuffPoint(int equipId);
  static float EquBuffCoin(int equipId);
};

namespace Helper {

// The shopkeeper who makes that equipment, or Npc::kNone.
int NpcId(int equipId);
// One resident's bonus of a type, and the sum over all residents.
float NpcBuff(int npc, int type);
float NpcBuff(int type);

}  // namespace Helper
