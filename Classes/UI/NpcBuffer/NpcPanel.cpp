/*
 * Refreshes the panel on entering and whenever kNpcExpEvent carries its own tag; derived panels
 * draw in UpdateInfo with what Standing looks up.
 */
#include "Classes/UI/NpcBuffer/NpcPanel.h"

#include "Classes/Data/NpcBufferHelper.h"

void NpcPanel::Entered() {
  listen(kNpcExpEvent, [this](const EventData& npc) {
    if (npc.number == tag()) UpdateInfo();
  });
  UpdateInfo();
}

DataManager::npcLvInfo NpcPanel::Standing() const {
  const auto& levels = DataManager::Instance().npcLevels;
  const auto found = levels.find(tag());
  return found == levels.end() ? DataManager::npcLvInfo{} : found->second;
}
