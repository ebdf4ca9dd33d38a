/*
 * Points the standard error descriptor itself at /dev/null, which silences C libraries too, and
 * restores it from a duplicate.
 */
#include "engine/base/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

QuietStderr::QuietStderr() {
  if (Log::verbose()) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  // Without a duplicate to restore from, nothing is redirected.
  if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace engine
