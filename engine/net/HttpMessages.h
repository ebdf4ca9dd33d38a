#pragma once

#include <string>

namespace engine {

// A POST of a form body.
struct HttpRequest {
  std::string url;
  std::string body;
  // Comes back with the response; it is not sent.
  std::string tag;
  // A request that is not immediate waits until the earlier such requests have ended.
  bool immediate = true;
};

struct HttpResponse {
  std::string tag;
  // The server answered in time, with a 2xx status.
  bool succeeded = false;
  std::string body;
};

}  // namespace engine
