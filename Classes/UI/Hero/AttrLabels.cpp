/*
 * Fills six labels from a hero's attributes, matching them by index alone, so the names in Bind
 * must keep the order of kFields.
 */
#include "Classes/UI/Hero/AttrLabels.h"

#include "Classes/UI/Common/DisplayHelpers.h"

void AttrLabels::Bind(Binder& b, const std::string& suffix, const char* recovery) {
  const std::array names{"mAtk", "mMAtk", "mDef", "mMDef", "mHp", recovery};
  for (std::size_t i = 0; i < kCount; ++i) b.Member(names[i] + suffix, labels_[i]);
}

void AttrLabels::Show(const HeroAttr& attr) const {
  for (std::size_t i = 0; i < kCount; ++i) UpdateLable(labels_[i], attr.*kFields[i]);
}

// A rise from 10 to 12 is passed on as 2, a fall as a negative number.
void AttrLabels::ShowChange(const HeroAttr& from, const HeroAttr& to) const {
  for (std::size_t i = 0; i < kCount; ++i)
    UpdateAttrLable(labels_[i], to.*kFields[i] - from.*kFields[i]);
}

void AttrLabels::Clear() const {
  for (Label* label : labels_) label->setText("");
}
