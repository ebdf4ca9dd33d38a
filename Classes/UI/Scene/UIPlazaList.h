#pragma once

#include <array>
#include <functional>

#include "Classes/UI/Scene/SidePanel.h"

class Hero;

// Every team of the town, and a closer look at one adventurer, who can be followed or recalled.
class UIPlazaList final : public Screen<UIPlazaList, SidePanel> {
  SCREEN(UIPlazaList)
 public:
  void LoadItems();
  // Picks an adventurer; null does nothing.
  void UpdateInfo(Hero* hero);
  void ShowEquInfo(int slot);
  // Given by the plaza that shows the list: what closes the plaza.
  void SetClosePlaza(std::function<void()> close) { closePlaza_ = std::move(close); }
  // Closes the list together with the plaza.
  void ClosePlaza();

  void OnTrace(Sender, Event);
  void OnDelTeam(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  Hero* Picked() const;
  void ShowAttributes(Hero& hero);
  void ShowEquipment(const Hero& hero);
  void ShowWhereabouts();

  std::vector<int> leaderIds_;
  int pickedId_ = -1;
  std::function<void()> closePlaza_;

  Node* mInfoBg = nullptr;
  Label* mPickHint = nullptr;
  Label* mName = nullptr;
  Label* mLv = nullptr;
  Label* mTarget = nullptr;
  Label* mPosition = nullptr;
  Button* mDelTeam = nullptr;
  // Of each attribute, its own value and what the equipment adds.
  std::array<std::array<Label*, 2>, 6> attributes_{};
  std::array<Sprite*, 6> mIcon{};
};
