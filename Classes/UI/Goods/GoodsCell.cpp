/*
 * Fills a grid square with an icon, a quality frame and a number. The id decides the route: a
 * material shows its bag count and its own picture, while equipment is split into a row and a
 * quality and shows a sort value. ShowGoods and ShowEmptySlot set the same widgets' visibility, so
 * one cell can be switched between them repeatedly.
 */
#include "Classes/UI/Goods/GoodsCell.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/Format.h"

namespace {

// Indexed by sort key, so the order must follow SortKey.
constexpr std::array<const char*, SortKey::kCount> kSortValueFormats{
    "Lv:%d", "At:%d", "AtM:%d", "Df:%d", "DfM:%d", "Hp:%d", "Re:%d", "Qu:%d"};

int ShownSortValue(int itemId, int sortKey) {
  float value = Trade::SortValue(itemId, sortKey);
  // Level and quality are shown unscaled; other values are multiplied by the quality's factor. The
  // cast below drops fractions, so 12.9 shows as 12.
  if (sortKey != SortKey::kLevel && sortKey != SortKey::kQuality) {
    value *= Tuning::Series("Material.QualityPointE"_tuning, ItemQualityOf(itemId));
  }
  return static_cast<int>(value);
}

}  // namespace

void GoodsCell::BindCell(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mBtn", mBtn);
  b.Member("mNum", mNum);
  b.Member("mSelect", mSelect);
}

void GoodsCell::ShowGoods(int id, int sortKey, bool selected) {
  mSelect->parent()->setVisible(selected);
  mBtn->setVisible(true);
  mNum->setVisible(true);

  if (DataHelper::IsMaterial(id)) {
    UpdateLable(mNum, DataManager::Instance().GetBagItemNum(id));
  } else if (sortKey >= 0 && sortKey < SortKey::kCount) {
    UpdateLable(mNum, kSortValueFormats[sortKey], ShownSortValue(id, sortKey));
  }
  const auto [icon, frame] = PicturesOf(id);
  UpdateFrame(mBtn, icon);
  UpdateFrame(mQuality, frame);
}

std::array<std::string, 2> GoodsCell::PicturesOf(int id) {
  int picture = ItemRowOf(id);
  int grade = ItemQualityOf(id);
  if (DataHelper::IsMaterial(id)) {
    const materialConfig* material = DataHelper::FindMaterial(id);
    picture = id;
    // A material without a row gets the frame p_1.png.
    grade = material ? material->grade : 1;
  }
  return {Helper::Format("%d.png", picture), Helper::Format("p_%d.png", grade)};
}

void GoodsCell::ShowEmptySlot(const std::string& picture) {
  UpdateFrame(mQuality, picture);
  mSelect->parent()->setVisible(false);
  mBtn->setVisible(false);
  mNum->setVisible(false);
}
