#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Config.h"
#include "data/tables/Table.h"
#include "data/tables/TableText.h"

namespace riftguard {

// Keys are a 32-bit id read from cell 0, or the text of cells 0 and 1
// joined by "_".
template <class Key>
concept TableKeyType = std::same_as<Key, std::int32_t> || std::same_as<Key, std::string>;

// A record type of a data table: its table name, its key type and its
// columns as member pointers in cell order.
template <class Record>
concept TableRecord = TableKeyType<typename Record::Key> && requires {
  { Record::kTableName } -> std::convertible_to<std::string_view>;
  Record::Columns();
};

template <TableRecord Record>
using TableOf = Table<typename Record::Key, Record>;

template <TableRecord Record>
constexpr std::size_t kColumnCount = std::tuple_size_v<decltype(Record::Columns())>;

namespace table_detail {

inline void ReadCell(std::string_view cell, std::int32_t& value) { value = Config::SetIntValue(cell); }
inline void ReadCell(std::string_view cell, float& value) { value = Config::SetFloatValue(cell); }
inline void ReadCell(std::string_view cell, std::string& value) { value = cell; }

template <TableRecord Record>
Record ReadRecord(const std::vector<std::string_view>& cells) {
  Record record;
  std::apply(
      [&](auto... columns) {
        std::size_t cell = 0;
        (ReadCell(cells[cell++], record.*columns), ...);
      },
      Record::Columns());
  return record;
}

template <class Key>
Key ReadKey(const std::vector<std::string_view>& cells) {
  if constexpr (std::is_same_v<Key, std::int32_t>) {
    return Config::SetIntValue(cells[0]);
  } else {
    std::string key(cells[0]);
    key += '_';
    key += cells[1];
    return key;
  }
}

}  // namespace table_detail

// Appends the records of a table text to table, in line order. A line with
// too few cells or a key seen before is a data error: it is logged and the
// parse stops there, keeping the records before it. Cells after the last
// column are ignored.
template <TableRecord Record>
void ParseTable(std::string_view text, TableOf<Record>& table) {
  constexpr std::size_t columnCount = kColumnCount<Record>;
  static_assert(columnCount >= 2, "a key reads the first two cells");
  std::vector<std::string_view> cells;
  ForEachRecordLine(text, [&](std::size_t lineNumber, std::string_view line) {
    SplitCells(line, cells);
    if (cells.size() < columnCount) {
      ReportTableError(
          Record::kTableName, lineNumber,
          "wrong number of cells: expected " + std::to_string(columnCount) + ", got " + std::to_string(cells.size()));
      return false;
    }
    auto key = table_detail::ReadKey<typename Record::Key>(cells);
    if (table.Contains(key)) {
      std::string what = "duplicate key ";
      if constexpr (std::is_same_v<typename Record::Key, std::int32_t>)
        what += std::to_string(key);
      else
        what += key;
      ReportTableError(Record::kTableName, lineNumber, what);
      return false;
    }
    table.Add(std::move(key), table_detail::ReadRecord<Record>(cells));
    return true;
  });
}

}  // namespace riftguard
