// No identity service stands behind these paths. They check the shape of a request and keep
// nothing of it.

#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::size_t kDeviceLength = 32;
constexpr std::size_t kPersonLength = 38;
constexpr std::size_t kOldNumberLength = 15;
constexpr std::size_t kNumberLength = 18;
constexpr std::int64_t kVerified = 0;

// Fifteen digits, or eighteen of which the last may be an X.
bool isIdentityNumber(std::string_view number) {
  if (number.size() != kOldNumberLength && number.size() != kNumberLength) return false;
  if (number.size() == kNumberLength && (number.back() == 'X' || number.back() == 'x')) {
    number.remove_suffix(1);
  }
  return number.find_first_not_of(kDigits) == std::string_view::npos;
}

}  // namespace

Object checkRealName(Call& call) {
  call.form.text("ai", 1, kDeviceLength);
  call.form.text("name");
  if (!isIdentityNumber(call.form.text("idNum"))) throw Refusal{Code::BadRequest};
  const std::string person = randomText(kPersonLength, kHexDigits);
  return Object().add("result", Object().add("status", kVerified).add("pi", person));
}

Object queryRealName(Call& call) {
  call.form.text("ai", 1, kDeviceLength);
  return {};
}

Object reportPlay(Call& call) {
  call.form.number("no", 1);
  call.form.text("si", 0, kDeviceLength);
  call.form.number("bt", 0, 1);
  call.form.number("ot", 0, std::numeric_limits<std::int64_t>::max());
  call.form.number("ct", 0, 2);
  call.form.text("di", 0, kDeviceLength);
  call.form.text("pi", 0);
  return {};
}

}  // namespace server
