#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

class UIHeroRecruitItem;
struct peopleInfo;

// The candidates who would join the town, and the two ways of finding new ones.
class UIHeroRecruit final : public FullScreen<UIHeroRecruit> {
  SCREEN(UIHeroRecruit)
 public:
  static constexpr int kCells = 4;

  // The cell of the list's candidate at an index from 0 to 3.
  UIHeroRecruitItem* Cell(int index) const { return mHero[kCells - 1 - index]; }
  // The cell of the town's candidate at an index from 0 on the open screen; null when the screen
  // is closed or the index is beyond the candidates it shows.
  static UIHeroRecruitItem* CandidateOnScreen(int index);
  void ShowRecruitHero(std::vector<peopleInfo>& candidates);
  // Opens the candidate's dialog; the card is marked once the candidate is hired.
  void ShowCandidate(UIHeroRecruitItem& card, peopleInfo& candidate);
  // The number of adventurers, the timer, the price and the invitation cards.
  void UpdateInfo();

  // Who pays for a search: the player's own brings invitation cards and rests the button a moment;
  // the tutorial's does neither.
  enum class PaidSearch { kPlayers, kTutorials };

  // Replaces the candidates, or says why not.
  void SearchForFree();
  void SearchForDiamonds(PaidSearch search);

  void OnBack(Sender, Event) { Close(); }
  // Also called by the tutorial.
  void OnCoinRefresh(Sender, Event) {
    engine::LogHandler("OnCoinRefresh");
    SearchForFree();
  }
  void OnMoneyRefresh(Sender, Event) { SearchForDiamonds(PaidSearch::kPlayers); }
  void OnPokedex(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  // Grants the cards of a paid search at once, and tells of them after `delay` seconds.
  void UpdateCardNum(float delay);
  // False where the paid searches are not counted.
  bool UpdateTimesLeft(int used);

  std::array<UIHeroRecruitItem*, kCells> mHero{};
  Label* mHeroCount = nullptr;
  Label* mNeedMoney = nullptr;
  // The price of a search that mNeedMoney shows, which the search pays.
  Quote price_;
  Label* mRecruitTime = nullptr;
  Label* mCardNum = nullptr;
  Label* mTimesLeft = nullptr;
  Node* mFreeMark = nullptr;
  Button* mMoneyRefresh = nullptr;
};
