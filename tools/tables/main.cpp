// Prints every data table as JSON: an object from table name to a list of rows, fields by name.
// Texts appear as their three variants (nameHans, nameHant, nameEn, or as a table names them).
// The art build reads this.

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Classes/Config/Tables.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void WriteValue(Writer& json, int value) {
  json.Int(value);
}
void WriteValue(Writer& json, std::int64_t value) {
  json.Int64(value);
}
void WriteValue(Writer& json, const std::string& value) {
  json.String(value.c_str());
}

// Widening to double would print 0.1 as 0.10000000149.
void WriteValue(Writer& json, float value) {
  const std::string digits = fmt::format("{}", value);
  json.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

// Writes the first name of a list such as "id, level, gold" and drops it from the list.
void WriteNextName(Writer& json, std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  json.Key(name.data(), name.size());
  names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
}

template <class Record>
void WriteRow(Writer& json, Record& row) {
  std::string_view names = Record::kColumnNames;
  json.StartObject();
  row.VisitColumns([&](const auto&... values) {
    ((WriteNextName(json, names), WriteValue(json, values)), ...);
  });
  json.EndObject();
}

}  // namespace

int main() {
  rapidjson::StringBuffer text;
  Writer json(text);
  json.StartObject();
  ForEachTable([&json](const char* name, auto& table) {
    json.Key(name);
    json.StartArray();
    table.ForEachRow([&json](auto& row) { WriteRow(json, row); });
    json.EndArray();
  });
  json.EndObject();
  return std::puts(text.GetString()) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}
