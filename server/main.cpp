// brackenholt-server: the game server on its own.

#include <fmt/format.h>
#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include "server/GameServer.h"
#include "server/Handlers.h"

namespace {

constexpr int kLastPort = 65535;

// Takes "HOST:PORT", with an IPv6 host in brackets.
void setAddress(server::GameServer::Options& options, const std::string& address) {
  const std::size_t colon = address.rfind(':');
  const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
  if (colon == 0 || !CLI::Range(0, kLastPort)(port).empty()) {
    throw std::runtime_error("--listen takes HOST:PORT, not " + address);
  }
  options.port = std::stoi(port);
  options.host = address.substr(0, colon);
  std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
}

void serveUntilSignalled(const server::GameServer::Options& options) {
  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::GameServer gameServer(options);
  fmt::print("listening on {}\n", gameServer.baseUrl());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is wrongly declared.
int main(int argc, char** argv) {
  server::GameServer::Options options;
  options.threads = 32;
  std::string address = "127.0.0.1:8470";
  int giftId = 0;

  CLI::App app("The Brackenholt game server.", "brackenholt-server");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("brackenholt-server: {}\n", error.what());
  });
  app.add_option("--db", options.database, "The database; created when missing")
      ->type_name("FILE")
      ->required();
  app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate, for TLS");
  auto* key = app.add_option("--key", options.privateKey, "The certificate's private key");
  certificate->type_name("FILE")->needs(key);
  key->type_name("FILE")->needs(certificate);
  auto* issue = app.add_subcommand("issue-code", "Print a new redeem code and exit")->fallthrough();
  issue->add_option("GIFT_ID", giftId, "A row of the game's gift table")->required();
  CLI11_PARSE(app, argc, argv);

  // Every large buffer gets pages of its own, which go back to the system as soon as its request
  // is done, in place of lingering in the heap of the thread that read it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The database holds saves and unspent codes, which are not for the machine's other users.
  umask(S_IRWXG | S_IRWXO);
  try {
    if (*issue) {
      server::Store store(options.database);
      fmt::print("{}\n", server::issueCode(store, giftId));
    } else {
      setAddress(options, address);
      serveUntilSignalled(options);
    }
  } catch (const std::exception& failure) {
    fmt::print(stderr, "brackenholt-server: {}\n", failure.what());
    return 1;
  }
}
