#pragma once

#include <set>

#include "Classes/FSM/State/Telegram.h"

class EntityBase;

// Delivers telegrams to registered entities, at once or after a delay.
class MessageDispatcher {
 public:
  static MessageDispatcher& Instance();

  // A message for an unknown receiver is dropped.
  void DispatchMessage(double delay, int sender, int receiver, int msg, void* extraInfo = nullptr);
  // Delivers the messages whose time has passed.
  void DispatchDelayedMessages();

  std::size_t PendingCount() const { return pending_.size(); }

 private:
  static void Discharge(EntityBase* receiver, const Telegram& message);

  std::set<Telegram> pending_;
};
