#pragma once

#include <fmt/format.h>

#include <string>

// A row's columns joined by "|", to compare a whole row at once.
template <class Record>
std::string RowText(Record row) {
  std::string text;
  row.VisitColumns([&text](const auto&... values) { ((text += fmt::format("|{}", values)), ...); });
  return text.substr(1);
}
