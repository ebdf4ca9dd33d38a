#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpMessages.h"

namespace engine {

// Sends requests in parallel, off the main thread, and keeps the cookies that servers set. Every
// request ends in exactly one callback, and callbacks run only inside poll(). Call it from the main
// thread only.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  // Sees each request; a response that it returns is delivered in place of asking the server.
  using Interceptor = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

  static HttpClient& instance();

  HttpClient();
  ~HttpClient();

  void post(HttpRequest request, Callback callback);

  // Runs the callbacks of the requests that have ended, in the order they were sent. The frame
  // loop calls this once a frame.
  void poll();

  // No request is waiting for its callback.
  bool idle() const;
  // Blocks until every request sent so far has ended, so that the next poll() delivers them all.
  // A run on virtual time calls this before each frame to stay repeatable.
  void waitForReplies();
  // Blocks until the requests sent since the last poll() have ended, or for `most` at the longest:
  // a server on the same machine answers within it, and its answer then comes in this frame.
  void waitForNewReplies(std::chrono::steady_clock::duration most);
  // Waits and polls until idle, through any requests that the callbacks send.
  void settle();

  // Abandons the open requests without calling back, and forgets the cookies. Never waits for a
  // server. Call it before the program ends.
  void reset();

  // How long a request may go without progress before it fails.
  void setTimeout(std::chrono::milliseconds timeout);
  // For tests. Pass null to stop.
  void setInterceptor(Interceptor interceptor);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace engine
