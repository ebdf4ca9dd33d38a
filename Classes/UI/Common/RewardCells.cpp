/*
 * Turns a reward into what a cell shows: a picture, a number and a quality frame. MissionLook,
 * LootLook and ExpeditionLook each map reward kinds to pictures of their own, and FillCell puts
 * the chosen look on the nodes, whether the icon is a sprite or a button. An empty look means that
 * the cell does not know the kind. Tooltips take a separate path, from the reward's kind to a
 * note, a material or an equipment panel. Goods known only by a bag id share the equipment and
 * material looks.
 */
#include "Classes/UI/Common/RewardCells.h"

#include <optional>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TextTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIEquInfo.h"
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/Util/Format.h"

namespace {

// The one special adventurer that a mission gives.
constexpr int kMissionHeroId = 1001;

// Rows of the speech table that explain a reward. Blue and purple points follow the green.
enum RewardNote {
  kGoldNote = 101,
  // Rows 107 and 108 are reached by adding to this one, so they are taken although no name here
  // says so.
  kGreenPointsNote = 106,
  kTreasureBoxNote = 109,
  kRandomFormulaNote = 110,
  kMissionHeroNote = 111,
};

// What a cell shows. An empty frame is none.
struct CellLook {
  std::string icon;
  // A look that sets no amount shows 1, whatever the reward's own amount is.
  int amount = 1;
  std::string frame{};
};
using MaybeLook = std::optional<CellLook>;

std::string NumberedPicture(int number) {
  return fmt::format("{}.png", number);
}

std::string QualityFrame(int quality) {
  return fmt::format("p_{}s.png", quality);
}

CellLook EquipmentLook(int itemId, int amount) {
  // The id carries both the item's row and its quality. The row picks the icon and the quality
  // picks the frame, so one item in two qualities differs only by its frame.
  return {NumberedPicture(ItemRowOf(itemId)), amount, QualityFrame(ItemQualityOf(itemId))};
}

CellLook MaterialLook(int id, int amount) {
  const materialConfig* material = DataHelper::FindMaterial(id);
  // A material that the table lacks still gets a picture by its id, in the frame of grade 1,
  // p_1s.png.
  return {NumberedPicture(id), amount, QualityFrame(material ? material->grade : 1)};
}

CellLook GoodsLook(int id) {
  return DataHelper::IsMaterial(id) ? MaterialLook(id, 1) : EquipmentLook(id, 1);
}

bool IsResearchPool(int id) {
  // Guards both the index into the flask pictures and the step from the green note to its
  // neighbours.
  return id >= 1 && id <= 3;
}

MaybeLook ResearchLook(const Reward& reward) {
  constexpr const char* kFlasks[] = {"UI0006.png", "UI0007.png", "UI0008.png"};
  if (!IsResearchPool(reward.id)) return {};
  return CellLook{kFlasks[reward.id - 1], reward.amount};
}

CellLook DrawnHeroLook(const Reward& reward) {
  // Here the amount is no count but the number of the drawn person, and a negative one means
  // nobody. With id 7 and no person found, the picture is hero0700_s.png.
  const peopleInfo* drawn =
      reward.amount < 0 ? nullptr : GashaponHelper::Instance().GetPeopleInfo(reward.amount);
  return {fmt::format("hero{:02}{}{}_s.png", reward.id, drawn ? drawn->gender : 0,
                      drawn ? drawn->variant : 0)};
}

MaybeLook MissionLook(const Reward& reward) {
  const auto [kind, id, amount] = reward;
  switch (kind) {
    case RewardKind::Gold: return CellLook{"UI0004.png", amount};
    case RewardKind::Equipment: return EquipmentLook(id, amount);
    // No quality frame here, unlike the same kind in the loot and expedition looks.
    case RewardKind::Material: return CellLook{NumberedPicture(id), amount};
    case RewardKind::ResearchPoints: return ResearchLook(reward);
    case RewardKind::Formula: return CellLook{"UI0011.png"};
    case RewardKind::RandomFormula: return CellLook{"UI0009.png"};
    case RewardKind::Diamonds: return CellLook{"UI0003.png", amount};
    case RewardKind::TreasureBox: return CellLook{"UI0010.png"};
    case RewardKind::SpecialHero:
      return id == kMissionHeroId ? MaybeLook(CellLook{"hero0100_s.png"}) : std::nullopt;
    default: return {};
  }
}

MaybeLook LootLook(const Reward& reward) {
  const auto [kind, id, amount] = reward;
  switch (kind) {
    case RewardKind::Gold: return CellLook{"cz_jb1.png", amount};
    case RewardKind::Equipment: return EquipmentLook(id, amount);
    case RewardKind::Material: return MaterialLook(id, amount);
    case RewardKind::ResearchPoints: return ResearchLook(reward);
    case RewardKind::Formula:
      // The glow pictures count from one below the quality: quality 3 gives yf_guang2.png.
      return CellLook{NumberedPicture(ItemRowOf(id)), amount,
                      fmt::format("yf_guang{}.png", ItemQualityOf(id) - 1)};
    case RewardKind::Diamonds: return CellLook{"cz_zs.png", amount};
    case RewardKind::SpecialHero: return CellLook{fmt::format("herosp{:02}_s.png", id)};
    case RewardKind::WorldExp: return CellLook{"UI0002.png", amount};
    case RewardKind::StorePack: return CellLook{fmt::format("ic_{}.png", id)};
    case RewardKind::Hero: return DrawnHeroLook(reward);
    case RewardKind::FishCoins: return CellLook{NumberedPicture(CurrencyId::FishCoins), amount};
    default: return {};
  }
}

MaybeLook ExpeditionLook(const Reward& reward) {
  const auto [kind, id, amount] = reward;
  switch (kind) {
    case RewardKind::Gold: return CellLook{"ui_gj_jb.png", amount};
    case RewardKind::Equipment:
    // A formula looks just like the equipment it stands for, so only the name beside it tells the
    // two apart.
    case RewardKind::Formula: return EquipmentLook(id, amount);
    case RewardKind::Material: return MaterialLook(id, amount);
    case RewardKind::ResearchPoints: return ResearchLook(reward);
    case RewardKind::Diamonds: return CellLook{"ui_gj_zs.png", amount};
    default: return {};
  }
}

// Empty for what has no name.
std::string ExpeditionRewardName(const Reward& reward) {
  switch (reward.kind) {
    case RewardKind::Gold: return Helper::TextFromCode(TextCode::Gold);
    case RewardKind::Equipment: return itemConfigMgr::Instance().Get(ItemRowOf(reward.id)).name;
    case RewardKind::Material: {
      const materialConfig* material = DataHelper::FindMaterial(reward.id);
      return material ? material->name : "";
    }
    case RewardKind::ResearchPoints:
      // The id is 1 to 3 by now, because UpdateItemSp2 asks for a name only after ResearchLook has
      // accepted the reward. Id 3 gives GreenPoint + 2.
      return Helper::TextFromCode(TextCode::GreenPoint + reward.id - 1);
    case RewardKind::Formula: return Helper::TextFromCode(TextCode::Formula);
    case RewardKind::Diamonds: return Helper::TextFromCode(TextCode::Diamond);
    default: return {};
  }
}

// The icon is a sprite or a button.
template <class Icon>
void ShowLook(Sprite* frame, Icon* icon, const CellLook& look) {
  UpdateFrame(icon, look.icon);
  if (!frame || look.frame.empty()) return;
  UpdateFrame(frame, look.frame);
  // FillCell has made the frame transparent by now, so without this line a new frame picture would
  // stay unseen.
  frame->setOpacity(255);
}

// False when the cell shows nothing new.
template <class Icon>
bool FillCell(Sprite* frame, Icon* icon, Label* count, std::string_view countFormat,
              const Reward& reward, const MaybeLook& look) {
  // An id of 0 counts as empty whatever the kind, so even gold, whose id is not otherwise used,
  // needs a nonzero one to show.
  if (reward.kind == RewardKind::None || reward.id == 0) {
    if (count && count->parent()) count->parent()->setVisible(false);
    return false;
  }
  // Cleared before the look is checked, so that a frame from an earlier reward does not stay
  // around one that has none. For an unknown kind the icon and the count keep what they showed
  // before.
  if (frame) frame->setOpacity(0);
  if (!look) return false;
  ShowLook(frame, icon, *look);
  UpdateLable(count, countFormat, look->amount);
  return true;
}

void ShowRewardNote(Node* parent, int note) {
  const wordtextConfig& row = wordtextConfigMgr::Instance().Get(note);
  UIMaterialnfo::ShowInfo(parent, row.title, row.text);
}

void ShowMaterialNote(Node* parent, int id) {
  if (const materialConfig* material = DataHelper::FindMaterial(id)) {
    UIMaterialnfo::ShowInfo(parent, material->name, material->desc);
  }
}

void ShowFormulaNote(Node* parent, int formulaId) {
  // Only the row of the id counts here: the note is the same for each quality of the item.
  const itemConfig& item = itemConfigMgr::Instance().Get(ItemRowOf(formulaId));
  // In the language in use: a fixed Chinese text told an English player nothing.
  UIMaterialnfo::ShowInfo(parent, caption("craft.formula"),
                          Helper::Format(Helper::TextFromCode(TextCode::FormulaInfo), item.level,
                                         item.name, item.slotName));
}

}  // namespace

namespace Helper {

void UpdateItem(Sprite* frame, Sprite* icon, Label* count, const Reward& reward, Node* parent) {
  // The tooltip opens only if the cell was filled, so an empty or unknown reward opens none.
  if (FillCell(frame, icon, count, "x%d", reward, MissionLook(reward)) && parent) {
    ShowRewardInfo(parent, reward);
  }
}

void UpdateItemSp(Sprite* frame, Sprite* icon, Label* count, const Reward& reward) {
  FillCell(frame, icon, count, "x%d", reward, LootLook(reward));
}

void UpdateItemSp2(Sprite* frame, Button* icon, Label* count, Label* name, const Reward& reward) {
  if (!FillCell(frame, icon, count, "%d", reward, ExpeditionLook(reward))) return;
  // Without a name, as for a material missing from the table, the label keeps its earlier text.
  if (const std::string text = ExpeditionRewardName(reward); !text.empty()) UpdateLable(name, text);
}

void ShowRewardInfo(Node* parent, const Reward& reward) {
  const int id = reward.id;
  // These are the kinds that MissionLook draws, so a kind added there needs a case here to have a
  // tooltip.
  switch (reward.kind) {
    case RewardKind::Gold: return ShowRewardNote(parent, kGoldNote);
    case RewardKind::Equipment:
      return UIEquInfo::ShowInfo(parent, itemConfigMgr::Instance().Get(ItemRowOf(id)).name,
                                 UIEquInfo::Stats::Of(id), 1);
    case RewardKind::Material: return ShowMaterialNote(parent, id);
    case RewardKind::ResearchPoints:
      // Pool 1 opens row 106, pool 2 row 107 and pool 3 row 108.
      if (IsResearchPool(id)) ShowRewardNote(parent, kGreenPointsNote + id - 1);
      return;
    case RewardKind::Formula: return ShowFormulaNote(parent, id);
    case RewardKind::RandomFormula: return ShowRewardNote(parent, kRandomFormulaNote);
    // Diamonds are described by their row among the materials, found by the currency's id and not
    // the reward's.
    case RewardKind::Diamonds: return ShowMaterialNote(parent, CurrencyId::Diamonds);
    case RewardKind::TreasureBox: return ShowRewardNote(parent, kTreasureBoxNote);
    case RewardKind::SpecialHero:
      if (id == kMissionHeroId) ShowRewardNote(parent, kMissionHeroNote);
      return;
    default: return;
  }
}

void UpdateGoods(Sprite* frame, Sprite* icon, int id) {
  // Nothing clears the frame first, as FillCell does, because GoodsLook gives a frame for
  // materials and equipment alike.
  ShowLook(frame, icon, GoodsLook(id));
}

std::vector<std::string> GoodsPictures(int id) {
  CellLook look = GoodsLook(id);
  return {std::move(look.frame), std::move(look.icon)};
}

void ShowGoodsInfo(Node* parent, int id) {
  // An id that counts as a material but has no row opens nothing.
  DataHelper::IsMaterial(id) ? ShowMaterialNote(parent, id) : UIEquInfo::ShowInfo(parent, id);
}

}  // namespace Helper
