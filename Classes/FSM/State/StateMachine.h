#pragma once

#include <typeinfo>

#include "Classes/FSM/State/State.h"

// Drives one actor from state to state. States are singletons and are passed by reference, so
// there is no switching to "no state": fsm->ChangeState(PersonWalk::Instance()).
template <class T>
class StateMachine {
 public:
  explicit StateMachine(T* owner) : owner_(owner) {}
  virtual ~StateMachine() = default;

  // Neither the old state's Exit nor the new one's Enter runs.
  void SetCurrentState(State<T>& state) {
    current_ = &state;
    executes_ = state.Executes();
  }

  // Takes effect at once, even when `state` is current already.
  void ChangeState(State<T>& state) {
    if (current_) current_->Exit(owner_);
    current_ = &state;
    executes_ = state.Executes();
    state.Enter(owner_);
  }

  // The states read the time step from their owner.
  void Update(float /*dt*/) const {
    if (executes_) current_->Execute(owner_);
  }
  // False while the current state's Execute does nothing, or there is none.
  bool Executes() const { return executes_; }

  bool HandleMessage(const Telegram& message) const {
    return current_ && current_->OnMessage(owner_, message);
  }

  bool isInState(const State<T>& state) const {
    return current_ && typeid(*current_) == typeid(state);
  }
  State<T>* CurrentState() const { return current_; }

 private:
  T* const owner_;
  State<T>* current_ = nullptr;
  bool executes_ = false;
};
