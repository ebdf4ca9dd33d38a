#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// How the files in Rows/ write a table. Row<xConfig> takes one literal for each name in the
// record's COLUMNS; a wrong count or type does not compile. An array of them is constant data, so
// even a thousand rows compile quickly.
//
//   constexpr Row<goldbuyConfig> kRows[] = {
//     {1, "一袋金币", 10, 5000},
//   };
//   goldbuyConfigMgr::goldbuyConfigMgr() { AddRows(*this, kRows); }
//
// Rows that follow a rule are added in a loop, with AddRow(*this, {id, level, ...}) or by filling a
// record and calling Insert.
//
// A wide table names the columns in every row instead, with a struct of literals of its own whose
// COLUMNS are the record's, by name and in order; each field has the literal type of the record's
// (std::string_view for a text). A row must give every field, in order, or it does not compile.
//
//   struct FormulaRow {
//     int id;
//     ...
//     COLUMNS(id, index, type, ...)
//   };
//   constexpr FormulaRow kRows[] = {
//     {.id = 9912, .index = 406, .type = 2, ...},
//   };

namespace row_detail {

// One literal. The record's field says which member is in use.
union Cell {
  constexpr Cell(int value) : whole(value) {}
  constexpr Cell(std::int64_t value) : whole(value) {}
  constexpr Cell(float value) : real(value) {}
  constexpr Cell(std::string_view value) : text(value) {}

  void CopyTo(int& field) const { field = static_cast<int>(whole); }
  void CopyTo(std::int64_t& field) const { field = whole; }
  void CopyTo(float& field) const { field = real; }
  void CopyTo(std::string& field) const { field = text; }

  std::int64_t whole;
  float real;
  std::string_view text;
};

template <class Field>
using Literal = std::conditional_t<std::is_same_v<Field, std::string>, std::string_view, Field>;

template <class... Fields>
struct Cells {
  constexpr Cells(Literal<Fields>... values) : cells{Cell(values)...} {}

  Cell cells[sizeof...(Fields)];
};

struct CellsOfFields {
  template <class... Fields>
  std::type_identity<Cells<Fields...>> operator()(Fields&...) const {
    return {};
  }
};

}  // namespace row_detail

template <class Record>
using Row = typename decltype(Record().VisitColumns(row_detail::CellsOfFields()))::type;

// A row whose columns are named.
template <class Literals>
concept NamedRow = requires {
  Literals::kColumnNames;
};

template <class Record>
Record MakeRecord(const Row<Record>& row) {
  Record record;
  const row_detail::Cell* cell = row.cells;
  record.VisitColumns([&cell](auto&... fields) { ((cell++)->CopyTo(fields), ...); });
  return record;
}

template <class Record, NamedRow Literals>
Record MakeRecord(Literals row) {
  static_assert(std::string_view(Literals::kColumnNames) == std::string_view(Record::kColumnNames),
                "a named row has the record's columns, in the record's order");
  Record record;
  row.VisitColumns([&record](const auto&... values) {
    record.VisitColumns([&](auto&... fields) {
      static_assert((std::is_same_v<row_detail::Literal<std::remove_cvref_t<decltype(fields)>>,
                                    std::remove_cvref_t<decltype(values)>> &&
                     ...),
                    "each field of a named row has the literal type of the record's");
      ((fields = values), ...);
    });
  });
  return record;
}

template <class Manager>
void AddRow(Manager& table, const Row<typename Manager::Record>& row) {
  table.Insert(MakeRecord<typename Manager::Record>(row));
}

template <class Manager, NamedRow Literals>
void AddRow(Manager& table, const Literals& row) {
  table.Insert(MakeRecord<typename Manager::Record>(row));
}

template <class Manager, class Rows>
void AddRows(Manager& table, const Rows& rows) {
  for (const auto& row : rows) AddRow(table, row);
}
