#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace riftguard {

// The tab-separated table text: three header lines, then one record per
// line. Lines end with a line feed; one carriage return before it (a file
// saved with Windows line ends) is dropped, so it never sticks to the last
// cell and a line holding only "\r" counts as blank.

constexpr std::size_t kTableHeaderLines = 3;

// Calls visit(lineNumber, line) for every record line in order, lineNumber
// counting from 1 with the header lines; blank lines are skipped. Stops
// early when visit returns false.
void ForEachRecordLine(std::string_view text, const std::function<bool(std::size_t, std::string_view)>& visit);

// Splits a record line at every tab; empty cells keep their place.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells);

// A data error that stops the parse of a table, logged with where it is.
void ReportTableError(std::string_view tableName, std::size_t lineNumber, std::string_view what);

}  // namespace riftguard
