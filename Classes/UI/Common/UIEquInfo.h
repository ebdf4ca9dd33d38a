#pragma once

#include "Classes/UI/Common/Tooltip.h"

// What a piece of equipment adds to its wearer.
class UIEquInfo final : public Tooltip<UIEquInfo> {
  SCREEN(UIEquInfo)
 public:
  struct Stats {
    // The stats of an item row at the quality that the id ends in.
    static Stats Of(int itemId);

    // Writes each as a change, one label each, in the order of the members below.
    void Show(Label* hp, Label* recovery, Label* attack, Label* defence, Label* magicAttack,
              Label* magicDefence) const;

    int hp = 0;
    int recovery = 0;
    int attack = 0;
    int defence = 0;
    int magicAttack = 0;
    int magicDefence = 0;
  };

  static void ShowInfo(Node* parent, int itemId);
  // The quality only colours the name.
  static void ShowInfo(Node* parent, std::string_view name, const Stats& stats, int quality);

 private:
  void Bind(Binder& b) override;

  Label* mHp1 = nullptr;
  Label* mAtk1 = nullptr;
  Label* mDef1 = nullptr;
  Label* mMAtk1 = nullptr;
  Label* mMDef1 = nullptr;
  Label* mRecover1 = nullptr;
};
