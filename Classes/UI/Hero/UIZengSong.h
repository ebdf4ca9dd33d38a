#pragma once

#include "Classes/UI/Hero/AttrLabels.h"
#include "Classes/UI/Hero/HeroDisplay.h"

class UIZengSongItem;

// Gives an adventurer a piece of equipment from the warehouse. It lies over the hero list, and
// leaves the attribute page in view to compare with. It tells the slot it lists for as
// HeroEvents::kGiftSlot, and kNoSlot as it closes.
class UIZengSong final : public Dialog<UIZengSong> {
  SCREEN(UIZengSong)
 public:
  using Dialog::createNode;
  // The page is the one it lies over, and `bonus` the page's column that its differences follow.
  static UIZengSong* createNode(int slotIndex, int heroId, Node& page, const AttrLabels& bonus);

  // Lists what fits the slot and suits the adventurer, and selects the first.
  void LoadItems(int slotIndex);
  // Marks the cell, and shows how its item differs from the one worn.
  void Select(UIZengSongItem* cell);
  void ClearLabel() { differences_.Clear(); }
  void ShowEquInfo(int slotIndex);

  // Give, and close.
  void OnBtn0(Sender, Event);
  void OnBtn1(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;
  void CoverWornSlots(const Hero* hero);
  Hero* Receiver() const;

  ScrollView* mContainer = nullptr;
  Node* mEmpty = nullptr;
  Label* mTitle = nullptr;
  Label* mItemName = nullptr;
  Button* mBtn0 = nullptr;
  std::array<Node*, HeroDisplay::kSlots> mWorn{};
  std::array<Node*, HeroDisplay::kSlots> mChosen{};
  AttrLabels differences_;
  UIZengSongItem* selected_ = nullptr;
  int slot_ = 0;
  int heroId_ = -1;
  engine::Weak<Node> page_;
  // The page's, and to be read only while the page is there.
  const AttrLabels* bonus_ = nullptr;
};

namespace Helper {

// Writes "(+5)" in green, "(-5)" in red or nothing, at the right end of the value's label.
void UpdateLabel2(Label* label, int difference, const Label* value);

}  // namespace Helper
