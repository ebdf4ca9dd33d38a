/*
 * Builds JSON as text, one member at a time. Each add turns its value into JSON and passes it to
 * addJson, which joins the members. The braces come only with text().
 */
#include "server/Reply.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

std::string jsonString(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  // An empty view may hold a null pointer, which the writer does not accept.
  writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

Object& Object::add(std::string_view key, std::int64_t number) {
  return addJson(key, std::to_string(number));
}

Object& Object::add(std::string_view key, std::string_view text) {
  return addJson(key, jsonString(text));
}

Object& Object::add(std::string_view key, const Object& object) {
  return addJson(key, object.text());
}

Object& Object::add(std::string_view key, const std::vector<Object>& list) {
  std::string items;
  // Even an empty object gives {}, so items is empty only before the first.
  for (const Object& item : list) items.append(items.empty() ? "" : ",").append(item.text());
  return addJson(key, '[' + items + ']');
}

// Escapes the key but inserts json as it is, so that must already be valid.
Object& Object::addJson(std::string_view key, std::string_view json) {
  if (!members_.empty()) members_ += ',';
  members_.append(jsonString(key)).append(":").append(json);
  return *this;
}

}  // namespace server
