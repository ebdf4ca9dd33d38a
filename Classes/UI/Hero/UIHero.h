#pragma once

#include <array>
#include <vector>

#include "Classes/UI/Common/Screen.h"

class Hero;

// The list of the town's adventurers. Beside it lies one of four pages about the selected one.
class UIHero final : public Dialog<UIHero> {
  SCREEN(UIHero)
 public:
  static constexpr int kAllClasses = -1;

  // The adventurer that the pages are about; null when no list is open or it is empty.
  static Hero* Selected();

  void Init();
  // Lists the adventurers and shows the first one's attributes, as the list does as it opens, in a
  // list not open: made as the pointer comes over the town's button, for its texts to be drawn
  // ahead of the tap. Writes nothing to the log, and closes nothing.
  void MakeAhead();
  // Lists the adventurers afresh, selects the first and shows its attributes.
  void UpdateHeroList();
  // What the view that the chooser goes to next shows first (its chooser's icon, its first rows
  // and the first one's attributes), for a press on the chooser, or the pointer on it, to ready.
  std::vector<std::string> OtherViewPictures() const;
  // Redraws the cells, keeping their order.
  void RefreshCells();
  // Selects a listed adventurer, and shows it on the current page.
  void Select(int heroId);
  // The same for any adventurer: changes the view if need be, and scrolls to it.
  void Reveal(int heroId);
  void SetTabsVisible(bool visible);
  // Asks whether to send the selected adventurer away, and does on Yes.
  void AskDismiss();
  // Sends the adventurer away, or says why not.
  void Dismiss(int heroId);

  // Whom the current view lists for a class index (class id - 1) or kAllClasses.
  std::vector<Hero*> UpdateJobNum(int classIndex) const;
  void UpdateJobNum();

  void OnBack(Sender, Event) { Close(); }
  void OnAttr(Sender, Event);
  void OnBag(Sender, Event);
  void OnSkill(Sender, Event);
  void OnUpdate(Sender, Event);
  void OnRecruit(Sender, Event);
  void OnShowAll(Sender, Event);
  void OnSort(Sender, Event);
  void OnJobClick(Sender, Event);
  void OnDel(Sender, Event);

 private:
  static constexpr int kFamilies = 5;
  static constexpr int kNobody = -1;

  // Which adventurers the list shows.
  enum class View { kFree, kEmployed };
  // The four pages beside the list, in the order of their tabs.
  enum class Page { kAttributes, kBag, kSkills, kAdvance };

  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;
  void Leaving() override;

  void FillRow(Node& row, int rowIndex);
  // Selects the adventurer whose cell was tapped, and shows it on the current page.
  void TakeTap(int heroId);
  bool IsListed(int heroId) const;
  void UpdateSelect();
  void ChooseSort(int kind);
  void ChooseClass(int classIndex);
  void CloseMenus();
  void HighlightTab(Button* tab);
  void ShowPage(Page page);
  // The same, with the line that a tap on the page's tab writes.
  void ShowPageAsItsTab(Page page);
  template <class P>
  void ShowPage(Button* tab);
  // Turns from the employed to the others, or back.
  void ToggleView();

  TableView* mContainer = nullptr;
  Node* mPage = nullptr;
  std::array<Button*, 4> mBtn{};
  Button* mDel = nullptr;
  Sprite* mShowType = nullptr;
  Label* mShowName = nullptr;
  Node* mSortBk = nullptr;
  Sprite* mSortIcon = nullptr;
  Label* mSortName = nullptr;
  Node* mJob = nullptr;
  Sprite* mJobType = nullptr;
  Label* mJobName = nullptr;
  Label* mJobNum = nullptr;
  std::array<Label*, kFamilies + 1> mJobNums{};

  Page page_ = Page::kAttributes;
  // The listed adventurers' ids, in order.
  std::vector<int> mItems;
  int mSelectId = kNobody;
  View mShowMode = View::kFree;
  int mSortType = 0;
  int mJobIndex = kAllClasses;
  bool ahead_ = false;
};
