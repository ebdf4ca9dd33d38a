/*
 * Hands requests to a worker thread and holds each reply until the main thread polls. A rising id
 * keys both a request's callback and its reply: State::finish() stores replies in `ended` under
 * the mutex, and poll() matches them to callbacks in id order. The callbacks, ids and settings
 * stay on the main thread, so they need no lock.
 */
#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/base/Forever.h"
#include "engine/net/HttpWorker.h"

namespace engine {

struct HttpClient::State {
  void finish(HttpWorker::Id id, HttpResponse response) {
    const std::lock_guard lock(mutex);
    ended.emplace(id, std::move(response));
    changed.notify_all();
  }

  // The one thing that the worker touches.
  std::mutex mutex;
  std::condition_variable changed;
  std::map<HttpWorker::Id, HttpResponse> ended;

  std::map<HttpWorker::Id, Callback> callbacks;
  HttpWorker::Id lastId = 0;
  // The last request sent before the last poll.
  HttpWorker::Id polledAfter = 0;
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  Interceptor interceptor;
  // Last, so that it has stopped before the rest is destroyed.
  std::unique_ptr<HttpWorker> worker;
};

HttpClient& HttpClient::instance() {
  return forever<HttpClient>();
}

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::post(HttpRequest request, Callback callback) {
  State& state = *state_;
  const HttpWorker::Id id = ++state.lastId;
  state.callbacks.emplace(id, std::move(callback));

  // An intercepted answer also goes through finish(), so its callback still waits for poll().
  if (auto answer = state.interceptor ? state.interceptor(request) : std::nullopt) {
    answer->tag = request.tag;
    state.finish(id, std::move(*answer));
    return;
  }
  if (!state.worker) {
    state.worker = std::make_unique<HttpWorker>(std::bind_front(&State::finish, &state));
  }
  state.worker->send({id, std::move(request), state.timeout});
}

void HttpClient::poll() {
  // Set before callbacks run, so what they send counts as new: after requests 1 to 3, a callback's
  // request 4 is the one waitForNewReplies() waits for.
  state_->polledAfter = state_->lastId;
  if (idle()) return;
  std::map<HttpWorker::Id, HttpResponse> ended;
  {
    const std::lock_guard lock(state_->mutex);
    // Swapped out so that callbacks run unlocked: one may call post(), whose finish() can lock
    // this mutex.
    ended.swap(state_->ended);
  }
  for (const auto& [id, response] : ended) {
    // An earlier callback may have reset the client.
    const auto callback = state_->callbacks.extract(id);
    if (callback && callback.mapped()) callback.mapped()(response);
  }
}

bool HttpClient::idle() const {
  return state_->callbacks.empty();
}

void HttpClient::waitForReplies() {
  std::unique_lock lock(state_->mutex);
  // Ended ids still have their callbacks here, so comparing sizes is enough; with none open, this
  // returns at once.
  state_->changed.wait(lock, [this] { return state_->ended.size() >= state_->callbacks.size(); });
}

void HttpClient::waitForNewReplies(std::chrono::steady_clock::duration most) {
  State& state = *state_;
  const auto newOnesEnded = [&] {
    for (auto it = state.callbacks.upper_bound(state.polledAfter); it != state.callbacks.end();
         ++it) {
      if (!state.ended.contains(it->first)) return false;
    }
    return true;
  };
  std::unique_lock lock(state.mutex);
  state.changed.wait_for(lock, most, newOnesEnded);
}

void HttpClient::settle() {
  while (!idle()) {
    waitForReplies();
    poll();
  }
}

void HttpClient::reset() {
  // Goes first, as it joins the thread: nothing can then add to `ended`, cleared here without the
  // lock.
  state_->worker.reset();
  state_->ended.clear();
  state_->callbacks.clear();
}

void HttpClient::setTimeout(std::chrono::milliseconds timeout) {
  // Applies to later posts only, since each job carries its own copy.
  state_->timeout = timeout;
}

void HttpClient::setInterceptor(Interceptor interceptor) {
  state_->interceptor = std::move(interceptor);
}

}  // namespace engine
