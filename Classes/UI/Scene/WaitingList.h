#pragma once

#include <array>

#include "Classes/Data/Quote.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Scene/HeroTile.h"
#include "Classes/UI/Scene/SidePanel.h"

// A wait that diamonds can cut short: a revival or a night's rest.
struct Wait {
  // The seconds that an adventurer has left; 0 for one who is gone, or is somewhere else.
  float Left(int heroId) const;

  location_type place;
  float Hero::*timer;
  bool (Hero::*buyOff)(bool);
};

// An adventurer who is waiting, with the time left and the price of ending it.
class WaitingRow : public ScreenBase {
 public:
  static constexpr float kHeight = 112;

  void Show(int heroId);

 protected:
  explicit WaitingRow(const Wait& wait) : wait_(wait) {}

  void Bind(Binder& b) override;
  void Entered() override;
  // Fills in what the row has of its own; called again every second.
  virtual void ShowDetails(const Hero& hero) = 0;
  void BuyOff();

 private:
  void ShowTimeLeft();

  Wait wait_;
  // The rules' price of ending the wait, as the row shows it.
  Quote price_;
  int heroId_ = -1;
  HeroTile tile_;
  Label* mName = nullptr;
  Label* mLv = nullptr;
  Label* mTime = nullptr;
  Label* mNeedCoin = nullptr;
  std::array<Label*, 6> attributes_{};
};

// Everybody who is waiting in one place.
class WaitingList : public SidePanel {
 public:
  virtual void LoadItems();

  // Called as a row's wait is paid for, before the rebuild takes that row away.
  void Paid();
  // Whether this adventurer's row has only just slid up under the finger that paid for a row.
  bool JustSlidUp(int heroId) const;

 protected:
  explicit WaitingList(const Wait& wait) : wait_(wait) {}

  template <class Row>
  void UseRows() {
    SetRows<Row>([this] { return std::ssize(heroIds_); },
                 [this](Row& row, int index) { row.Show(heroIds_[index]); });
  }

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

 private:
  void Tick();

  Wait wait_;
  std::vector<int> heroIds_;
  // The order of the rows before the last payment, kept for a double tap's length.
  std::vector<int> idsBeforePayment_;
};
