#pragma once

struct Telegram;

// Something with an id that lives from tick to tick: an adventurer or a monster.
class EntityBase {
 public:
  explicit EntityBase(int id) { SetID(id); }
  virtual ~EntityBase() = default;
  EntityBase(const EntityBase&) = delete;
  EntityBase& operator=(const EntityBase&) = delete;

  virtual void Update(float dt) = 0;
  virtual bool HandleMessage(const Telegram& message) = 0;

  int ID() const { return id_; }
  void SetID(int id) {
    id_ = id;
    if (id >= m_iNextValidID) m_iNextValidID = id + 1;
  }

  // One above the highest id given so far. Monsters take their ids from it.
  static int ValidID() { return m_iNextValidID; }
  // Lets the monsters start their count again before it overflows.
  static void RestartIDs(int next) { m_iNextValidID = next; }

 private:
  static inline int m_iNextValidID = 1;

  int id_ = 0;
};
