#pragma once

#include <map>
#include <memory>
#include <string>

#include "Classes/Battle/Battle.h"
#include "Classes/FSM/Fights.h"

// Owns and ticks the running battles, one per team leader, and saves how far each has come.
// Battles point at their adventurers, so clear this before the EntityManager.
class BattleManager final : public Fights {
 public:
  // Made on the first call, when it installs itself as the adventurers' Fights.
  static BattleManager& Instance();

  // Null when that leader is not fighting.
  Battle* GetBattleFromID(int leaderId) const;
  int GetCount() const { return static_cast<int>(battles_.size()); }

  // Takes a new battle and puts it back on the floor its leader had reached when the game was
  // saved. A second battle for one leader is refused, and null is returned.
  Battle* RegisterBattle(std::unique_ptr<Battle> battle);
  // The adventurers' Fights. Start registers the leader's battle as above.
  void Start(int leaderId, int layerCode) override;
  bool IsFighting(int leaderId) const override { return GetBattleFromID(leaderId) != nullptr; }
  std::optional<int> LayerCodeOf(const Team& heroes) const override;
  void GiveUp(int leaderId, Team& heroes) override;
  void Follow(int leaderId) override { DoTracing(leaderId); }
  void Show(Team& heroes, bool homeward) override;
  // Hands a battle back to the caller.
  std::unique_ptr<Battle> RemoveBattle(Battle* battle);

  // Ticks every battle and deletes those that were decided.
  void Update(float dt);

  // Makes that leader's battle the only followed one. False when there is none.
  bool DoTracing(int leaderId);

  void Save();
  void Load();
  // Forgets every battle and all saved progress; with deleteSave, also the slot's record.
  void Clear(bool deleteSave);
  void Delete();

  // The battles' member of a whole-save archive.
  std::string MakeArchive() const;
  static bool IsValidArchive(const std::string& text);
  // False, with nothing changed, when the text is not such a member.
  bool LoadArchive(const std::string& text);

 private:
  struct Progress {
    int layerCode = 0;
    int wavesLeft = 0;
  };

  std::map<int, std::unique_ptr<Battle>> battles_;
  // Read from the save; waits for the leader to start its battle again.
  std::map<int, Progress> pending_;
  // Set while the battles are being ticked, when none may be deleted from outside.
  bool busy_ = false;
};
