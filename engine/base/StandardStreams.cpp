#include "engine/base/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace engine {

void keepStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) >= 0) continue;
    // The lowest number free is this one's, as those below it are open by now.
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0 && nowhere != stream) close(nowhere);
  }
}

}  // namespace engine
