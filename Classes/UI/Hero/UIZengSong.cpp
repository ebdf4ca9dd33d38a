/*
 * Lists the pieces in the warehouse that suit one equipment slot, compares the selected one with
 * what is worn, and gives it to the adventurer. LoadItems is the centre: entering, turning to
 * another slot, a refused gift and the last of a piece all rebuild the list through it. Select
 * writes the differences beside the bonus labels of the page that opened the screen. The listed
 * slot is announced with kGiftSlot, and Leaving withdraws it with kNoSlot.
 */
#include "Classes/UI/Hero/UIZengSong.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/UI/Common/ClosingTouch.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/UIZengSongItem.h"
#include "Classes/Util/Format.h"

namespace {

constexpr std::string_view kJustGiven = "JustGiven";

// In the order of AttrLabels, and not yet truncated. All 0 for no item.
std::array<float, AttrLabels::kCount> ExactStatsOf(int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  std::array stats{row.attack, row.magicAttack, row.defence, row.magicDefence, row.hp, row.restore};
  // One factor, chosen by the item's quality, scales all the stats. They stay floats so that
  // Select can subtract before it truncates.
  for (float& stat : stats)
    stat *= Tuning::Series("Material.QualityPointE"_tuning, ItemQualityOf(itemId));
  return stats;
}

bool SuitsAsGift(int itemId, const Hero& hero, int slotIndex) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  // The table counts slots from 1 and the screen from 0, so slotIndex 2 matches a row with slot 3.
  // A piece of exactly the adventurer's level still suits.
  return row.slot == slotIndex + 1 && row.level <= hero.level && hero.IsCanUse(row.classes);
}

}  // namespace

void Helper::UpdateLabel2(Label* label, int difference, const Label* value) {
  constexpr float kOverlap = 20.f;
  if (!label || !value) return;
  UpdateAttrLable(label, difference);
  // The text is set after UpdateAttrLable so that this form is the one that stays: 5 gives (+5),
  // -3 gives (-3), and 0 gives nothing.
  label->setText(difference == 0 ? "" : fmt::format("({:+})", difference));
  // The place depends on the present width of the value, which must already hold its final text: x
  // 100 and width 60 put the difference at 140.
  label->setX(value->position().x + value->size().width - kOverlap);
}

UIZengSong* UIZengSong::createNode(int slotIndex, int heroId, Node& page, const AttrLabels& bonus) {
  UIZengSong* screen = createNode();
  // Entered lists slot_ for heroId_, so these have to be set before the screen is entered.
  screen->slot_ = slotIndex;
  screen->heroId_ = heroId;
  screen->page_ = &page;
  screen->bonus_ = &bonus;
  return screen;
}

Hero* UIZengSong::Receiver() const {
  return EntityManager::Instance().GetEntityFromID(heroId_);
}

void UIZengSong::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mEmpty", mEmpty);
  b.Member("mTitle", mTitle);
  b.Member("mItemName", mItemName);
  b.Member("mBtn0", mBtn0);
  b.Members("mWorn", mWorn);
  b.Members("mChosen", mChosen);
  differences_.Bind(b, "1");
  b.LoggedButton("OnBtn0", &UIZengSong::OnBtn0);
  b.LoggedButton("OnBtn1", &UIZengSong::OnBtn1);
  b.LoggedButton("OnBack", &UIZengSong::OnBtn1);
  HeroDisplay::BindSeries(b, "OnEqu", HeroDisplay::kSlots, [this](int slot) { LoadItems(slot); });
  HeroDisplay::BindSeries(b, "OnEquInfo", HeroDisplay::kSlots,
                          [this](int slot) { ShowEquInfo(slot); });
}

void UIZengSong::Entered() {
  LoadItems(slot_);
}

void UIZengSong::Leaving() {
  engine::Events::instance().post(HeroEvents::kGiftSlot, HeroDisplay::kNoSlot);
}

void UIZengSong::LoadItems(int slotIndex) {
  slot_ = slotIndex;
  // FillGrid is about to replace the cells. Dropping the selection first keeps Select from
  // touching a cell of the old list.
  selected_ = nullptr;
  ClearLabel();
  mItemName->setText("");
  mTitle->setCaption(fmt::format("gift.title.{}", slot_));
  engine::Events::instance().post(HeroEvents::kGiftSlot, slot_);
  const Hero* hero = Receiver();
  CoverWornSlots(hero);

  std::vector<Node*> cells;
  for (const auto& [id, count] : DataManager::Instance().GetWorldBag()) {
    // Without an adventurer every piece is skipped, which leaves the empty notice showing and the
    // give button disabled.
    if (!hero || count < 1 || !SuitsAsGift(id, *hero, slot_)) continue;
    UIZengSongItem* cell = UIZengSongItem::createNode();
    cell->SetOnClick([this](UIZengSongItem* tapped) { Select(tapped); });
    cell->UpdateInfo(id, count);
    // The first suitable piece is selected at once, so the give button has a target whenever it is
    // enabled. The cell is not in the grid yet at this point.
    if (cells.empty()) Select(cell);
    cells.push_back(cell);
  }
  mBtn0->setEnabled(!cells.empty());
  mEmpty->setVisible(cells.empty());
  HeroDisplay::FillGrid(mContainer, std::move(cells), "lb_txk.png");
}

// A tap on another slot turns to it; one on the listed slot shows what is worn there.
void UIZengSong::CoverWornSlots(const Hero* hero) {
  for (int slot = 0; slot < HeroDisplay::kSlots; ++slot) {
    mChosen[slot]->setVisible(slot == slot_);
    // The worn cover needs an adventurer with something in the listed slot; for an empty slot just
    // the chosen mark shows.
    mWorn[slot]->setVisible(slot == slot_ && hero && hero->equipment.contains(slot));
  }
}

void UIZengSong::Select(UIZengSongItem* cell) {
  if (selected_) selected_->SetSelected(false);
  selected_ = cell;
  cell->SetSelected(true);
  mItemName->setText(itemConfigMgr::Instance().Get(ItemRowOf(cell->ItemId())).name);

  const Hero* hero = Receiver();
  // The bonus labels belong to the opening page, so bonus_ is not read once page_ is empty. The
  // name and the highlight are set by then.
  if (!hero || !page_.get()) return;
  const auto offered = ExactStatsOf(cell->ItemId());
  // Item 0 stands for an empty slot and has stats of 0, so the difference is then the full value
  // of the piece.
  const auto worn = ExactStatsOf(hero->equipment.contains(slot_) ? hero->equipment.at(slot_) : 0);
  for (std::size_t i = 0; i < AttrLabels::kCount; ++i) {
    // The difference is truncated, not its two parts: 10.6 against 9.8 gives 0, where truncating
    // first would give 10 - 9 = 1.
    Helper::UpdateLabel2(differences_[i], static_cast<int>(offered[i] - worn[i]), (*bonus_)[i]);
  }
}

void UIZengSong::ShowEquInfo(int slotIndex) {
  HeroDisplay::ShowWornInfo(this, Receiver(), slotIndex);
}

void UIZengSong::OnBtn0(Sender, Event) {
  Hero* hero = Receiver();
  if (!hero || !selected_) return;
  // Mends a quick double tap giving two pieces: its second touch gave another of the same, or
  // the one selected in place of the last piece given.
  if (isScheduled(kJustGiven)) return;
  const int id = selected_->ItemId();
  HeroCare::GiftAnswer answer;
  // A piece that left the warehouse since the list was built is not given out of nothing.
  if (HeroCare::Give(*hero, id, answer)) return LoadItems(slot_);

  const std::string className = hero->GetClassName(false, false);
  if (answer.worn) {
    UITextTip::ShowTip(this, Helper::Format(Helper::TextFromCode(answer.thanks.textCode), className,
                                            answer.thanks.gold));
  } else {
    UITextTip::ShowTip(this,
                       Helper::Format(Helper::TextFromCode(TextCode::GiftPutAway), className));
  }
  engine::Events::instance().post(HeroEvents::kEquipmentChanged, hero->ID());
  engine::Events::instance().post(HeroEvents::kChanged, hero->ID());
  // The gift may have filled a slot that was empty, and the list is not rebuilt in every case, so
  // the covers are redrawn here.
  CoverWornSlots(hero);
  // While some of the piece are left, its cell takes the new count and stays selected. At 0 the
  // cell has to go, and LoadItems selects the first piece that remains.
  if (const int left = DataManager::Instance().GetWorldBagItemNum(id); left > 0) {
    selected_->UpdateInfo(id, left);
  } else {
    LoadItems(slot_);
  }
  // Reached only after a piece was given, so a refused gift can be followed by another tap at
  // once.
  scheduleOnce(kJustGiven, kDoubleTapInterval, [] {});
  ClearLabel();
}

void UIZengSong::OnBtn1(Sender, Event) {
  // Mends the second touch of a quick double tap on the back arrow closing the hero list beneath
  // as well, or on Close opening the gift screen again from the slot beneath.
  HoldRestOfClosingTap();
  Close();
}
