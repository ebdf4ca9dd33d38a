#pragma once

#include <type_traits>

struct Telegram;

// One state of an actor of type T. A state holds no data: everything lives in the owner.
template <class T>
class State {
 public:
  virtual ~State() = default;

  virtual void Enter(T* owner) = 0;
  virtual void Execute(T* owner) = 0;
  virtual void Exit(T* owner) = 0;
  // True when the state handled the message.
  virtual bool OnMessage(T* owner, const Telegram& message) = 0;
  // False when Execute does nothing, so that an actor in this state need not be stepped.
  virtual bool Executes() const { return true; }
};

// Gives a state its one instance and does nothing wherever it has nothing to say:
//   class OutChurch final : public SingleState<OutChurch, Hero> { ... };
template <class Self, class T>
class SingleState : public State<T> {
 public:
  static Self& Instance() {
    static Self instance;
    return instance;
  }

  void Enter(T*) override {}
  void Execute(T*) override {}
  void Exit(T*) override {}
  bool OnMessage(T*, const Telegram&) override { return false; }
  // A state that keeps the Execute above steps nothing; one that a further class could override
  // is taken to step.
  bool Executes() const override {
    return !std::is_final_v<Self> ||
           !std::is_same_v<decltype(&Self::Execute), void (SingleState::*)(T*)>;
  }
};
