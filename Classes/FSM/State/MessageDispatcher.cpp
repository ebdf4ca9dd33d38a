/*
 * Hands a telegram to its receiver at once, or keeps it in pending_, ordered by due time, until a
 * call of DispatchDelayedMessages finds it due.
 */
#include "Classes/FSM/State/MessageDispatcher.h"

#include "Classes/FSM/EntityManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

MessageDispatcher& MessageDispatcher::Instance() {
  return engine::forever<MessageDispatcher>();
}

// The extraInfo pointer is kept as it is, so for a delayed message its target must still exist on
// delivery.
void MessageDispatcher::DispatchMessage(double delay, int sender, int receiver, int msg,
                                        void* extraInfo) {
  EntityBase* entity = EntityManager::Instance().GetEntityFromID(receiver);
  if (!entity) return;

  Telegram message{sender, receiver, msg, 0, extraInfo};
  if (delay <= 0) {
    Discharge(entity, message);
    return;
  }
  message.dispatchTime = engine::Clock::now() + delay;
  pending_.insert(message);
}

void MessageDispatcher::DispatchDelayedMessages() {
  const double now = engine::Clock::now();
  while (!pending_.empty()) {
    const Telegram message = *pending_.begin();
    if (message.dispatchTime >= now || message.dispatchTime <= 0) break;
    // Copied and erased before delivery, because the handler may dispatch messages that change
    // pending_.
    pending_.erase(pending_.begin());
    Discharge(EntityManager::Instance().GetEntityFromID(message.receiver), message);
  }
}

void MessageDispatcher::Discharge(EntityBase* receiver, const Telegram& message) {
  if (receiver && !receiver->HandleMessage(message)) engine::Log::debug("Message not handled");
}
