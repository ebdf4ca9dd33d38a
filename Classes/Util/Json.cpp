/*
 * Parses text into a tree of values, reads and edits that tree, and prints it back. RapidJSON's
 * reader drives Builder, which keeps the unfinished containers on a stack, and Printer walks a
 * finished tree as a visitor. The plain readers answer a wrong type or an absent key with a
 * fallback or a shared null, so lookups can be chained without checks between them. JsonCheck sits
 * on top of these readers and keeps any mismatch in a single flag for the caller to test at the
 * end.
 */
#include "Classes/Util/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Parsing, printing and destroying all recurse, so a hostile text must not choose the depth.
constexpr std::size_t kMaxDepth = 64;

// A null that lives as long as the program, so that operator[] and At have something to refer to
// when they find nothing.
const Json& Missing() {
  static const Json null;
  return null;
}

}  // namespace

// Turns RapidJSON's parsing events into a value.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Json::Builder> {
 public:
  bool Null() { return Put(Json()); }
  bool Bool(bool value) { return Put(value); }
  bool Int(int value) { return Put(value); }
  bool Uint(unsigned value) { return Put(value); }
  bool Int64(std::int64_t value) { return Put(value); }
  // A number above the signed 64-bit maximum is kept as a double, which may round its low digits,
  // and IsInt64 is then false for it.
  bool Uint64(std::uint64_t value) {
    if (!std::in_range<std::int64_t>(value)) return Put(static_cast<double>(value));
    return Put(static_cast<std::int64_t>(value));
  }
  bool Double(double value) { return Put(value); }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Put(std::string(text, length));
  }
  // The value comes with a later event, so the member starts as null and Put fills it in. A key
  // that occurs twice in the text is stored twice, and Find returns the first.
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    std::get<std::vector<Member>>(open_.back().value_).push_back({{text, length}, {}});
    return true;
  }
  bool StartObject() { return Open(Object()); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool StartArray() { return Open(Array()); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  Json root;

 private:
  // Returning false makes the reader stop with an error, so a 65th container inside 64 open ones
  // turns the whole parse into null.
  bool Open(Json container) {
    open_.push_back(std::move(container));
    return open_.size() <= kMaxDepth;
  }
  // The container must leave the stack before Put runs, because Put looks at the top to find the
  // parent; an empty stack means that this was the root.
  bool Close() {
    Json container = std::move(open_.back());
    open_.pop_back();
    return Put(std::move(container));
  }
  bool Put(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (auto* members = std::get_if<std::vector<Member>>(&open_.back().value_)) {
      // Key has just added the last member, so that is the one waiting for this value.
      members->back().value = std::move(value);
    } else {
      open_.back().Append(std::move(value));
    }
    return true;
  }

  // The containers still being filled, the outermost first. Each joins its parent only when it
  // closes.
  std::vector<Json> open_;
};

// Hands a value to RapidJSON's writer.
class Json::Printer {
 public:
  // The visitor is this object itself, so nested values are written to the same buffer, in order.
  void Print(const Json& json) { std::visit(*this, json.value_); }
  std::string Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

  void operator()(std::monostate) { writer_.Null(); }
  void operator()(bool value) { writer_.Bool(value); }
  void operator()(std::int64_t value) { writer_.Int64(value); }
  // JSON cannot say infinity or NaN, and the writer would break off the text.
  void operator()(double value) { writer_.Double(std::isfinite(value) ? value : 0.0); }
  // Passing the length keeps a zero byte inside the text from cutting it short.
  void operator()(const std::string& text) {
    writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  void operator()(const std::vector<Json>& items) {
    writer_.StartArray();
    for (const Json& item : items) Print(item);
    writer_.EndArray();
  }
  void operator()(const std::vector<Member>& members) {
    writer_.StartObject();
    for (const Member& member : members) {
      (*this)(member.key);
      Print(member.value);
    }
    writer_.EndObject();
  }

 private:
  // Must stay above the writer, which is initialised with a reference to it.
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// The copying, moving and destroying members are defined here, where Member is a complete type,
// because they handle a vector of it.
Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, because the other value may be a part of this one.
Json& Json::operator=(const Json& other) {
  return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
  auto value = std::move(other.value_);
  value_ = std::move(value);
  return *this;
}

Json Json::Object() {
  Json object;
  object.value_.emplace<std::vector<Member>>();
  return object;
}

Json Json::Array() {
  Json array;
  array.value_.emplace<std::vector<Json>>();
  return array;
}

Json Json::Parse(std::string_view text) {
  rapidjson::MemoryStream stream(text.data(), text.size());
  Builder builder;
  if (rapidjson::Reader().Parse(stream, builder).IsError()) return {};
  // The root is a member of a local, which a plain return would copy, tree and all.
  return std::move(builder.root);
}

std::string Json::Text() const {
  Printer printer;
  printer.Print(*this);
  return printer.Text();
}

bool Json::IsNull() const {
  return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsBool() const {
  return std::holds_alternative<bool>(value_);
}
bool Json::IsInt() const {
  return IsInt64() && std::in_range<int>(AsInt64());
}
// A number written as 5.0 is parsed to a double, so it is not whole here, and the checks for ints
// and times refuse it.
bool Json::IsInt64() const {
  return std::holds_alternative<std::int64_t>(value_);
}
bool Json::IsNumber() const {
  return IsInt64() || std::holds_alternative<double>(value_);
}
bool Json::IsString() const {
  return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
  return std::holds_alternative<std::vector<Json>>(value_);
}
bool Json::IsObject() const {
  return std::holds_alternative<std::vector<Member>>(value_);
}

bool Json::AsBool(bool fallback) const {
  return IsBool() ? std::get<bool>(value_) : fallback;
}

int Json::AsInt(int fallback) const {
  return IsInt() ? static_cast<int>(AsInt64()) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  return IsInt64() ? std::get<std::int64_t>(value_) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInt64()) return static_cast<double>(AsInt64());
  return IsNumber() ? std::get<double>(value_) : fallback;
}

float Json::AsFloat(float fallback) const {
  const double value = AsDouble(fallback);
  // A double such as 1e39 does not fit a float, and converting it would be undefined. NaN fails
  // the comparison too and gives the fallback.
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                              : fallback;
}

// The reference points into this value or to a shared empty string, so it must not be kept across
// a change to the value.
const std::string& Json::AsString() const {
  static const std::string empty;
  return IsString() ? std::get<std::string>(value_) : empty;
}

// Searches from the front, one member after another. The pointer may dangle once the object gains
// a member, since the vector can move its storage.
const Json* Json::Find(std::string_view key) const {
  for (const Member& member : Members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : Missing();
}

std::span<const Json::Member> Json::Members() const {
  if (!IsObject()) return {};
  return std::get<std::vector<Member>>(value_);
}

Json& Json::Set(std::string_view key, Json value) {
  // Whatever the value held before, such as a number or an array, is dropped here.
  if (!IsObject()) value_.emplace<std::vector<Member>>();
  auto& members = std::get<std::vector<Member>>(value_);
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found != members.end()) {
    found->value = std::move(value);
  } else {
    members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Set(int key, Json value) {
  return Set(std::to_string(key), std::move(value));
}

const Json& Json::At(std::size_t index) const {
  return index < Items().size() ? Items()[index] : Missing();
}

std::span<const Json> Json::Items() const {
  if (!IsArray()) return {};
  return std::get<std::vector<Json>>(value_);
}

Json& Json::Append(Json value) {
  if (!IsArray()) value_.emplace<std::vector<Json>>();
  std::get<std::vector<Json>>(value_).push_back(std::move(value));
  return *this;
}

std::size_t Json::Size() const {
  return IsArray() ? Items().size() : Members().size();
}

// Type and order both count: the whole number 1 differs from the double 1.0, and two objects with
// the same members in another order are unequal.
bool Json::operator==(const Json& other) const {
  return value_ == other.value_;
}

// Reading stops at the first character that is not a digit, so "12_3" gives 12. A key without
// leading digits, or with a number too large for an int, leaves the 0.
int Json::Member::Id() const {
  int id = 0;
  std::from_chars(key.data(), key.data() + key.size(), id);
  return id;
}

// The flag can only fall, so one fault marks the whole record, while the returned condition speaks
// of this check alone.
bool JsonCheck::Require(bool condition) {
  ok_ = ok_ && condition;
  return condition;
}

// A wrong type is recorded and read as 0, so the caller can go on through the record and test Ok
// once.
int JsonCheck::Int(const Json& value) {
  Require(value.IsInt());
  return value.AsInt();
}

float JsonCheck::Float(const Json& value) {
  Require(value.IsNumber());
  return value.AsFloat();
}

const std::string& JsonCheck::String(const Json& value) {
  Require(value.IsString());
  return value.AsString();
}

// Only null counts as absent, whether the key is missing or the text says null. A string in this
// place still records a fault.
int JsonCheck::Int(const Json& value, int absent) {
  return value.IsNull() ? absent : Int(value);
}

std::int64_t JsonCheck::Time(const Json& value) {
  Require(value.IsInt64());
  return value.AsInt64();
}

std::int64_t JsonCheck::Time(const Json& value, std::int64_t absent) {
  return value.IsNull() ? absent : Time(value);
}

float JsonCheck::Float(const Json& value, float absent) {
  return value.IsNull() ? absent : Float(value);
}

// Returns a copy, because the fallback is only a view and there may be no std::string to refer to.
std::string JsonCheck::String(const Json& value, std::string_view absent) {
  return value.IsNull() ? std::string(absent) : String(value);
}

std::span<const Json::Member> JsonCheck::Members(const Json& object) {
  Require(object.IsObject());
  return object.Members();
}

std::span<const Json> JsonCheck::Items(const Json& array) {
  Require(array.IsArray());
  return array.Items();
}

// The group must not be 0, as it is a divisor. With a group of 3, six ints pass and seven are a
// fault; an empty array passes for any group.
std::vector<int> JsonCheck::Ints(const Json& array, std::size_t group) {
  const std::span<const Json> items = Items(array);
  std::vector<int> values;
  if (!Require(items.size() % group == 0 && std::ranges::all_of(items, &Json::IsInt))) {
    return values;
  }
  values.reserve(items.size());
  for (const Json& item : items) values.push_back(item.AsInt());
  return values;
}

std::vector<std::int64_t> JsonCheck::Int64s(const Json& array) {
  const std::span<const Json> items = Items(array);
  std::vector<std::int64_t> values;
  if (!Require(std::ranges::all_of(items, &Json::IsInt64))) return values;
  values.reserve(items.size());
  for (const Json& item : items) values.push_back(item.AsInt64());
  return values;
}
