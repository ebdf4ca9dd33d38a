/*
 * Builds a request body as key=value pairs joined by '&'; text values are percent-encoded, while
 * keys go in as they stand.
 */
#include "Classes/Util/FormBody.h"

#include <fmt/format.h>

namespace {

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

FormBody& FormBody::Add(std::string_view key, std::int64_t number) {
  return Add(key, std::to_string(number));
}

FormBody& FormBody::Add(std::string_view key, std::string_view text) {
  if (!mBody.empty()) mBody += '&';
  mBody.append(key).append("=");
  for (const char c : text) {
    if (IsUnreserved(c)) {
      mBody += c;
    } else {
      // The cast keeps bytes above 127 from turning negative: a space becomes %20, and a
      // three-byte UTF-8 character three such groups.
      mBody += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return *this;
}
