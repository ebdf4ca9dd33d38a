// Clients that are slow, idle, too large or cut off by a stop, over raw sockets.

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "tests/support/SelfSigned.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing::HasSubstr;

class Socket {
 public:
  // From another loopback address when given; with a small receive buffer, the socket takes
  // little of an answer that is not read.
  explicit Socket(int port, const char* source = nullptr, bool smallBuffer = false)
      : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (smallBuffer) {
      const int size = 4096;
      setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    if (source) {
      sockaddr_in from{};
      from.sin_family = AF_INET;
      inet_pton(AF_INET, source, &from.sin_addr);
      bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Socket() { close(fd_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool connected() const { return connected_; }
  bool send(std::string_view bytes) const {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // Everything until the server closes, or what came before the wait ran out.
  std::string reply(milliseconds wait = milliseconds(2000)) const {
    std::string bytes;
    const auto end = Clock::now() + wait;
    while (Clock::now() < end) {
      pollfd ready{fd_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
      if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) break;
      char chunk[4096];
      const ssize_t count = recv(fd_, chunk, sizeof chunk, 0);
      if (count <= 0) {
        closedByServer_ = true;
        break;
      }
      bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
  }
  bool closedByServer() const { return closedByServer_; }

 private:
  int fd_;
  bool connected_ = false;
  mutable bool closedByServer_ = false;
};

std::string request(std::string_view path, std::string_view body) {
  return fmt::format(
      "POST /app/api/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      path, body.size(), body);
}

class ConnectionsTest : public testing::Test {
 protected:
  ConnectionsTest() : gameServer(std::in_place, GameServer::Options{}), port(gameServer->port()) {}

  // The time of a plain request, or nullopt when it got no answer.
  std::optional<milliseconds> timeRequest() const {
    const auto start = Clock::now();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(3);
    const auto reply = client.Post("/app/api/gettime", "", "application/x-www-form-urlencoded");
    if (!reply || reply->body.find(R"("reCode":200)") == std::string::npos) return std::nullopt;
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  }

  struct Player {
    std::string user;
    std::string cookie;
  };
  // A new player with three cloud saves of 3 MiB, more than a socket's buffers, or of the size.
  Player withLargeSaves(const std::string& device, std::size_t size = 3 << 20) const {
    httplib::Client client("127.0.0.1", port);
    const auto registered =
        client.Post("/app/api/regist", fmt::format("uuid={}&channelId=AND1", device),
                    "application/x-www-form-urlencoded");
    if (!registered) return {};
    const std::string setCookie = registered->get_header_value("Set-Cookie");
    Player player{std::to_string(std::stoll(
                      registered->body.substr(registered->body.find(R"("userID":)") + 9))),
                  setCookie.substr(0, setCookie.find(';'))};
    const std::string data(size, 'A');
    for (int slot = 1; slot <= 3; ++slot) {
      const auto uploaded = client.Post(
          "/app/api/archiveUploadTest", {{"Cookie", player.cookie}},
          fmt::format("userID={}&arciveIndex={}&ArchiveCreateTime=5&ver=1&ArchiveData={}",
                      player.user, slot, data),
          "application/x-www-form-urlencoded");
      if (!uploaded || uploaded->body.find(R"("reCode":200)") == std::string::npos) return {};
    }
    return player;
  }
  static std::string download(const Player& player) {
    const std::string body = fmt::format("userID={}&userCode=", player.user);
    return fmt::format(
        "POST /app/api/archiveDownloadTest HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        player.cookie, body.size(), body);
  }

  std::optional<GameServer> gameServer;
  int port;
};

TEST_F(ConnectionsTest, SlowAndIdleClientsKeepNobodyWaitingAndDoNotHoldAStop) {
  std::vector<std::unique_ptr<Socket>> idle;
  std::vector<std::unique_ptr<Socket>> slow;
  for (int i = 0; i < 6; ++i) idle.push_back(std::make_unique<Socket>(port));
  for (int i = 0; i < 6; ++i) {
    slow.push_back(std::make_unique<Socket>(port));
    slow.back()->send("POST /app/api/gettime HTTP/1.1\r\n");
  }
  // A header line at a time, well within any wait for the next byte; for ten seconds at most.
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    for (int line = 0; line < 100 && !done; ++line) {
      for (const auto& socket : slow) socket->send(fmt::format("X-Line-{}: 1\r\n", line));
      std::this_thread::sleep_for(milliseconds(100));
    }
  });

  std::this_thread::sleep_for(milliseconds(300));
  const auto answered = timeRequest();
  ASSERT_TRUE(answered.has_value());
  EXPECT_LT(answered->count(), 500);

  const auto stopping = Clock::now();
  gameServer.reset();
  const auto stopped = std::chrono::duration_cast<milliseconds>(Clock::now() - stopping);
  done = true;
  trickle.join();
  EXPECT_LT(stopped.count(), 1500);
  for (const auto& socket : idle) {
    socket->reply(milliseconds(100));
    EXPECT_TRUE(socket->closedByServer());
  }
}

TEST_F(ConnectionsTest, OneAddressCannotTakeEveryConnection) {
  std::vector<std::unique_ptr<Socket>> sockets;
  for (int i = 0; i < 16; ++i) sockets.push_back(std::make_unique<Socket>(port));
  std::this_thread::sleep_for(milliseconds(600));
  EXPECT_FALSE((sockets.front()->reply(milliseconds(50)), sockets.front()->closedByServer()));

  // The newcomer takes the place of the one that has waited longest.
  const Socket newcomer(port);
  ASSERT_TRUE(newcomer.send(request("gettime", "")));
  EXPECT_THAT(newcomer.reply(), HasSubstr(R"("reCode":200)"));
  sockets.front()->reply(milliseconds(1000));
  EXPECT_TRUE(sockets.front()->closedByServer());
  sockets[1]->reply(milliseconds(50));
  EXPECT_FALSE(sockets[1]->closedByServer());
}

// Answers larger than the sockets' buffers, asked for on as many connections as there are workers
// by a client that never reads them: the workers go on answering the others, and each answer is
// still sent whole once its client reads.
TEST_F(ConnectionsTest, AClientThatNeverReadsItsAnswerHoldsNoWorker) {
  const Player player = withLargeSaves("never-reads-0001");
  ASSERT_FALSE(player.user.empty());
  const std::string download = ConnectionsTest::download(player);
  std::vector<std::unique_ptr<Socket>> neverRead;
  for (int i = 0; i < GameServer::Options{}.threads; ++i) {
    neverRead.push_back(std::make_unique<Socket>(port));
    ASSERT_TRUE(neverRead.back()->send(download));
  }
  std::this_thread::sleep_for(milliseconds(300));
  // Before, each worker waited 10 s for its client to take the answer.
  const auto answered = timeRequest();
  ASSERT_TRUE(answered.has_value());
  EXPECT_LT(answered->count(), 2000);

  const std::string whole = neverRead.front()->reply(milliseconds(10000));
  EXPECT_TRUE(neverRead.front()->closedByServer());
  EXPECT_THAT(whole, HasSubstr(R"("reCode":200)"));
  EXPECT_GT(whole.size(), 3u * (3 << 20));
  EXPECT_TRUE(whole.ends_with("}}")) << whole.size();
}

// The length that the reply's head declares, and whether its body came to it.
std::pair<std::size_t, bool> declaredAndWhole(const std::string& reply) {
  const std::size_t headEnd = reply.find("\r\n\r\n");
  const std::size_t field = reply.find("Content-Length: ");
  if (headEnd == std::string::npos || field > headEnd) return {0, false};
  const std::size_t declared = std::stoul(reply.substr(field + 16));
  return {declared, reply.size() - headEnd - 4 == declared};
}

// One address asks for large answers on many connections and never reads them. Beyond its share
// it is told to come back later; the budget left is another player's, whose answer comes whole.
// Before, the first address took all of it and the other's answer was cut short of its length.
TEST_F(ConnectionsTest, OneAddressThatNeverReadsCannotTakeTheAnswersOfOthers) {
  const Player hog = withLargeSaves("never-reads-0002");
  const Player other = withLargeSaves("reads-it-all-03");
  ASSERT_FALSE(hog.user.empty());
  ASSERT_FALSE(other.user.empty());
  std::vector<std::unique_ptr<Socket>> neverRead;
  for (int i = 0; i < 14; ++i) {
    neverRead.push_back(std::make_unique<Socket>(port, "127.0.0.1", /*smallBuffer=*/true));
    ASSERT_TRUE(neverRead.back()->send(download(hog)));
  }
  std::this_thread::sleep_for(milliseconds(1500));

  const Socket reader(port, "127.0.0.2");
  ASSERT_TRUE(reader.send(download(other)));
  const std::string answer = reader.reply(milliseconds(10000));
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
  const auto [declared, whole] = declaredAndWhole(answer);
  EXPECT_GT(declared, 3u * (3 << 20));
  EXPECT_TRUE(whole) << answer.size() << " of " << declared;

  // The refused are told so whole, in the one status that a client's HTTP layer takes for later.
  int refused = 0;
  for (const auto& socket : neverRead) {
    const std::string head = socket->reply(milliseconds(50)).substr(0, 200);
    if (!head.starts_with("HTTP/1.1 503")) continue;
    ++refused;
    EXPECT_THAT(head, HasSubstr("Retry-After: 5"));
    EXPECT_THAT(head, HasSubstr(R"({"reCode":503})"));
  }
  EXPECT_GT(refused, 0);
}

// The processor time that this process has spent, the server's threads with the test's.
milliseconds processTime() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return milliseconds(spent.tv_sec * 1000 + spent.tv_nsec / 1'000'000);
}

// An address that holds its share of the answers asks again and again for the largest download,
// three saves of 8 MiB. Each is refused as before, and at once: twenty refusals cost less than one
// answer made and sent. Before, each was made whole, 24 MiB copied several times over, only to be
// dropped.
TEST_F(ConnectionsTest, AnAnswerBeyondTheShareIsRefusedBeforeItIsMade) {
  const Player hog = withLargeSaves("never-reads-0004");
  const Player largest = withLargeSaves("the-largest-0005", (8 << 20) - 200);
  ASSERT_FALSE(hog.user.empty());
  ASSERT_FALSE(largest.user.empty());
  auto start = processTime();
  {
    const Socket reader(port, "127.0.0.2");
    ASSERT_TRUE(reader.send(download(largest)));
    ASSERT_THAT(reader.reply(milliseconds(20000)).substr(0, 200), HasSubstr("HTTP/1.1 200"));
  }
  const milliseconds oneAnswer = processTime() - start;

  // What these hold leaves no room for 24 MiB more.
  std::vector<std::unique_ptr<Socket>> neverRead;
  for (int i = 0; i < 14; ++i) {
    neverRead.push_back(std::make_unique<Socket>(port, "127.0.0.1", /*smallBuffer=*/true));
    ASSERT_TRUE(neverRead.back()->send(download(hog)));
  }
  std::this_thread::sleep_for(milliseconds(1500));

  start = processTime();
  for (int i = 0; i < 20; ++i) {
    const Socket again(port, "127.0.0.1");
    ASSERT_TRUE(again.send(download(largest)));
    const std::string reply = again.reply(milliseconds(5000)).substr(0, 200);
    ASSERT_THAT(reply, testing::StartsWith("HTTP/1.1 503")) << "the " << i + 1 << "th";
    EXPECT_THAT(reply, HasSubstr("Retry-After: 5"));
    EXPECT_THAT(reply, HasSubstr(R"({"reCode":503})"));
  }
  const milliseconds twentyRefusals = processTime() - start;
  EXPECT_LT(twentyRefusals, oneAnswer) << "one answer took " << oneAnswer.count() << " ms";

  // Another address is not refused for the share that the first one holds.
  const Socket other(port, "127.0.0.3");
  ASSERT_TRUE(other.send(download(hog)));
  const auto [declared, whole] = declaredAndWhole(other.reply(milliseconds(10000)));
  EXPECT_GT(declared, 3u * (3 << 20));
  EXPECT_TRUE(whole);
}

// Each is refused from its head alone, before any body is sent, and the connection closed.
TEST_F(ConnectionsTest, ARequestIsRefusedByItsHeadBeforeItsBodyIsRead) {
  const std::string post = "POST /app/api/stateUpdate HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::pair<std::string, int> cases[] = {
      {post + "Content-Length: 8388609\r\n\r\n", 413},
      {post + "Content-Length: 99999999999999999999999\r\n\r\n", 400},
      {post + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
      {post + "Content-Length: -1\r\n\r\n", 400},
      {post + "Transfer-Encoding: chunked\r\n\r\n", 411},
      {post + "\r\nuserID=1&stateId=2&stateData=3", 411},
      {post + "X-Long: " + std::string(17 << 10, 'a'), 431},
  };
  for (const auto& [head, code] : cases) {
    SCOPED_TRACE(head.substr(post.size(), 60));
    const Socket socket(port);
    ASSERT_TRUE(socket.send(head));
    const std::string reply = socket.reply(milliseconds(1000));
    EXPECT_THAT(reply, HasSubstr(fmt::format(R"({{"reCode":{}}})", code)));
    EXPECT_THAT(reply, HasSubstr("HTTP/1.1 200"));
    EXPECT_TRUE(socket.closedByServer()) << "at once, so that the client need not wait";
  }
}

// Bodies on their way are held in memory, so together they have a limit; beyond it a request is
// turned away by its head, and a part is kept for the small requests that every player sends.
TEST_F(ConnectionsTest, LargeBodiesBeyondTheLimitAreToldToComeBackAndSmallOnesGetThrough) {
  const std::string large = fmt::format(
      "POST /app/api/archiveUploadTest HTTP/1.1\r\nContent-Length: {}\r\n\r\nuserID=1", 8 << 20);
  std::vector<std::unique_ptr<Socket>> held;
  for (int i = 0; i < 7; ++i) {
    held.push_back(std::make_unique<Socket>(port));
    ASSERT_TRUE(held.back()->send(large));
  }
  EXPECT_EQ(held.back()->reply(milliseconds(200)), "") << "still being read";
  {
    const Socket refused(port);
    ASSERT_TRUE(refused.send(large));
    const std::string reply = refused.reply(milliseconds(1000));
    EXPECT_THAT(reply, HasSubstr("HTTP/1.1 503"));
    EXPECT_THAT(reply, HasSubstr("Retry-After: "));
    EXPECT_THAT(reply, HasSubstr(R"({"reCode":503})"));
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(timeRequest()) << "a small request";

  held.clear();
  std::this_thread::sleep_for(milliseconds(300));
  const Socket again(port);
  ASSERT_TRUE(again.send(large));
  EXPECT_EQ(again.reply(milliseconds(300)), "") << "room again once the others have gone";
}

TEST_F(ConnectionsTest, ABodyThatIsAwaitedGetsItsContinue) {
  const Socket socket(port);
  ASSERT_TRUE(socket.send(
      "POST /app/api/gettime HTTP/1.1\r\nContent-Length: 3\r\nExpect: 100-continue\r\n\r\n"));
  EXPECT_EQ(socket.reply(milliseconds(300)), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(socket.send("a=b"));
  const std::string reply = socket.reply();
  EXPECT_THAT(reply, HasSubstr(R"("reCode":200)"));
  EXPECT_THAT(reply, testing::Not(HasSubstr("100 Continue")));
}

TEST_F(ConnectionsTest, AStopAnswersEveryRequestThatHasArrived) {
  std::vector<std::unique_ptr<Socket>> sockets;
  for (int i = 0; i < 48; ++i) {
    sockets.push_back(std::make_unique<Socket>(port));
    ASSERT_TRUE(sockets.back()->connected());
    sockets.back()->send(request("regist", fmt::format("uuid=device{}&channelId=AND1", i)));
  }
  gameServer.reset();
  for (const auto& socket : sockets) {
    EXPECT_THAT(socket->reply(), HasSubstr(R"("reCode":200)"));
  }
}

// How often each of this process's threads has gone to sleep of its own accord, by thread id.
std::map<std::string, long> sleepsByThread() {
  std::map<std::string, long> sleeps;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) {
        sleeps[task.path().filename()] = std::stol(line.substr(line.find(':') + 1));
      }
    }
  }
  return sleeps;
}

// Behind every screen of the game the embedded server waits for a player who never comes: its
// threads sleep until a client or a stop wakes them, where the reading thread woke ten times a
// second. A client that then comes is answered at once, and a stop still ends at once.
TEST(ConnectionsIdleTest, AnIdleServerSleepsUntilAClientComesAndStopsAtOnce) {
  const auto before = sleepsByThread();
  std::optional<GameServer> gameServer(std::in_place, GameServer::Options{});
  const auto answered = [&] {
    const auto start = Clock::now();
    httplib::Client client("127.0.0.1", gameServer->port());
    const auto reply = client.Post("/app/api/gettime", "", "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply && reply->body.find(R"("reCode":200)") != std::string::npos);
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_LT(answered().count(), 500);
    // The closed connection dropped, then a second at rest.
    std::this_thread::sleep_for(milliseconds(300));
    const auto resting = sleepsByThread();
    std::this_thread::sleep_for(milliseconds(1000));
    long woken = 0;
    for (const auto& [thread, sleeps] : sleepsByThread()) {
      if (!before.contains(thread) && resting.contains(thread))
        woken += sleeps - resting.at(thread);
    }
    EXPECT_LE(woken, 2);
  }
  const auto stopping = Clock::now();
  gameServer.reset();
  EXPECT_LT(std::chrono::duration_cast<milliseconds>(Clock::now() - stopping).count(), 500);
}

// A certificate for 127.0.0.1, signed by itself, with its key, as the files that the server takes.
void writeSelfSignedCertificate(const std::filesystem::path& certificatePath,
                                const std::filesystem::path& keyPath) {
  const SelfSigned signedAlone;
  const auto& certificate = signedAlone.certificate;
  const auto& key = signedAlone.key;
  const auto write = [](const std::filesystem::path& path, const auto& writer) {
    const std::unique_ptr<FILE, decltype(&fclose)> file(fopen(path.c_str(), "w"), fclose);
    ASSERT_TRUE(file && writer(file.get()));
  };
  write(certificatePath, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
  write(keyPath, [&](FILE* file) {
    return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

// The server's options for TLS, with a certificate and its key written in that folder.
GameServer::Options tlsOptionsIn(const TempFolder& folder) {
  GameServer::Options options;
  options.certificate = folder / "cert.pem";
  options.privateKey = folder / "key.pem";
  writeSelfSignedCertificate(options.certificate, options.privateKey);
  return options;
}

TEST(ConnectionsTlsTest, LargeAndSmallRequestsAreAnsweredOverTls) {
  const TempFolder folder;
  const GameServer::Options options = tlsOptionsIn(folder);
  const GameServer gameServer(options);
  EXPECT_THAT(gameServer.baseUrl(), testing::StartsWith("https://"));

  // A client that never says hello holds nobody up.
  const Socket silent(gameServer.port());
  httplib::SSLClient client("127.0.0.1", gameServer.port());
  client.enable_server_certificate_verification(false);
  const auto time = client.Post("/app/api/gettime", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(time);
  EXPECT_THAT(time->body, HasSubstr(R"("reCode":200)"));
  const auto large = client.Post("/app/api/archiveUploadTest", std::string(3 << 20, 'A'),
                                 "application/x-www-form-urlencoded");
  ASSERT_TRUE(large);
  EXPECT_EQ(large->body, R"({"reCode":400})");
}

// The certificate and its key are read before the server takes its stop signals, so a file in their
// place that never ends, or never opens, would hold the start for good.
TEST(ConnectionsTlsTest, WhatIsNotARegularFileInTheCertificatesOrTheKeysPlaceIsRefusedByName) {
  const TempFolder folder;
  const GameServer::Options options = tlsOptionsIn(folder);
  const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>>
      kinds = {
          {"a FIFO", [](const auto& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
          {"a folder", [](const auto& place) { std::filesystem::create_directory(place); }},
          {"a link to /dev/zero",
           [](const auto& place) { std::filesystem::create_symlink("/dev/zero", place); }},
      };
  for (const auto& place : {options.certificate, options.privateKey}) {
    for (const auto& [kind, make] : kinds) {
      SCOPED_TRACE(place.filename().string() + " as " + kind);
      const auto kept = folder / "kept.pem";
      std::filesystem::rename(place, kept);
      make(place);
      auto started = std::async(std::launch::async, [&] {
        try {
          GameServer server(options);
          return std::string("started");
        } catch (const std::runtime_error& failure) {
          return std::string(failure.what());
        }
      });
      if (started.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // A writer that comes and goes lets a start waiting in the FIFO's open go on.
        close(open(place.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "the start was still waiting after 5 s";
      }
      EXPECT_EQ(started.get(), "cannot use " + place.string() + ": it is not a regular file");
      std::filesystem::remove_all(place);
      std::filesystem::rename(kept, place);
    }
  }
  // A link to the real files, as a tool that renews certificates leaves them, is followed.
  std::filesystem::rename(options.certificate, folder / "renewed.pem");
  std::filesystem::create_symlink(folder / "renewed.pem", options.certificate);
  EXPECT_THAT(GameServer(options).baseUrl(), testing::StartsWith("https://"));
}

}  // namespace
}  // namespace server
