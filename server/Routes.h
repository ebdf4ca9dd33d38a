#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "server/Call.h"

namespace server {

struct Request {
  std::string_view path;
  std::string_view body;
  std::string address;
  std::string token;
  std::int64_t now = 0;
  // Takes room for an answer of at most this many bytes before it is made, or finds none; where
  // it is empty, there is always room.
  std::function<bool(std::size_t bytes)> roomForAnswer;
};

struct Response {
  // Always a JSON object.
  std::string body;
  // The login cookie to set, if any.
  std::string token;
};

// Carries one request out, whole or not at all. It knows nothing of HTTP and never throws.
Response answer(Store& store, const Request& request);

// The reply that refuses a request to the path.
Response refuse(std::string_view path, Code code);

}  // namespace server
