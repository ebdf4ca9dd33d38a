#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ssl_ctx_st;

namespace httplib {
class Stream;
}

namespace server {

// Takes the server's connections in and reads each request whole on one thread, so that a client
// that is slow, idle or too large holds no worker and keeps nobody else waiting. Whole requests go
// to a few workers, which answer them through `serve`; what a client does not take of its answer at
// once is sent by the reading thread too, so that one that never reads holds no worker either. One
// request is answered per connection.
class Connections {
 public:
  struct Limits {
    // A larger declared body is refused before it is read.
    std::size_t maxBodyBytes = 8 << 20;
    // All the bodies that are held at once, from their heads until their requests are answered.
    // Beyond them a request is refused by its head, with 503 and Retry-After. The last part of
    // them is kept for small bodies, so that a few large ones cannot turn every player away.
    std::size_t heldBodyBytes = 64 << 20;
    std::size_t smallBodyBytes = 64 << 10;
    std::size_t keptForSmallBodies = 8 << 20;
    // From the connection to the end of the request's headers.
    std::chrono::milliseconds headTime{5000};
    // The slowest body that is waited for, on top of the head's time.
    std::size_t bodyBytesPerSecond = 64 << 10;
    // Connections still being read; beyond them, the oldest of the address, or of all, is dropped.
    std::size_t perAddress = 16;
    std::size_t total = 1024;
    // At a stop, the requests that are arriving get this long to be read whole.
    std::chrono::milliseconds stopGrace{500};
    // For sending the part of a reply that its client did not take at once, on top of the time
    // its size takes at bodyBytesPerSecond; at a stop, whatever is left of the grace and one second
    // more.
    std::chrono::milliseconds writeTime{10000};
    // The replies over smallAnswerBytes, held at once until their clients have taken them, and
    // the share of them that the clients of one address may hold: more than the largest reply,
    // so that any player can have one. A reply beyond either is refused with 503 and Retry-After.
    std::size_t heldAnswerBytes = 64 << 20;
    std::size_t heldAnswerBytesPerAddress = 32 << 20;
    std::size_t smallAnswerBytes = 64 << 10;
  };
  // Takes room in the answers' budget for an answer of at most this many bytes, before it is made;
  // false when there is none, and the answer is then refused with 503 and Retry-After.
  using RoomForAnswer = std::function<bool(std::size_t bytes)>;
  // Answers one request read whole, writing to the stream. It must not throw.
  using Serve = std::function<void(httplib::Stream& stream, const RoomForAnswer& room)>;
  // The reply to a request that is refused before it reaches `serve`, by HTTP status.
  using Refuse = std::function<std::string(std::string_view path, int status)>;

  // Takes over a socket that is bound and listening. With a TLS context, every connection is TLS.
  Connections(int listening, ssl_ctx_st* tls, const Limits& limits, int workers, Serve serve,
              Refuse refuse);
  // Stops taking connections, answers every request that has arrived or arrives within the grace,
  // and drops the rest.
  ~Connections();

  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace server
