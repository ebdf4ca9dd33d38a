#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Config/RewardKind.h"
#include "engine/base/Events.h"

struct peopleInfo;

// The lucky draw. RewardActions::Summon takes the runes; this rolls the prizes and grants them at
// once.
class GashaponHelper {
 public:
  // For a generated adventurer the amount is its index for GetPeopleInfo.
  using ItemInfo = Reward;

  static GashaponHelper& Instance();
  ~GashaponHelper();

  // Replaces the last batch by that many new prizes. It does not save.
  void DoGashaponing(int count);
  // One draw. False when it was void, having hit a special adventurer who is already here.
  bool DoAlgo(std::vector<ItemInfo>& results);

  // A prize of the last batch; all zeros for an index outside it.
  ItemInfo GetItem(int index) const;
  // The looks, quality and experience of a drawn adventurer, or null.
  const peopleInfo* GetPeopleInfo(int index) const;

  // Listens for as long as the service lives. False when the name already has its listener.
  bool addCustomEventListener(const std::string& name, engine::Events::Listener callback);

 private:
  std::vector<ItemInfo> results_;
  std::map<std::string, engine::ListenerId> listeners_;
};
