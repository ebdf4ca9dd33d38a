#pragma once

#include <array>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/UIGameHelp.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0Item.h"

// The book's page of special adventurers, some of whom come to town for invitations.
class UIPokekdexPage0 final : public Screen<UIPokekdexPage0> {
  SCREEN(UIPokekdexPage0)
 public:
  static constexpr int kNobody = -1;
  // The adventurer on show.
  static inline int s_lastIndex = kNobody;

  // The adventurer answers invitations and is not in town yet.
  static bool IsInvitable(int id);

  void Load();
  void DoSelect(int id);
  // Shows the price of inviting the adventurer, if it answers invitations.
  void UpdateCardNum(int id);
  // Invites the adventurer on show, once the mayor has agreed to the price.
  void InviteShown(const Quote& agreed);

  void OnTianFu0(Sender, Event) { ExplainTalent(0); }
  void OnTianFu1(Sender, Event) { ExplainTalent(1); }
  void OnTianFu2(Sender, Event) { ExplainTalent(2); }
  // Asks first.
  void OnConvert(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowOwned();
  void ShowSheet(const std::string& picture);
  void ExplainTalent(std::size_t slot);

  Label* mCount = nullptr;
  ScrollView* mContainer = nullptr;
  Label* mName = nullptr;
  UIGameHelp* mHelp = nullptr;
  std::array<Sprite*, 5> mStar{};
  Node* mAniContainer = nullptr;
  // The adventurer's sheet, which may be taller than its window.
  ScrollView* mInfoContainer = nullptr;
  std::array<Button*, 3> mTainFu{};
  Label* mCardCost = nullptr;
  std::vector<UIPokekdexPage0Item*> cells_;
  engine::Weak<UIPokekdexPage0Item> selected_;
};
