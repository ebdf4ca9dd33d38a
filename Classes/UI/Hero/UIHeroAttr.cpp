/*
 * Fills the page about one adventurer and answers its buttons. Entered needs the controls that
 * Bind connects; it subscribes to the hero events and calls UpdateInfo, which redraws the page
 * section by section from the adventurer that Shown gives. Hiring asks first and acts on the yes,
 * while a dismissal is handed to UIHero by an event. The page keeps no copy of the adventurer's
 * values, so a change shows only once a refresh reads it again.
 */
#include "Classes/UI/Hero/UIHeroAttr.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/UI/Battle/FollowedView.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/UIHeroHire.h"
#include "Classes/UI/Hero/UIHeroItem_.h"
#include "Classes/UI/Hero/UIHeroReName.h"
#include "Classes/UI/Hero/UIZengSong.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/Util/Format.h"

namespace {

// Shared by PicturesOf and ShowBars, so that the picture readied ahead is the one the bar then
// asks for.
std::string FatiguePicture(const Hero& hero) {
  return hero.IsNeedFatigue() ? "kit_bar_red.png" : "kit_bar_blue.png";
}

std::string FavouritePicture(const Hero& hero) {
  return hero.favourite > 0 ? "hero_btn_guanzhu.png" : "hero_btn_guanzhu_no.png";
}

}  // namespace

// UIHero uploads these before the page is shown, so a picture that the sections below start to use
// for an adventurer belongs here too. Empty slots add nothing: with two slots filled, the list is
// the three fixed pictures followed by those of the two goods.
std::vector<std::string> UIHeroAttr::PicturesOf(const Hero& hero) {
  std::vector<std::string> pictures{HeroDisplay::RankRibbon(hero.quality), FatiguePicture(hero),
                                    FavouritePicture(hero)};
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto worn = hero.equipment.find(slot);
    if (worn == hero.equipment.end()) continue;
    for (std::string& picture : Helper::GoodsPictures(worn->second)) {
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

void UIHeroAttr::Bind(Binder& b) {
  b.Member("mName", mName);
  b.Member("mLevel", mLevel);
  b.Member("mZhiYe", mZhiYe);
  b.Member("mHeroQuality", mHeroQuality);
  b.Member("mZhanDouLi", mZhanDouLi);
  b.Member("mPosition", mPosition);
  base_.Bind(b, "0");
  bonus_.Bind(b, "1");
  b.Members("mFrame", mFrame);
  b.Members("mIcon", mIcon);
  b.Members("mLv", mLv);
  b.Members("mJia", mJia);
  b.Member("mExpBar", mExpBar);
  b.Member("mExpBarNum", mExpBarNum);
  b.Member("mExpBar1", mExpBar1);
  b.Member("mExpBarNum1", mExpBarNum1);
  b.Member("mFollow", mFollow);
  b.Member("mHire", mHire);
  b.Member("mGuanZhuYes", mGuanZhuYes);
  b.Member("mSignName", mSignName);
  b.LoggedButton("OnDel", &UIHeroAttr::OnDel);
  b.LoggedButton("OnHire", &UIHeroAttr::OnHire);
  b.LoggedButton("OnTrace", &UIHeroAttr::OnTrace);
  b.Button("OnGuanZhuYes", &UIHeroAttr::OnGuanZhuYes);
  b.Button("OnSignName", &UIHeroAttr::OnSignName);
  HeroDisplay::BindSeries(b, "OnEquInfo", kSlots, [this](int slot) { ShowEquInfo(slot); });
  // The gift screen gets -1 when nobody is shown, and is not opened at all without a list to lie
  // over. It also receives this page and its bonus labels.
  HeroDisplay::BindSeries(b, "OnEqu", kSlots, [this](int slot) {
    const Hero* hero = Shown();
    if (Node* list = Over())
      list->addChild(UIZengSong::createNode(slot, hero ? hero->ID() : -1, *this, bonus_));
  });
}

void UIHeroAttr::Entered() {
  // Shown is asked at the press or hover, not here, because the same page is kept when another
  // adventurer is selected.
  const auto readPlaceAhead = [this] {
    if (const Hero* hero = Shown()) ReadFollowedPlaceAhead(*hero);
  };
  mFollow->setOnPress(readPlaceAhead);
  mFollow->setOnHover(readPlaceAhead);
  listen(HeroEvents::kRenamed, [this](const EventData& renamed) {
    if (const Hero* hero = EntityManager::Instance().GetEntityFromID(renamed.number))
      UpdateInfo(hero->customName);
  });
  listen(HeroEvents::kEquipmentChanged, [this](const EventData&) { UpdateInfo(); });
  listen(HeroEvents::kGiftSlot, [this](const EventData& slot) { UpdateSelectState(slot.number); });
  UpdateInfo();
  // Only the whereabouts are reread on a timer; the bars and the level wait for the next
  // UpdateInfo.
  schedule("mPosition", 3.f, [this] { ShowWhereabouts(); });
}

// May run before Entered: UIHero::MakeAhead calls it on a page that has not entered yet, so
// nothing here may rely on what Entered sets up. With nobody shown, the page keeps its last
// contents.
void UIHeroAttr::UpdateInfo() {
  Hero* hero = Shown();
  if (!hero) return;
  ShowIdentity(*hero);
  ShowEquipment(*hero);
  ShowBars(*hero);
  ShowFavourite(*hero);
  ShowWhereabouts();
  mHire->setEnabled(UIHeroItem_::StateOf(*hero) == UIHeroItem_::kFree);
  // The first set of labels shows the values without equipment, the second what the equipment
  // changes, so both must come from the same adventurer at the same moment.
  const HeroAttr bare = HeroPreview::Bare(*hero);
  base_.Show(bare);
  bonus_.ShowChange(bare, HeroPreview::Equipped(*hero));
}

void UIHeroAttr::ShowIdentity(Hero& hero) {
  mName->setText(hero.GetName());
  mSignName->setVisible(!hero.IsSpecial());
  UpdateLable(mLevel, "Lv.%d", hero.level);
  mZhiYe->setText(heroConfigMgr::Instance().Get(hero.classId).name);
  UpdateFrame(mHeroQuality, HeroDisplay::RankRibbon(hero.quality));
  UpdateLable(mZhanDouLi, HeroPreview::BattleScore(hero));
}

void UIHeroAttr::ShowEquipment(Hero& hero) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto worn = hero.equipment.find(slot);
    // Set for each slot on every refresh, because a slot may have been filled or emptied since the
    // last one.
    mFrame[slot]->setVisible(worn != hero.equipment.end());
    if (worn == hero.equipment.end()) continue;
    Helper::UpdateGoods(mFrame[slot], mIcon[slot], worn->second);
    UpdateLable(mLv[slot], "Lv:%d", itemConfigMgr::Instance().Get(ItemRowOf(worn->second)).level);
  }
}

void UIHeroAttr::ShowBars(const Hero& hero) {
  const auto [earned, needed] = HeroCare::ProgressOf(hero);
  // The cast precedes the division so that whole numbers keep their fraction: 30 earned of 120
  // needed fills 0.25 of the bar, not 0.
  UpdateBar(mExpBar, static_cast<float>(earned) / needed);
  UpdateLable(mExpBarNum, earned, needed);

  const int rested = DataHelper::FatigueMax();
  UpdateFrame(mExpBar1, FatiguePicture(hero));
  UpdateBar(mExpBar1, static_cast<float>(hero.fatigue) / rested);
  UpdateLable(mExpBarNum1, hero.fatigue, rested);
}

void UIHeroAttr::ShowFavourite(const Hero& hero) {
  UpdateFrame(mGuanZhuYes, FavouritePicture(hero));
}

void UIHeroAttr::ShowWhereabouts() {
  const Hero* hero = Shown();
  if (!hero) return;
  mPosition->setText(hero->PositionText());
}

// Every slot is redrawn, so the earlier mark goes as the new one appears; a number outside 0 to
// kSlots - 1 leaves none marked.
void UIHeroAttr::UpdateSelectState(int slotIndex) {
  for (int slot = 0; slot < kSlots; ++slot) {
    UpdateFrame(mJia[slot], slot == slotIndex ? "mxz_jia2.png" : "mxz_jia1.png");
  }
}

void UIHeroAttr::ShowEquInfo(int slotIndex) {
  HeroDisplay::ShowWornInfo(Over(), Shown(), slotIndex);
}

void UIHeroAttr::OnDel(Sender, Event) {
  // No id is sent: UIHero asks about its own current selection.
  engine::Events::instance().post(HeroEvents::kDismissAsked);
}

void UIHeroAttr::OnHire(Sender, Event) {
  const Hero* hero = Shown();
  if (!hero) return;
  const Quote price = HeroCare::QuoteHire(*hero);
  if (const Refusal why = price.Why()) return UITextTip::Show(why);
  // The yes carries the id and the very quote that was displayed, so the hire is made on the price
  // the player saw.
  UIHeroHire::Ask(Over(), price,
                  YesAction(this, engine::Logged("OnHire", [this, id = hero->ID(), price] {
                              Hire(id, price);
                            })));
}

void UIHeroAttr::Hire(int heroId, const Quote& agreed) {
  // Looked up again by id, since the adventurer may be gone by the time the question is answered.
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  if (const Refusal why = HeroCare::Hire(*hero, agreed)) UITextTip::Show(why);
}

void UIHeroAttr::OnTrace(Sender, Event) {
  if (Hero* hero = Shown()) Follow(*hero);
  // UIHero closes the list on this event, so the adventurer is followed first, while the page can
  // still tell who it is.
  engine::Events::instance().post(HeroEvents::kFollowed);
}

void UIHeroAttr::OnGuanZhuYes(Sender, Event) {
  Hero* hero = Shown();
  if (!hero) return;
  HeroCare::ToggleFavourite(*hero);
  ShowFavourite(*hero);
  // This page does not listen for kChanged and has redrawn its own button above; the event makes
  // UIHero refresh the cells of its list.
  engine::Events::instance().post(HeroEvents::kChanged, hero->ID());
}

void UIHeroAttr::OnSignName(Sender, Event) {
  if (const Hero* hero = Shown()) UIHeroReName::Open(Over())->UpdateInfo(hero);
}
