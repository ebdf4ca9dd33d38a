#include "Classes/UI/Hero/UIHero.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/HeroSort.h"
#include "Classes/UI/Hero/UIHeroAttr.h"
#include "Classes/UI/Hero/UIHeroBag.h"
#include "Classes/UI/Hero/UIHeroFire.h"
#include "Classes/UI/Hero/UIHeroItem_.h"
#include "Classes/UI/Hero/UIHeroSkill.h"
#include "Classes/UI/Hero/UIHeroUpdate.h"
#include "Classes/UI/Hero/UIZengSong.h"
#include "Classes/UI/Recruit/RecruitEvents.h"
#include "Classes/UI/Recruit/UIHeroRecruit.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TableView.h"

namespace {

constexpr int kListColumns = 5;
constexpr int kFewestListRows = 5;
constexpr float kListPitch = 108.f;

// Whom a view lists for a class index (class id - 1) or UIHero::kAllClasses, in the registry's
// order.
std::vector<Hero*> Listed(bool employed, int classIndex) {
  std::vector<Hero*> listed;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->IsDismissed() || hero->IsEmployed() != employed) continue;
    // The starting class is listed as a family of its own.
    const int family = hero->classId == HeroClass::kAdventurer ? HeroClass::kAdventurer
                                                               : HeroClass::FamilyOf(hero->classId);
    if (classIndex == UIHero::kAllClasses || family == classIndex + 1) listed.push_back(hero.get());
  }
  return listed;
}

// The chooser's icon for a view.
std::string ViewIcon(bool employed) {
  return employed ? "UI100114.png" : "UI100113.png";
}

void SortForList(std::vector<Hero*>& listed, int sortKind) {
  std::ranges::stable_sort(listed, std::greater{}, [sortKind](const Hero* hero) {
    return kHeroSorts[sortKind].value(*hero);
  });
}

// The list's cells and the page beside it are made by its code, which its layout cannot name: a
// press on the town's button decodes what they show as the list opens, the pictures of the first
// rows (the list opens on the free adventurers of every class, by level) and of the first one's
// attributes; a press on the view's chooser, what the other view shows first.
std::vector<std::string> PicturesShownFirst(bool employed, int classIndex, int sortKind) {
  std::vector<Hero*> listed = Listed(employed, classIndex);
  SortForList(listed, sortKind);
  std::vector<std::string> pictures = engine::layoutPictures(UIHeroItem_::UsualLayout());
  if (listed.empty()) return pictures;
  const auto add = [&](std::vector<std::string> more) {
    pictures.insert(pictures.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
  };
  add(UIHeroItem_::PicturesOf(listed.front()));
  add(engine::layoutPictures(UIHeroAttr::UsualLayout()));
  add(UIHeroAttr::PicturesOf(*listed.front()));
  listed.resize(std::min<std::size_t>(listed.size(), kListColumns * kFewestListRows));
  for (std::size_t index = 1; index < listed.size(); ++index) {
    add(UIHeroItem_::PicturesOf(listed[index]));
  }
  return pictures;
}

const bool kRowsDecodedWithLayout = engine::registerLayoutPictures(
    UIHero::UsualLayout(), [] { return PicturesShownFirst(false, UIHero::kAllClasses, 0); });

}  // namespace

Hero* UIHero::Selected() {
  return Self() ? EntityManager::Instance().GetEntityFromID(Self()->mSelectId) : nullptr;
}

void UIHero::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mPage", mPage);
  b.Members("mBtn", mBtn);
  b.Member("mDel", mDel);
  b.Member("mShowType", mShowType);
  b.Member("mShowName", mShowName);
  b.Member("mSortBk", mSortBk);
  b.Member("mSortIcon", mSortIcon);
  b.Member("mSortName", mSortName);
  b.Member("mJob", mJob);
  b.Member("mJobType", mJobType);
  b.Member("mJobName", mJobName);
  b.Member("mJobNum", mJobNum);
  b.Members("mJobNum", mJobNums);
  b.LoggedButton("OnBack", &UIHero::OnBack);
  b.LoggedButton("OnAttr", &UIHero::OnAttr);
  b.LoggedButton("OnBag", &UIHero::OnBag);
  b.LoggedButton("OnSkill", &UIHero::OnSkill);
  b.LoggedButton("OnUpdate", &UIHero::OnUpdate);
  b.LoggedButton("OnRecruit", &UIHero::OnRecruit);
  b.LoggedButton("OnShowAll", &UIHero::OnShowAll);
  b.LoggedButton("OnSort", &UIHero::OnSort);
  b.LoggedButton("OnJobClick", &UIHero::OnJobClick);
  b.LoggedButton("OnDel", &UIHero::OnDel);
  HeroDisplay::BindLoggedSeries(b, "OnSort", kHeroSorts.size(),
                                [this](int kind) { ChooseSort(kind); });
  HeroDisplay::BindLoggedSeries(b, "OnJobClick", kFamilies + 1, [this](int index) {
    ChooseClass(index < kFamilies ? index : kAllClasses);
  });
}

std::vector<std::string> UIHero::OtherViewPictures() const {
  const bool employed = mShowMode != View::kEmployed;
  std::vector<std::string> pictures = PicturesShownFirst(employed, mJobIndex, mSortType);
  pictures.push_back(ViewIcon(employed));
  return pictures;
}

void UIHero::Loaded() {
  // The other view is readied while the finger is down on its chooser, or from when the pointer
  // comes over it: its first rows' portraits would otherwise hold the tap's frame back.
  auto* chooser = dynamic_cast<Button*>(FindControl(this, "OnShowAll"));
  if (!chooser) return;
  const auto readyAhead = [this] {
    engine::TextureCache::instance().uploadAhead(OtherViewPictures());
  };
  chooser->setOnPress(readyAhead);
  chooser->setOnHover(readyAhead);
}

void UIHero::Entered() {
  listen(RecruitEvents::kHired, [this](const EventData&) { UpdateHeroList(); });
  listen(HeroEvents::kRevealAsked, [this](const EventData& hero) { Reveal(hero.number); });
  listen(HeroEvents::kCellChosen, [this](const EventData& hero) { TakeTap(hero.number); });
  listen(HeroEvents::kChanged, [this](const EventData&) { RefreshCells(); });
  listen(HeroEvents::kDismissAsked, [this](const EventData&) { AskDismiss(); });
  listen(HeroEvents::kFollowed, [this](const EventData&) { Close(); });
  listen(HeroEvents::kGiftSlot,
         [this](const EventData& slot) { SetTabsVisible(slot.number == UIHeroAttr::kNoSlot); });
  Init();
  schedule("mStateSp", 3.f, [this] { RefreshCells(); });
}

void UIHero::Leaving() {
  DataManager::Instance().Save();
}

void UIHero::Init() {
  UpdateHeroList();
}

void UIHero::MakeAhead() {
  const int selected = mSelectId;
  ahead_ = true;
  UpdateHeroList();
  ahead_ = false;
  // The page fills itself as it enters.
  for (Node* child : mPage->children()) {
    if (auto* attributes = dynamic_cast<UIHeroAttr*>(child)) attributes->UpdateInfo();
  }
  // Nobody is selected until the list opens, as in a list made at the tap: the first listed then
  // is selected as the tap's moment has it, and its click is written as there.
  mSelectId = selected;
}

std::vector<Hero*> UIHero::UpdateJobNum(int classIndex) const {
  return Listed(mShowMode == View::kEmployed, classIndex);
}

void UIHero::UpdateJobNum() {
  for (int i = 0; i <= kFamilies; ++i) {
    UpdateLable(mJobNums[i],
                static_cast<int>(UpdateJobNum(i < kFamilies ? i : kAllClasses).size()));
  }
}

void UIHero::UpdateHeroList() {
  std::vector<Hero*> listed = UpdateJobNum(mJobIndex);
  SortForList(listed, mSortType);
  mItems.clear();
  for (const Hero* hero : listed) mItems.push_back(hero->ID());
  const int count = static_cast<int>(mItems.size());
  const int previous = mSelectId;
  if (count > 0) mSelectId = mItems.front();

  CloseMenus();
  if (!ahead_) UIZengSong::CloseIfOpen();
  mPage->removeAllChildren();
  UpdateLable(mJobNum, count);
  SetTabsVisible(count > 0);

  const int rows = std::max(kFewestListRows, (count + kListColumns - 1) / kListColumns);
  mContainer->setSource({.cellSize = {mContainer->size().width, kListPitch},
                         .count = [rows] { return rows; },
                         .fill = [this](Node& row, int index) { FillRow(row, index); }});
  if (count == 0) return;
  if (ahead_) return ShowPage(Page::kAttributes);
  // The selection moves to the first cell while its button is the only one in the new grid, so
  // the cell it leaves writes its click only when it is that same cell; then the attributes tab
  // runs for the adventurer chosen.
  if (previous == mSelectId) engine::LogHandler("OnClick");
  engine::LogHandler("OnClick");
  ShowPageAsItsTab(Page::kAttributes);
}

void UIHero::FillRow(Node& row, int rowIndex) {
  for (int column = 0; column < kListColumns; ++column) {
    auto* cell = row.childByTag<UIHeroItem_>(column);
    if (!cell) {
      cell = row.addChild(UIHeroItem_::createNode(), 0, column);
      cell->setPosition(column * kListPitch, 0.f);
    }
    const int place = rowIndex * kListColumns + column;
    const int id = place < std::ssize(mItems) ? mItems[place] : kNobody;
    const Hero* hero = EntityManager::Instance().GetEntityFromID(id);
    cell->UpdateItemInfo(hero);
    cell->UpdateCurAttr(mSortType, hero);
    cell->SetSelected(id == mSelectId);
  }
}

// Every refresh rewrites the whole cell, its number too, so that no cell shows a stale value
// after a gift, an advancement or a level gained.
void UIHero::RefreshCells() {
  for (const auto& [index, row] : mContainer->liveCells()) FillRow(*row, index);
}

void UIHero::Select(int heroId) {
  if (!IsListed(heroId)) return;
  mSelectId = heroId;
  UpdateSelect();
}

void UIHero::TakeTap(int heroId) {
  if (!IsListed(heroId)) return;
  // The cell that the selection leaves and the one it comes to each write their click, and the
  // current tab's handler runs again for the adventurer chosen.
  if (IsListed(mSelectId)) engine::LogHandler("OnClick");
  engine::LogHandler("OnClick");
  mSelectId = heroId;
  CloseMenus();
  RefreshCells();
  ShowPageAsItsTab(page_);
}

bool UIHero::IsListed(int heroId) const {
  return std::ranges::find(mItems, heroId) != mItems.end();
}

void UIHero::UpdateSelect() {
  CloseMenus();
  RefreshCells();
  ShowPage(page_);
}

void UIHero::Reveal(int heroId) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero || hero->IsDismissed()) return;
  // Switch only to the adventurer's own view and clear the class filter: a blind toggle or a
  // filter that hides the adventurer would leave the hint pointing at somebody else.
  if (hero->IsEmployed() != (mShowMode == View::kEmployed)) ToggleView();
  ChooseClass(kAllClasses);
  const auto place = static_cast<int>(std::ranges::find(mItems, heroId) - mItems.begin());
  const float rowMiddle = mContainer->cellPosition(place / kListColumns).y + kListPitch / 2;
  mContainer->setOffset(mContainer->clampOffset({0.f, mContainer->size().height / 2 - rowMiddle}));
  Select(heroId);
}

void UIHero::SetTabsVisible(bool visible) {
  mBtn[0]->parent()->setVisible(visible);
}

void UIHero::HighlightTab(Button* tab) {
  for (Button* each : mBtn) each->setHighlighted(each == tab);
}

void UIHero::ShowPage(Page page) {
  page_ = page;
  Button* tab = mBtn[static_cast<int>(page)];
  switch (page) {
    case Page::kAttributes: return ShowPage<UIHeroAttr>(tab);
    case Page::kBag: return ShowPage<UIHeroBag>(tab);
    case Page::kSkills: return ShowPage<UIHeroSkill>(tab);
    case Page::kAdvance: return ShowPage<UIHeroUpdate>(tab);
  }
}

void UIHero::ShowPageAsItsTab(Page page) {
  constexpr const char* kTabHandlers[] = {"OnAttr", "OnBag", "OnSkill", "OnUpdate"};
  engine::LogHandler(kTabHandlers[static_cast<int>(page)]);
  ShowPage(page);
}

template <class P>
void UIHero::ShowPage(Button* tab) {
  HighlightTab(tab);
  for (Node* child : mPage->children()) {
    if (auto* shown = dynamic_cast<P*>(child)) return shown->Show(mSelectId);
  }
  mPage->removeAllChildren();
  P::OpenFor(mPage, mSelectId, this);
}

void UIHero::OnAttr(Sender, Event) {
  ShowPage(Page::kAttributes);
}

void UIHero::OnBag(Sender, Event) {
  ShowPage(Page::kBag);
}

void UIHero::OnSkill(Sender, Event) {
  ShowPage(Page::kSkills);
}

void UIHero::OnUpdate(Sender, Event) {
  ShowPage(Page::kAdvance);
}

void UIHero::OnRecruit(Sender, Event) {
  addChild(UIHeroRecruit::createNode(), 1);
  UIYinDao::ShowYinDao(this, TipGroup::kRecruitment, 0);
}

void UIHero::OnShowAll(Sender, Event) {
  ToggleView();
}

void UIHero::ToggleView() {
  mShowMode = mShowMode == View::kEmployed ? View::kFree : View::kEmployed;
  const bool employed = mShowMode == View::kEmployed;
  UpdateFrame(mShowType, ViewIcon(employed));
  mShowName->setCaption(employed ? "hero.view.employed" : "hero.view.free");
  UpdateHeroList();
}

void UIHero::CloseMenus() {
  mSortBk->setVisible(false);
  mJob->setVisible(false);
}

void UIHero::OnSort(Sender, Event) {
  // The class and sort menus overlap on screen, so opening one folds the other away.
  mJob->setVisible(false);
  mSortBk->setVisible(!mSortBk->isVisible());
}

void UIHero::ChooseSort(int kind) {
  mSortType = kind;
  UpdateFrame(mSortIcon, kHeroSorts[kind].picture);
  mSortName->setCaption(kHeroSorts[kind].caption);
  UpdateHeroList();
}

void UIHero::OnJobClick(Sender, Event) {
  mSortBk->setVisible(false);
  mJob->setVisible(!mJob->isVisible());
  UpdateJobNum();
}

void UIHero::ChooseClass(int classIndex) {
  constexpr std::array kPictures{"lb_qb2.png",  "nt20102.png", "nt20104.png",
                                 "nt20106.png", "nt20108.png", "nt20110.png"};
  mJobIndex = classIndex;
  UpdateFrame(mJobType, kPictures[classIndex + 1]);
  mJobName->setCaption(fmt::format("hero.family.{}", classIndex + 1));
  UpdateHeroList();
}

void UIHero::OnDel(Sender, Event) {
  AskDismiss();
}

void UIHero::AskDismiss() {
  // The yes logs "OnDel", as a tap does, and dismisses the adventurer by its id.
  UIHeroFire::Ask(
      this, Selected(),
      YesAction(this, engine::Logged("OnDel", [this, id = mSelectId] { Dismiss(id); })));
}

// An empty view keeps the last selection, which may already be on its way out: the rule refuses
// it quietly, and nothing is logged twice.
void UIHero::Dismiss(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  if (const Refusal why = HeroCare::Dismiss(*hero)) {
    UITextTip::Show(why);
  } else {
    Init();
  }
}
