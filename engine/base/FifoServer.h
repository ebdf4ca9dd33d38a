#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Serves each of some FIFOs, for as long as it lives, to whoever opens it to read: the text it
// was given, and the end of the file. A library that opens a FIFO in a file's place without
// O_NONBLOCK waits in the open for a writer, and then reads to an end that never comes; served so,
// it reads a file of that text. Made around the calls that read the files, and only where a FIFO
// is found, as the server polls them.
class FifoServer {
 public:
  FifoServer(std::vector<std::filesystem::path> fifos, std::string text);
  ~FifoServer();
  FifoServer(const FifoServer&) = delete;
  FifoServer& operator=(const FifoServer&) = delete;

 private:
  void serve();

  std::vector<std::filesystem::path> fifos_;
  std::string text_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace engine
