#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Classes/Util/Json.h"
#include "engine/base/Events.h"

// A reply of the game server, {"reCode": 200, "data": {...}}, as its event delivers it. Whatever is
// missing or of another type reads as nothing.
class ServerReply {
 public:
  explicit ServerReply(const engine::EventData& event);

  // "reCode", or 0 when there is none.
  int Code() const;
  // The request was carried out, and the reply has "data".
  bool IsGood() const;

  // The "data" of a good reply; otherwise null.
  const Json& Data() const;
  // A member of Data().
  std::optional<int> Int(std::string_view key) const;
  // A member of Data() that may need 64 bits, such as a time.
  std::optional<std::int64_t> Int64(std::string_view key) const;
  // The answer to HttpHelper::QueryState.
  std::optional<std::int64_t> State(int stateId) const;
  // The same, for a state that must fit an int.
  std::optional<int> IntState(int stateId) const;

 private:
  Json mReply;
};

// The forms of the texts that the game keeps from replies. A server that lies must not get a text
// of any other length or alphabet stored as a key, a value or a label.
namespace ReplyForm {

// A transfer code: ten letters or digits, as players type it in.
inline constexpr std::size_t kTransferCodeLength = 10;
bool IsTransferCode(std::string_view text);
// The real-name service's identifier of a person.
bool IsPersonId(std::string_view text);
// A shop order's id.
bool IsOrderId(std::string_view text);

}  // namespace ReplyForm
