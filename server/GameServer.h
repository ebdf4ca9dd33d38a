#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

// The game server, listening from the moment it is built until it is destroyed. It runs on threads
// of its own, so the game can hold one in its own process. docs/server.md describes the API.
class GameServer {
 public:
  struct Options {
    // An empty path keeps everything in memory.
    std::filesystem::path database;
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Both together turn on TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    // How many requests are served at once.
    int threads = 4;
    // Seconds since 1970; the system's time when null. It is called from the server's threads.
    std::function<std::int64_t()> clock;
  };

  // Throws std::runtime_error when the database or the address cannot be used; a DamagedDatabase
  // when the file is the trouble.
  explicit GameServer(Options options);
  ~GameServer();

  int port() const;
  // What clients put before "/api/...".
  std::string baseUrl() const;

  // A new ten-digit code that redeems the gift once.
  std::string issueCode(int giftId);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace server
