#include "Classes/Util/ServerReply.h"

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
  static const Json kNothing;
  return IsGood() ? mReply["data"] : kNothing;
}

std::optional<int> ServerReply::Int(std::string_view key) const {
  const Json& value = Data()[key];
  return value.IsInt() ? std::optional(value.AsInt()) : std::nullopt;
}

std::optional<std::int64_t> ServerReply::State(int stateId) const {
  const Json& value = Data()[StateKey(stateId)];
  return value.IsInt64() ? std::optional(value.AsInt64()) : std::nullopt;
}

std::optional<int> ServerReply::IntState(int stateId) const {
  return Int(StateKey(stateId));
}
