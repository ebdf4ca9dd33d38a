#include "engine/base/FifoServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace engine {

FifoServer::FifoServer(std::vector<std::filesystem::path> fifos, std::string text)
    : fifos_(std::move(fifos)), text_(std::move(text)) {
  if (!fifos_.empty()) thread_ = std::thread([this] { serve(); });
}

FifoServer::~FifoServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void FifoServer::serve() {
  // A FIFO just served may still be open to its reader, who reads on to its end: it is served
  // again only once nobody has it open.
  std::vector<bool> served(fifos_.size(), false);
  while (!stop_) {
    for (std::size_t each = 0; each < fifos_.size(); ++each) {
      // Opened without waiting, a FIFO for writing opens only while a reader has it open, or
      // waits in its open.
      const int descriptor = ::open(fifos_[each].c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (descriptor < 0) {
        served[each] = false;
        continue;
      }
      if (!served[each] && !text_.empty()) {
        [[maybe_unused]] const ssize_t written = ::write(descriptor, text_.data(), text_.size());
      }
      served[each] = true;
      ::close(descriptor);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace engine
