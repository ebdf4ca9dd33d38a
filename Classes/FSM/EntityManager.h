#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroRoster.h"

// Owns the town's adventurers, ticks them and saves them. A Hero* it hands out stays valid until
// the next Clear or Load, even if the adventurer leaves town before then.
class EntityManager {
 public:
  using HeroMap = std::map<int, std::unique_ptr<Hero>>;

  // Never destroyed, so a battle that ends with the process still finds its adventurers.
  static EntityManager& Instance();

  // isNew counts the adventurer toward the achievements, so give it its quality first:
  //   auto hero = std::make_unique<Hero>(registry.GetMaxId() + 1, classId, spId);
  Hero& RegisterEntity(std::unique_ptr<Hero> hero, bool isNew);
  // Deletes its record too. Deferred waits for the end of the next Update.
  void RemoveEntity(Hero* hero, bool deferred);
  void Update(float dt);

  // By ascending id: for (const auto& [id, hero] : Entities()). No entry is null.
  const HeroMap& Entities() const { return heroes_; }
  Hero* GetEntityFromID(int id) const;
  // At least 1, so the first adventurer of a town gets id 2.
  int GetMaxId() const;
  // The two counts leave out those who were dismissed and are on their way out.
  int GetCount() const;
  int GetSpCount() const;
  bool IsSpHeroExist(int spId) const;
  // Everybody with that leader id, the leader included.
  std::vector<Hero*> GetTeamMembers(int leaderId) const;
  // The factor on building times from the employed adventurers' talents and the NPCs.
  float SkillBuildTime() const;
  int SkillExtraDrop(int leaderId) const;

  // The adventurer the player follows, or -1.
  int TracedId() const { return roster_.tracedId; }
  void SetTracedId(int id) { roster_.tracedId = id; }

  // Battles point at their adventurers and write to them as they end, so the battles go first:
  // ClearSlot and ClearAdventurers (Town/SlotLoading.h) end them before these are called.
  void Save();  // Does not flush.
  void Load();
  // Forgets every adventurer; wipe also deletes their records from the slot.
  void Clear(bool wipe);
  void Delete();
  std::string MakeArchive() const;
  static bool IsValidArchive(const std::string& archive);
  // Puts the archive's adventurers in place of the slot's. A damaged one changes nothing.
  bool LoadArchive(const std::string& archive);

 private:
  // The list of the adventurers, as the slot keeps it beside their records.
  void SaveList();
  void RepairTeams();
  void RepairSpecialHeroes();

  HeroMap heroes_;
  // The same adventurers by ascending id, which the tick walks, and the place the walk is at while
  // it runs: one who joins or leaves mid-walk moves it, so that the walk steps whom the map's order
  // would step.
  std::vector<Hero*> walk_;
  std::ptrdiff_t walked_ = kNotWalking;
  static constexpr std::ptrdiff_t kNotWalking = -1;
  HeroRoster& roster_ = HeroRoster::Instance();  // The same adventurers, for them to look up.
  std::vector<std::unique_ptr<Hero>> departed_;  // Screens and battles may still hold them.
  std::vector<Hero*> removalQueue_;
  bool busy_ = false;
};
