/*
 * Keeps the chosen class, quality and favourites-only switch, and redraws the emblems when one
 * changes. Apply() then posts an event that carries no choice, so a listener reads the choices
 * back through the getters. For that reason a field is set before Apply() is called.
 */
#include "Classes/UI/NewTeam/UITeamHeroFilter.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/NewTeam/TeamEvents.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/Util/Format.h"
#include "engine/scene/Director.h"

namespace {

// The ground behind the emblem is found as its Sprite ancestor, so the layout must keep each
// emblem inside a sprite.
void ShowOption(Sprite* emblem, const std::string& picture, bool chosen) {
  UpdateFrame(emblem, picture);
  UpdateFrame(emblem->ancestor<Sprite>(), chosen ? "nt20101.png" : "nt20100.png");
}

}  // namespace

void UITeamHeroFilter::Bind(Binder& b) {
  b.Member("mSortBg", mSortBg);
  b.Member("mSortDir", mSortDir);
  b.Member("mLike", mLike);
  b.Members("mNam", mNam);
  b.Members("mQuality", mQuality);
  b.Button("OnSortFun", &UITeamHeroFilter::OnSortFun);
  b.Button("OnLike", &UITeamHeroFilter::OnLike);
  for (int i = 0; i < kOptions; ++i) {
    const std::string number = std::to_string(i);
    // The option is captured by value, since the handler runs long after the loop has ended.
    b.Button("OnClickName" + number, [this, i](Sender, Event) { UpdateTypeCheck(i); });
    b.Button("OnClickQuality" + number, [this, i](Sender, Event) { UpdateQualityCheck(i); });
  }
}

void UITeamHeroFilter::Entered() {
  // The layout's face says off, which would be wrong while favourites only is kept from before.
  ShowLikedOnly();
  // Folded by Escape as by its button, the arrow turning with it.
  engine::Director::instance().touches().hideOnEscape(*mSortBg, [this] { OnSortFun({}, {}); });
}

void UITeamHeroFilter::UpdateTypeCheck(int option) {
  // Passing kAny clears the choice whatever it was, and still posts the event, which makes the
  // list load.
  class_ = option == class_ ? kAny : option;
  for (int i = 0; i < kOptions; ++i) {
    ShowOption(mNam[i], ClassOptionPicture(i, i == class_), i == class_);
  }
  Apply();
}

void UITeamHeroFilter::UpdateQualityCheck(int option) {
  quality_ = option == quality_ ? kAny : option;
  for (int i = 0; i < kOptions; ++i) {
    const bool chosen = i == quality_;
    // Two pictures for each option, plain then chosen: option 2 has nt20116.png and nt20117.png.
    ShowOption(mQuality[i], Helper::Format("nt201%d.png", 12 + 2 * i + (chosen ? 1 : 0)), chosen);
  }
  Apply();
}

void UITeamHeroFilter::OnSortFun(Sender, Event) {
  mSortBg->setVisible(!mSortBg->isVisible());
  // The arrow follows the visibility just flipped, so this has to come second.
  UpdateFrame(mSortDir, mSortBg->isVisible() ? "nt20129.png" : "nt20130.png");
}

void UITeamHeroFilter::OnLike(Sender, Event) {
  s_likedOnly = !s_likedOnly;
  ShowLikedOnly();
  Apply();
}

void UITeamHeroFilter::ShowLikedOnly() {
  UpdateFrame(mLike, s_likedOnly ? "nt_20202.png" : "nt_20201.png");
}

void UITeamHeroFilter::Apply() {
  engine::Events::instance().post(TeamEvent::kFilterChanged);
}
