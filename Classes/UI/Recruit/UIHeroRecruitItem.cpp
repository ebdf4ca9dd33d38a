/*
 * Draws one candidate and passes a tap on to the screen through the callback from SetOpen. The
 * card owns nothing of the candidate, so it must be given a new pointer or null when the list
 * changes.
 */
#include "Classes/UI/Recruit/UIHeroRecruitItem.h"

#include <fmt/format.h>

#include "Classes/Data/Records.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UIHeroRecruitItem::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mIcon", mIcon);
  b.Member("mColor", mColor);
  b.Member("mBorder", mBorder);
  b.Member("mRecruitState", mRecruitState);
  b.Members("mTianFu", mTianFu);
  b.Button("OnClick", &UIHeroRecruitItem::OnClick);
}

void UIHeroRecruitItem::UpdateInfo(peopleInfo* candidate) {
  candidate_ = candidate;
  // Null leaves the old pictures in place, but ShowCandidate then does nothing.
  if (!candidate) return;
  mRecruitState->setVisible(candidate->IsRecruited());
  mBorder->setEnabled(!candidate->IsRecruited());
  UpdateFrame(mBg, fmt::format("k_di{}.png", candidate->quality));
  UpdateFrame(mIcon, candidate->GetTxBFileName());
  UpdateFrame(mColor, fmt::format("k_zy{}.png", candidate->TargetId()));
  const std::vector<int>& traits = candidate->talents;
  for (std::size_t i = 0; i < mTianFu.size(); ++i) {
    // The socket goes with its trait, and those held stand together in the middle.
    mTianFu[i]->parent()->setVisible(i < traits.size());
    // With two traits, sockets 0 and 1 are shown and filled, while the third is hidden and its
    // picture left alone.
    if (i < traits.size()) UpdateFrame(mTianFu[i], fmt::format("{}.png", traits[i]));
  }
}

void UIHeroRecruitItem::ShowCandidate() {
  if (!open_ || !candidate_ || candidate_->IsRecruited()) return;
  open_(*this, *candidate_);
}
