/*
 * Runs named callbacks at intervals, driven by advance(). The scheduler passes the frame's seconds
 * to each owner's timers, which first collect those that are due and then run them. Both loops
 * walk lists of shared pointers set apart from the live ones, so a callback may add or remove
 * timers and owners meanwhile.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Forever.h"

namespace engine {

// Sixty frames of 1/60 s add up to a hair under 1 in floats.
constexpr float kTimerSlack = 1e-4f;

void Timers::schedule(std::string_view name, float interval, Callback callback, int runs) {
  auto timer =
      std::make_shared<Timer>(Timer{std::string(name), interval, std::move(callback), runs});
  // Uses the new timer's copy of the name, as the caller's view may point into the timer that is
  // removed here.
  cancel(timer->name);
  timers_.push_back(std::move(timer));
}

void Timers::cancel(std::string_view name) {
  const auto found = std::ranges::find_if(timers_, [name](auto& t) { return t->name == name; });
  if (found == timers_.end()) return;
  const auto timer = *found;
  // Tells an advance() that has already collected this timer to skip it.
  timer->cancelled = true;
  timers_.erase(found);
}

void Timers::cancelAll() {
  for (const auto& timer : std::exchange(timers_, {})) timer->cancelled = true;
}

bool Timers::has(std::string_view name) const {
  return std::ranges::any_of(timers_, [name](auto& timer) { return timer->name == name; });
}

void Timers::advance(float dt) {
  // Taken out while the callbacks run, which may advance these timers again.
  std::vector<std::shared_ptr<Timer>> due = std::move(due_);
  due.clear();
  for (const auto& timer : timers_) {
    timer->elapsed += dt;
    if (timer->elapsed + kTimerSlack >= timer->interval) due.push_back(timer);
  }
  for (const auto& timer : due) {
    if (timer->cancelled) continue;
    // The last run is cancelled before its callback, so that the callback can schedule the same
    // name again and keep it.
    if (timer->runsLeft != kForever && --timer->runsLeft <= 0) cancel(timer->name);
    // Time past the interval is dropped: an interval of 0.5 s reached at 0.7 s passes 0.7 and
    // starts again from 0.
    timer->callback(std::exchange(timer->elapsed, 0.f));
  }
  due.clear();
  // A nested advance() may have left its own list here, so the roomier one is kept.
  if (due.capacity() > due_.capacity()) due_ = std::move(due);
}

Scheduler& Scheduler::instance() {
  return forever<Scheduler>();
}

Timers* Scheduler::find(const void* owner) const {
  const auto found = std::ranges::find_if(owners_, [owner](auto& o) { return o->owner == owner; });
  // The owner's entry lives on the heap, so this pointer survives growth of the list, but not the
  // entry's removal.
  return found == owners_.end() ? nullptr : &(*found)->timers;
}

void Scheduler::schedule(const void* owner, std::string_view name, float interval,
                         Timers::Callback callback, int runs) {
  if (!find(owner)) owners_.push_back(std::make_shared<Owned>(Owned{owner, {}}));
  find(owner)->schedule(name, interval, std::move(callback), runs);
}

void Scheduler::unschedule(const void* owner, std::string_view name) {
  if (Timers* timers = find(owner)) timers->cancel(name);
}

void Scheduler::unscheduleAll(const void* owner) {
  if (Timers* timers = find(owner)) timers->cancelAll();
}

bool Scheduler::isScheduled(const void* owner, std::string_view name) const {
  const Timers* timers = find(owner);
  return timers && timers->has(name);
}

void Scheduler::later(float delay, std::function<void()> call) {
  // The running count gives each call a name of its own under the scheduler as owner.
  scheduleOnce(this, std::to_string(++laterCalls_), delay,
               [call = std::move(call)](float) { call(); });
}

void Scheduler::advance(float dt) {
  // Held while their timers run, which may schedule and unschedule any of them.
  std::vector<std::shared_ptr<Owned>> owners = std::move(advancing_);
  // An owner first added by a callback is not in this copy, so its timers start with the next
  // frame.
  owners.assign(owners_.begin(), owners_.end());
  for (const auto& owned : owners) owned->timers.advance(dt);
  owners.clear();
  if (owners.capacity() > advancing_.capacity()) advancing_ = std::move(owners);
  // Entries left without timers go only here, after all callbacks have run.
  std::erase_if(owners_, [](auto& owned) { return owned->timers.empty(); });
}

void Scheduler::clear() {
  // Marking them cancelled also stops timers already collected, if a callback clears the
  // scheduler.
  for (const auto& owned : std::exchange(owners_, {})) owned->timers.cancelAll();
}

}  // namespace engine
