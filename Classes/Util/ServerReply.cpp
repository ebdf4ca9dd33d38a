/*
 * Parses an event's text once and hands out typed values from it. The readers all go through
 * Data(), which is null unless the reply is good, so a failed request and a missing member both
 * end as an empty optional. The ReplyForm checks are separate: no reader applies them, so a caller
 * that keeps a text must call the fitting one itself.
 */
#include "Classes/Util/ServerReply.h"

#include <algorithm>

namespace {

constexpr int kCarriedOut = 200;

std::string StateKey(int stateId) {
  return "s" + std::to_string(stateId);
}

}  // namespace

ServerReply::ServerReply(const engine::EventData& event) : mReply(Json::Parse(event.text)) {}

int ServerReply::Code() const {
  return mReply["reCode"].AsInt();
}

bool ServerReply::IsGood() const {
  return Code() == kCarriedOut && mReply.Has("data");
}

const Json& ServerReply::Data() const {
  // Static because a reference is returned, which must stay valid after the call.
  static const Json kNothing;
  return IsGood() ? mReply["data"] : kNothing;
}

std::optional<int> ServerReply::Int(std::string_view key) const {
  const Json& value = Data()[key];
  return value.IsInt() ? std::optional(value.AsInt()) : std::nullopt;
}

std::optional<std::int64_t> ServerReply::Int64(std::string_view key) const {
  const Json& value = Data()[key];
  return value.IsInt64() ? std::optional(value.AsInt64()) : std::nullopt;
}

std::optional<std::int64_t> ServerReply::State(int stateId) const {
  // State 7 is read from the member "s7".
  const Json& value = Data()[StateKey(stateId)];
  return value.IsInt64() ? std::optional(value.AsInt64()) : std::nullopt;
}

std::optional<int> ServerReply::IntState(int stateId) const {
  return Int(StateKey(stateId));
}

namespace ReplyForm {

namespace {

constexpr std::size_t kShortestPersonId = 32;
constexpr std::size_t kLongestPersonId = 64;
constexpr std::size_t kLongestOrderId = 64;

bool IsLetterOrDigit(char c) {
  // Plain ASCII ranges, independent of the locale; the bytes of a multi-byte character all fail.
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWordOf(std::string_view text, std::size_t shortest, std::size_t longest) {
  return text.size() >= shortest && text.size() <= longest &&
         std::ranges::all_of(text, IsLetterOrDigit);
}

}  // namespace

bool IsTransferCode(std::string_view text) {
  // Equal bounds make this an exact length.
  return IsWordOf(text, kTransferCodeLength, kTransferCodeLength);
}

bool IsPersonId(std::string_view text) {
  return IsWordOf(text, kShortestPersonId, kLongestPersonId);
}

bool IsOrderId(std::string_view text) {
  const auto isPlain = [](char c) {
    return IsLetterOrDigit(c) || c == '-' || c == '_' || c == '.';
  };
  // "A-1_b.2" passes; an empty text, "A 1" with its space, or 65 characters do not.
  return !text.empty() && text.size() <= kLongestOrderId && std::ranges::all_of(text, isPlain);
}

}  // namespace ReplyForm
