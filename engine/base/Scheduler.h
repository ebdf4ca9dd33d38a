#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named timers of one owner. Scheduling a name again replaces its timer. A callback may
// schedule and cancel freely, itself included.
class Timers {
 public:
  // Gets the seconds since it last ran.
  using Callback = std::function<void(float)>;
  static constexpr int kForever = -1;

  // The first run comes after one interval; 0 means every frame. Missed runs are not made up.
  void schedule(std::string_view name, float interval, Callback callback, int runs = kForever);
  void cancel(std::string_view name);
  void cancelAll();
  bool has(std::string_view name) const;
  bool empty() const { return timers_.empty(); }

  void advance(float dt);

 private:
  struct Timer {
    std::string name;
    float interval;
    Callback callback;
    int runsLeft;
    float elapsed = 0.f;
    bool cancelled = false;
  };

  std::vector<std::shared_ptr<Timer>> timers_;
  // The room of the timers due in a frame, kept from frame to frame.
  std::vector<std::shared_ptr<Timer>> due_;
};

// Timers for owners that are not nodes, keyed by owner and name. They outlive scenes.
class Scheduler {
 public:
  static Scheduler& instance();

  void schedule(const void* owner, std::string_view name, float interval, Timers::Callback callback,
                int runs = Timers::kForever);
  void scheduleOnce(const void* owner, std::string_view name, float delay,
                    Timers::Callback callback) {
    schedule(owner, name, delay, std::move(callback), 1);
  }
  void unschedule(const void* owner, std::string_view name);
  void unscheduleAll(const void* owner);
  bool isScheduled(const void* owner, std::string_view name) const;

  // Runs the call once, on a later frame and after the delay. Such calls never replace each other.
  void later(float delay, std::function<void()> call);

  // Called once a frame by the director, or by a test that has none.
  void advance(float dt);

  // Forgets every timer.
  void clear();

 private:
  struct Owned {
    const void* owner;
    Timers timers;
  };

  Timers* find(const void* owner) const;

  std::vector<std::shared_ptr<Owned>> owners_;
  // The room of the owners advanced in a frame, kept from frame to frame.
  std::vector<std::shared_ptr<Owned>> advancing_;
  unsigned long laterCalls_ = 0;
};

}  // namespace engine
