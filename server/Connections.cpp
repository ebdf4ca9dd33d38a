#include "server/Connections.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kReadChunk = 64 << 10;
// One turn of the reading thread takes no more from a connection than this, so that a fast large
// body does not keep the others waiting.
constexpr std::size_t kReadPerTurn = 256 << 10;
// Memory that a large request leaves behind is given back to the system.
constexpr std::size_t kTrimAfterBytes = 1 << 20;
constexpr milliseconds kPollSlice{100};
constexpr milliseconds kStopWriteTime{1000};
constexpr milliseconds kYoungConnection{500};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp(left, milliseconds(0), kPollSlice).count());
}

// The bytes of the bodies held at once, shared by the reading thread and the workers.
using BodyBudget = std::atomic<std::size_t>;

constexpr int kRetryAfterSeconds = 5;
constexpr int kBusy = 503;

// The bytes of the large answers held at once, in all and by the address of their clients.
class AnswerBudget {
 public:
  AnswerBudget(std::size_t total, std::size_t perAddress)
      : total_(total), perAddress_(perAddress) {}

  bool take(const std::string& address, std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    std::size_t& own = byAddress_[address];
    if (held_ + bytes > total_ || own + bytes > perAddress_) {
      if (own == 0) byAddress_.erase(address);
      return false;
    }
    held_ += bytes;
    own += bytes;
    return true;
  }
  void giveBack(const std::string& address, std::size_t bytes) {
    if (bytes == 0) return;
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
    const auto own = byAddress_.find(address);
    if ((own->second -= bytes) == 0) byAddress_.erase(own);
  }

 private:
  std::mutex mutex_;
  const std::size_t total_;
  const std::size_t perAddress_;
  std::size_t held_ = 0;
  std::map<std::string, std::size_t> byAddress_;
};

std::string busyReply(std::string_view body) {
  return fmt::format(
      "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
      "Retry-After: {}\r\nConnection: close\r\n\r\n{}",
      body.size(), kRetryAfterSeconds, body);
}

struct Connection {
  enum class Step { Reading, Whole, Drop };

  ~Connection() {
    if (budget) budget->fetch_sub(heldBody);
    if (answerBudget) answerBudget->giveBack(address, heldAnswer);
    if (ssl) SSL_free(ssl);
    ::close(fd);
  }

  // What the request says of its body, once its head is in. A status when it is refused.
  int readHead(const Connections::Limits& limits, std::string& path);

  int fd = -1;
  SSL* ssl = nullptr;
  std::string address;
  int port = 0;
  Clock::time_point opened;
  Clock::time_point deadline;
  short events = POLLIN;

  std::string bytes;
  std::size_t headEnd = 0;
  // The whole request's length, once the head is in.
  std::size_t wanted = 0;
  // A refused request's body, which is read and dropped so that the client hears the refusal.
  bool draining = false;
  std::size_t toDrain = 0;
  bool continueAsked = false;
  // Where the worker's reading has got to.
  std::size_t served = 0;
  // The body's share of the budget, given back when the connection ends.
  BodyBudget* budget = nullptr;
  std::size_t heldBody = 0;
  // The answer that a worker made, and how much of it the client has taken. What a slow client
  // has yet to take is sent by the reading thread, from its share of the answers' budget.
  std::string answer;
  std::size_t answerSent = 0;
  bool answering = false;
  AnswerBudget* answerBudget = nullptr;
  std::size_t heldAnswer = 0;
  // Found no room for its answer before it was made.
  bool turnedAway = false;
  std::string path;
};

int Connection::readHead(const Connections::Limits& limits, std::string& path) {
  const std::string_view head(bytes.data(), headEnd);
  const std::size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const std::size_t pathStart = requestLine.find(' ');
  if (pathStart == std::string_view::npos) return 400;
  path = requestLine.substr(pathStart + 1,
                            requestLine.find_first_of(" ?", pathStart + 1) - pathStart - 1);

  std::optional<std::size_t> length;
  for (std::size_t at = lineEnd + 2; at < head.size();) {
    const std::size_t end = std::min(head.find("\r\n", at), head.size());
    const std::string_view line = head.substr(at, end - at);
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    const std::string_view value =
        colon == std::string_view::npos ? "" : trim(line.substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
      std::size_t declared = 0;
      const auto [stop, error] =
          std::from_chars(value.data(), value.data() + value.size(), declared);
      if (value.empty() || error != std::errc() || stop != value.data() + value.size()) return 400;
      if (length && *length != declared) return 400;
      length = declared;
    } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
      // The game always says how long its body is, and a length can be refused before reading.
      return 411;
    } else if (equalsIgnoringCase(name, "Expect") && equalsIgnoringCase(value, "100-continue")) {
      continueAsked = true;
      // The library would answer the question again, after the body has come.
      bytes[at] = 'X';
    }
    at = end + 2;
  }
  // Mends a request without a length being read as one without a body: it is refused at once.
  if (!length && requestLine.starts_with("POST ")) return 411;
  if (length && *length > limits.maxBodyBytes) {
    toDrain = *length;
    return 413;
  }
  wanted = headEnd + length.value_or(0);
  return 0;
}

// Takes the body's share of the budget, or refuses it: the share is its declared length, which it
// cannot outgrow, and the buffers of its answer are bounded by it too.
bool holdBody(Connection& connection, BodyBudget& budget, const Connections::Limits& limits) {
  const std::size_t body = connection.wanted - connection.headEnd;
  const std::size_t allowed = body <= limits.smallBodyBytes
                                  ? limits.heldBodyBytes
                                  : limits.heldBodyBytes - limits.keptForSmallBodies;
  std::size_t held = budget.load();
  do {
    if (held + body > allowed) return false;
  } while (!budget.compare_exchange_weak(held, held + body));
  connection.budget = &budget;
  connection.heldBody = body;
  return true;
}

// A request read whole, for the library to answer.
class WholeRequest : public httplib::Stream {
 public:
  WholeRequest(Connection& connection, const std::atomic<Clock::rep>& stopDeadline,
               milliseconds writeTime)
      : connection_(connection), stopDeadline_(stopDeadline), deadline_(Clock::now() + writeTime) {}

  bool is_readable() const override { return connection_.served < connection_.bytes.size(); }
  bool is_writable() const override { return Clock::now() < deadline(); }

  ssize_t read(char* ptr, size_t size) override {
    const std::size_t count = std::min(size, connection_.bytes.size() - connection_.served);
    std::copy_n(connection_.bytes.data() + connection_.served, count, ptr);
    connection_.served += count;
    return static_cast<ssize_t>(count);
  }

  // The answer is sent once it is whole, by the worker as far as the socket takes it at once.
  ssize_t write(const char* ptr, size_t size) override {
    connection_.answer.append(ptr, size);
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = connection_.address;
    port = connection_.port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    ip.clear();
    port = 0;
    if (getsockname(connection_.fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = "";
    if (local.ss_family == AF_INET) {
      const auto& v4 = reinterpret_cast<const sockaddr_in&>(local);
      inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
      port = ntohs(v4.sin_port);
    } else if (local.ss_family == AF_INET6) {
      const auto& v6 = reinterpret_cast<const sockaddr_in6&>(local);
      inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
      port = ntohs(v6.sin6_port);
    }
    ip = text;
  }
  socket_t socket() const override { return connection_.fd; }

 private:
  Clock::time_point deadline() const {
    return std::min(deadline_, Clock::time_point(Clock::duration(stopDeadline_.load())));
  }

  Connection& connection_;
  const std::atomic<Clock::rep>& stopDeadline_;
  Clock::time_point deadline_;
};

// Sends what the socket takes of the answer now, without waiting: Whole once it is all sent,
// Reading while some is left, with the event to wait for, and Drop when the client has gone.
Connection::Step sendAnswer(Connection& connection) {
  while (connection.answerSent < connection.answer.size()) {
    const char* const from = connection.answer.data() + connection.answerSent;
    const std::size_t left = connection.answer.size() - connection.answerSent;
    if (connection.ssl) {
      // Tried again with the same bytes after a want, as TLS asks.
      const int count =
          SSL_write(connection.ssl, from, static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
      if (count > 0) {
        connection.answerSent += static_cast<std::size_t>(count);
        continue;
      }
      const int error = SSL_get_error(connection.ssl, count);
      if (error != SSL_ERROR_WANT_WRITE && error != SSL_ERROR_WANT_READ) {
        return Connection::Step::Drop;
      }
      connection.events = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
      return Connection::Step::Reading;
    }
    const ssize_t count = ::send(connection.fd, from, left, MSG_NOSIGNAL);
    if (count > 0) {
      connection.answerSent += static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      connection.events = POLLOUT;
      return Connection::Step::Reading;
    }
    return Connection::Step::Drop;
  }
  return Connection::Step::Whole;
}

// Sends the rest of the answer, waiting for the client until the deadline: at a stop, once the
// reading thread has ended.
void sendAnswerBefore(Connection& connection, Clock::time_point deadline) {
  for (;;) {
    if (sendAnswer(connection) != Connection::Step::Reading || Clock::now() >= deadline) return;
    pollfd wait{connection.fd, connection.events, 0};
    ::poll(&wait, 1, millisecondsUntil(deadline));
  }
}

std::string peerAddress(const sockaddr_storage& peer, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (peer.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (peer.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
    if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
      inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
    } else {
      inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    }
    port = ntohs(v6.sin6_port);
  }
  return text;
}

}  // namespace

struct Connections::State {
  State(int listening, SSL_CTX* tls, const Limits& limits, Serve serve, Refuse refuse)
      : listening(listening),
        tls(tls),
        limits(limits),
        serve(std::move(serve)),
        refuse(std::move(refuse)),
        wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake < 0) throw std::runtime_error("cannot make an event for the server's threads");
  }
  ~State() {
    if (listening >= 0) ::close(listening);
    ::close(wake);
  }

  void readAll();
  void acceptAll();
  void admit(int fd, const sockaddr_storage& peer);
  Connection::Step advance(Connection& connection);
  Connection::Step take(Connection& connection, const char* data, std::size_t count);
  Connection::Step refuseNow(Connection& connection, std::string_view path, int status);
  void work();
  bool takeRoom(Connection& connection, std::size_t bytes);
  void holdAnswer(Connection& connection);
  void handBack(std::unique_ptr<Connection> connection);

  int listening;
  SSL_CTX* tls;
  Limits limits;
  Serve serve;
  Refuse refuse;
  int wake;
  Clock::time_point acceptAgainAt;
  BodyBudget heldBodies = 0;
  // Before the connections, which give their shares back as they go.
  AnswerBudget heldAnswers{limits.heldAnswerBytes, limits.heldAnswerBytesPerAddress};
  std::atomic<bool> stopping = false;
  std::atomic<Clock::rep> stopDeadline = Clock::time_point::max().time_since_epoch().count();

  // The reading thread's own, oldest first.
  std::vector<std::unique_ptr<Connection>> reading;

  std::mutex servingLarge;
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::unique_ptr<Connection>> whole;
  // Answers that their clients did not take at once, for the reading thread to send.
  std::vector<std::unique_ptr<Connection>> handedBack;
  bool doneReading = false;

  std::thread reader;
  std::vector<std::thread> workers;
};

void Connections::State::admit(int fd, const sockaddr_storage& peer) {
  auto connection = std::make_unique<Connection>();
  connection->fd = fd;
  connection->address = peerAddress(peer, connection->port);
  connection->opened = Clock::now();
  connection->deadline = connection->opened + limits.headTime;
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (tls) {
    connection->ssl = SSL_new(tls);
    if (!connection->ssl || SSL_set_fd(connection->ssl, fd) != 1) return;
    SSL_set_accept_state(connection->ssl);
  }

  // A client that opens more than its share loses its oldest, which is the one most likely slow;
  // a client who asks and is done in a moment keeps getting through. Connections that have only
  // just come are spared, for many players may arrive at once through one proxy.
  const auto sameAddress = [&](const auto& other) { return other->address == connection->address; };
  const auto oldest = std::ranges::find_if(reading, sameAddress);
  const bool overShare =
      static_cast<std::size_t>(std::ranges::count_if(reading, sameAddress)) >= limits.perAddress;
  if (overShare && (*oldest)->opened + kYoungConnection < Clock::now()) {
    reading.erase(oldest);
  } else if (reading.size() >= limits.total) {
    reading.erase(reading.begin());
  }
  reading.push_back(std::move(connection));
}

void Connections::State::acceptAll() {
  for (;;) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int fd = accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE) {
        // Out of descriptors: the one that has waited longest makes room, and the newcomer is
        // taken in a moment, in place of the reading thread spinning on it.
        if (!reading.empty()) reading.erase(reading.begin());
        acceptAgainAt = Clock::now() + kPollSlice / 10;
      }
      return;
    }
    admit(fd, peer);
  }
}

Connection::Step Connections::State::refuseNow(Connection& connection, std::string_view path,
                                               int status) {
  const std::string body = refuse(path, status);
  // Only a server too busy for the request says so in HTTP itself, as a client's HTTP layer
  // expects, so that it tries again later.
  const bool busy = status == kBusy;
  const std::string reply = fmt::format(
      "HTTP/1.1 {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}"
      "Connection: close\r\n\r\n{}",
      busy ? "503 Service Unavailable" : "200 OK", body.size(),
      busy ? fmt::format("Retry-After: {}\r\n", kRetryAfterSeconds) : "", body);
  // The reply is small enough for the socket's buffer.
  const bool sent =
      connection.ssl ? SSL_write(connection.ssl, reply.data(), static_cast<int>(reply.size())) > 0
                     : ::send(connection.fd, reply.data(), reply.size(), MSG_NOSIGNAL) > 0;
  if (!sent) return Connection::Step::Drop;
  // The client hears at once that nothing more will come; what it still sends is read and
  // dropped, so that its refusal is not lost to a reset.
  if (connection.ssl) {
    SSL_shutdown(connection.ssl);
  } else {
    ::shutdown(connection.fd, SHUT_WR);
  }
  const std::size_t arrived = connection.bytes.size() - connection.headEnd;
  connection.toDrain = connection.toDrain > arrived ? connection.toDrain - arrived : 0;
  std::string().swap(connection.bytes);
  connection.draining = true;
  // Nothing more to hear, or a client that never said how much: it gets the head's time to read.
  const bool lengthUnknown = status == 431 || status == 411;
  return connection.toDrain == 0 && !lengthUnknown ? Connection::Step::Drop
                                                   : Connection::Step::Reading;
}

Connection::Step Connections::State::take(Connection& connection, const char* data,
                                          std::size_t count) {
  if (connection.draining) {
    connection.toDrain -= std::min(connection.toDrain, count);
    return connection.toDrain == 0 ? Connection::Step::Drop : Connection::Step::Reading;
  }
  const std::size_t before = connection.bytes.size();
  connection.bytes.append(data,
                          connection.wanted ? std::min(count, connection.wanted - before) : count);
  if (connection.headEnd == 0) {
    const std::size_t from = before > 3 ? before - 3 : 0;
    const std::size_t end = connection.bytes.find("\r\n\r\n", from);
    if (end == std::string::npos || end + 4 > kMaxHeadBytes) {
      if (connection.bytes.size() <= kMaxHeadBytes) return Connection::Step::Reading;
      connection.headEnd = connection.bytes.size();
      return refuseNow(connection, "", 431);
    }
    connection.headEnd = end + 4;
    std::string& path = connection.path;
    if (const int status = connection.readHead(limits, path)) {
      return refuseNow(connection, path, status);
    }
    if (!holdBody(connection, heldBodies, limits)) {
      connection.toDrain = connection.wanted - connection.headEnd;
      return refuseNow(connection, path, kBusy);
    }
    const std::size_t bodyBytes = connection.wanted - connection.headEnd;
    connection.deadline += milliseconds(bodyBytes * 1000 / limits.bodyBytesPerSecond);
    if (connection.bytes.size() > connection.wanted) connection.bytes.resize(connection.wanted);
    // Untouched pages of a large buffer cost nothing until its body arrives.
    connection.bytes.reserve(connection.wanted);
    if (connection.continueAsked && connection.bytes.size() < connection.wanted) {
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      const bool sent =
          connection.ssl
              ? SSL_write(connection.ssl, kContinue.data(), static_cast<int>(kContinue.size())) > 0
              : ::send(connection.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) > 0;
      if (!sent) return Connection::Step::Drop;
    }
  }
  return connection.bytes.size() >= connection.wanted ? Connection::Step::Whole
                                                      : Connection::Step::Reading;
}

Connection::Step Connections::State::advance(Connection& connection) {
  if (connection.answering) {
    const Connection::Step step = sendAnswer(connection);
    if (step != Connection::Step::Whole) return step;
    if (connection.ssl) SSL_shutdown(connection.ssl);
    return Connection::Step::Drop;
  }
  if (connection.ssl && !SSL_is_init_finished(connection.ssl)) {
    const int done = SSL_do_handshake(connection.ssl);
    if (done != 1) {
      const int error = SSL_get_error(connection.ssl, done);
      if (error == SSL_ERROR_WANT_READ) connection.events = POLLIN;
      if (error == SSL_ERROR_WANT_WRITE) connection.events = POLLOUT;
      const bool waits = error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
      return waits ? Connection::Step::Reading : Connection::Step::Drop;
    }
  }
  connection.events = POLLIN;
  char chunk[kReadChunk];
  for (std::size_t turn = 0; turn < kReadPerTurn; turn += sizeof chunk) {
    ssize_t count = 0;
    if (connection.ssl) {
      count = SSL_read(connection.ssl, chunk, sizeof chunk);
      if (count <= 0) {
        const int error = SSL_get_error(connection.ssl, static_cast<int>(count));
        if (error == SSL_ERROR_WANT_READ) return Connection::Step::Reading;
        if (error == SSL_ERROR_WANT_WRITE) {
          connection.events = POLLOUT;
          return Connection::Step::Reading;
        }
        return Connection::Step::Drop;
      }
    } else {
      count = ::recv(connection.fd, chunk, sizeof chunk, 0);
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return Connection::Step::Reading;
      }
      if (count <= 0) return Connection::Step::Drop;
    }
    const Connection::Step step = take(connection, chunk, static_cast<std::size_t>(count));
    if (step != Connection::Step::Reading) return step;
  }
  return Connection::Step::Reading;
}

void Connections::State::readAll() {
  std::vector<pollfd> waits;
  for (;;) {
    {
      const std::lock_guard lock(mutex);
      for (auto& connection : handedBack) reading.push_back(std::move(connection));
      handedBack.clear();
    }
    const auto now = Clock::now();
    std::erase_if(reading, [now](const auto& connection) { return connection->deadline <= now; });
    if (stopping && listening < 0 && reading.empty()) break;

    waits.clear();
    waits.push_back({wake, POLLIN, 0});
    const bool accepting = listening >= 0 && now >= acceptAgainAt;
    if (accepting) waits.push_back({listening, POLLIN, 0});
    auto soonest = std::min(now + kPollSlice, accepting ? now + kPollSlice : acceptAgainAt);
    for (const auto& connection : reading) {
      waits.push_back({connection->fd, connection->events, 0});
      soonest = std::min(soonest, connection->deadline);
    }
    // With no connection and nothing to accept again later, only a client, a stop or an answer
    // handed back can give the thread work, and each of them wakes it: the embedded server's
    // thread woke ten times a second for nothing behind every screen of the game.
    const bool idle = reading.empty() && accepting;
    if (::poll(waits.data(), waits.size(), idle ? -1 : millisecondsUntil(soonest)) < 0 &&
        errno != EINTR) {
      break;
    }

    if (waits[0].revents != 0) {
      eventfd_t ignored = 0;
      eventfd_read(wake, &ignored);
    }
    if (stopping && listening >= 0) {
      // What the system has accepted already is answered; then nothing more comes in.
      acceptAll();
      ::close(listening);
      listening = -1;
      const auto graceEnd = Clock::now() + limits.stopGrace;
      for (const auto& connection : reading) {
        connection->deadline = std::min(connection->deadline, graceEnd);
      }
      continue;
    }
    if (accepting && waits[1].revents != 0) acceptAll();

    const std::size_t first = accepting ? 2 : 1;
    for (std::size_t index = first; index < waits.size(); ++index) {
      if (waits[index].revents == 0) continue;
      const auto found = std::ranges::find_if(
          reading, [fd = waits[index].fd](const auto& connection) { return connection->fd == fd; });
      if (found == reading.end()) continue;
      const Connection::Step step = advance(**found);
      if (step == Connection::Step::Reading) continue;
      if (step == Connection::Step::Whole) {
        const std::lock_guard lock(mutex);
        whole.push_back(std::move(*found));
        ready.notify_one();
      }
      reading.erase(found);
    }
  }
  reading.clear();
  const std::lock_guard lock(mutex);
  handedBack.clear();
  doneReading = true;
  ready.notify_all();
}

void Connections::State::work() {
  for (;;) {
    std::unique_ptr<Connection> connection;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [this] { return !whole.empty() || doneReading; });
      if (whole.empty()) return;
      connection = std::move(whole.front());
      whole.pop_front();
    }
    WholeRequest request(*connection, stopDeadline, limits.writeTime);
    {
      // Answering a body copies it a few times over (the form, the database), so large ones are
      // answered one at a time: what they hold together stays near the budget of the bodies.
      std::unique_lock<std::mutex> oneLarge(servingLarge, std::defer_lock);
      if (connection->heldBody > limits.smallBodyBytes) oneLarge.lock();
      serve(request, [&](std::size_t bytes) { return takeRoom(*connection, bytes); });
    }
    holdAnswer(*connection);
    const Connection::Step sent = sendAnswer(*connection);
    if (sent == Connection::Step::Reading) {
      // Mends a client that never read its answer holding a worker until the write's time ran
      // out: 32 of them, asking for large cloud saves, kept every other player waiting 10 s.
      handBack(std::move(connection));
      continue;
    }
    if (connection->ssl) SSL_shutdown(connection->ssl);
    const bool large = connection->bytes.capacity() >= kTrimAfterBytes;
    connection.reset();
    if (large) malloc_trim(0);
  }
}

// An answer known to be large takes its share of the budget before it is made.
bool Connections::State::takeRoom(Connection& connection, std::size_t bytes) {
  if (bytes <= limits.smallAnswerBytes) return true;
  if (!heldAnswers.take(connection.address, bytes)) {
    connection.turnedAway = true;
    return false;
  }
  connection.answerBudget = &heldAnswers;
  connection.heldAnswer += bytes;
  return true;
}

// A large answer holds its share of the budget before any of it is sent: what it took before it
// was made, less what it did not need, or more if there is room. Otherwise it is replaced by a
// refusal that says to come back later, which fits the socket's buffer.
void Connections::State::holdAnswer(Connection& connection) {
  const std::size_t size = connection.answer.size();
  const std::size_t wanted = size > limits.smallAnswerBytes ? size : 0;
  if (!connection.turnedAway) {
    if (wanted <= connection.heldAnswer) {
      heldAnswers.giveBack(connection.address, connection.heldAnswer - wanted);
      connection.heldAnswer = wanted;
      return;
    }
    if (heldAnswers.take(connection.address, wanted - connection.heldAnswer)) {
      connection.answerBudget = &heldAnswers;
      connection.heldAnswer = wanted;
      return;
    }
  }
  heldAnswers.giveBack(connection.address, connection.heldAnswer);
  connection.heldAnswer = 0;
  // Mends the clients of one address taking the whole budget with answers they never read, so
  // that the large answers of every other player were cut: a cut answer is never sent now.
  std::string(busyReply(refuse(connection.path, kBusy))).swap(connection.answer);
}

void Connections::State::handBack(std::unique_ptr<Connection> connection) {
  const std::size_t left = connection->answer.size() - connection->answerSent;
  const auto stopAt = Clock::time_point(Clock::duration(stopDeadline.load()));
  connection->deadline =
      std::min(Clock::now() + limits.writeTime +
                   milliseconds(left * 1000 / std::max<std::size_t>(limits.bodyBytesPerSecond, 1)),
               stopAt);
  // What the socket took at once is no longer held.
  if (connection->answerBudget) {
    connection->answerBudget->giveBack(connection->address, connection->heldAnswer - left);
    connection->heldAnswer = left;
  }
  connection->answering = true;
  {
    const std::lock_guard lock(mutex);
    if (!doneReading) {
      handedBack.push_back(std::move(connection));
      eventfd_write(wake, 1);
      return;
    }
  }
  sendAnswerBefore(*connection, connection->deadline);
  if (connection->ssl) SSL_shutdown(connection->ssl);
}

Connections::Connections(int listening, ssl_ctx_st* tls, const Limits& limits, int workers,
                         Serve serve, Refuse refuse)
    : state_(std::make_unique<State>(listening, tls, limits, std::move(serve), std::move(refuse))) {
  // TLS writes to a socket whose client has gone would raise SIGPIPE, which ends a process. Blocked
  // in the threads that write, it turns into an error of the write alone.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  state_->reader = std::thread([state = state_.get()] { state->readAll(); });
  for (int i = 0; i < std::max(workers, 1); ++i) {
    state_->workers.emplace_back([state = state_.get()] { state->work(); });
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Connections::~Connections() {
  const auto lastWrite = Clock::now() + state_->limits.stopGrace + kStopWriteTime;
  state_->stopDeadline = lastWrite.time_since_epoch().count();
  state_->stopping = true;
  eventfd_write(state_->wake, 1);
  state_->reader.join();
  for (std::thread& worker : state_->workers) worker.join();
}

}  // namespace server
