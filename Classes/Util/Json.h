#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A JSON value, for saves and server replies. Objects keep their members in the order added or
// read, and the text is written compactly. Reading never fails: whatever is missing is null, and
// null or a value of another type gives the fallback.
//
//   Json record = Json::Object();
//   record.Set("0", gold).Set("ids", Json::ArrayOf(ids));
//   int code = Json::Parse(text)["data"]["code"].AsInt(-1);
class Json {
 public:
  struct Member;

  Json();
  Json(bool value);
  Json(std::int64_t value);
  Json(double value);
  Json(std::string value);
  Json(int value) : Json(std::int64_t{value}) {}
  Json(unsigned value) : Json(std::int64_t{value}) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Object();
  static Json Array();
  template <class List>
  static Json ArrayOf(const List& values) {
    Json array = Array();
    for (const auto& value : values) array.Append(value);
    return array;
  }

  // Null when the text is not JSON, or nests deeper than any of ours does.
  static Json Parse(std::string_view text);
  std::string Text() const;

  bool IsNull() const;
  bool IsBool() const;
  // A whole number that fits an int.
  bool IsInt() const;
  bool IsInt64() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  // Any number, whole or not.
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  // Empty unless this is a string.
  const std::string& AsString() const;

  // Objects.
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  std::span<const Member> Members() const;
  // Replaces the member of that key, or adds it at the end. Anything but an object becomes one.
  // Both return this object.
  Json& Set(std::string_view key, Json value);
  Json& Set(int key, Json value);

  // Arrays.
  const Json& At(std::size_t index) const;
  std::span<const Json> Items() const;
  // Anything but an array becomes one. Returns this array.
  Json& Append(Json value);

  // The number of items or members.
  std::size_t Size() const;

  bool operator==(const Json& other) const;

 private:
  class Builder;
  class Printer;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>,
               std::vector<Member>>
      value_;
};

struct Json::Member {
  // The key's leading digits as a number, for objects keyed by id.
  int Id() const;
  bool operator==(const Member&) const = default;

  std::string key;
  Json value;
};

// Reads values that must have a certain shape and remembers whether any did not. Read a whole
// record into a temporary, then keep it only if Ok().
//
//   JsonCheck check;
//   const buildingInfo building(check.Int(json["0"]), check.Int(json["1"], /*absent=*/0));
//   if (check.Ok()) ...
class JsonCheck {
 public:
  bool Ok() const { return ok_; }
  // Records a fault unless the condition holds, and returns the condition.
  bool Require(bool condition);

  int Int(const Json& value);
  float Float(const Json& value);
  const std::string& String(const Json& value);
  // These may be absent, but must have the right type when they are there.
  int Int(const Json& value, int absent);
  // A time: an int until January 2038, a larger whole number after it.
  std::int64_t Time(const Json& value);
  std::int64_t Time(const Json& value, std::int64_t absent);
  float Float(const Json& value, float absent);
  std::string String(const Json& value, std::string_view absent);

  std::span<const Json::Member> Members(const Json& object);
  std::span<const Json> Items(const Json& array);
  // An array of ints whose length is a multiple of `group`. Empty on any fault.
  std::vector<int> Ints(const Json& array, std::size_t group = 1);
  // The same of whole numbers in 64 bits, such as times. Empty on any fault.
  std::vector<std::int64_t> Int64s(const Json& array);

 private:
  bool ok_ = true;
};
