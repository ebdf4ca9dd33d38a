#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// An X server of its own with no window manager, as a player has who starts the game under a bare
// X server.
class BareXServer {
 public:
  explicit BareXServer(const char* screen) {
    int said[2];
    if (pipe(said) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(said[0]);
      const std::string fd = std::to_string(said[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(said[1]);
    // It writes its display's number once it takes clients.
    if (FILE* reading = fdopen(said[0], "r")) {
      if (int number = -1; std::fscanf(reading, "%d", &number) == 1) {
        display_ = ":" + std::to_string(number);
      }
      std::fclose(reading);
    }
  }
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;
  ~BareXServer() { stop(); }

  // The server goes, as at the end of the desktop's session: its clients' connections close.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // Empty when it did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
