#pragma once

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/Screen.h"

// A part that shows the keeper whose id is its tag, and keeps up with that keeper's experience.
class NpcPanel : public ScreenBase {
 public:
  virtual void UpdateInfo() = 0;

 protected:
  void Entered() override;

  // All zeros when the tag names no keeper.
  DataManager::npcLvInfo Standing() const;
};
