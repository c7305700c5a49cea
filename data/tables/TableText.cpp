/*
 * Walks a table text and cuts it into lines and cells that are views into the caller's text, which
 * therefore has to outlive them.
 */
#include "data/tables/TableText.h"

#include <string>

#include "base/DLog.h"

namespace riftguard {

void ForEachRecordLine(std::string_view text, const std::function<bool(std::size_t, std::string_view)>& visit) {
  std::size_t lineIndex = 0;
  std::size_t start = 0;
  // A final line feed leaves start equal to the size; that last pass yields an empty line, which
  // is skipped.
  while (start <= text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t index = lineIndex++;
    if (index < kTableHeaderLines || line.empty()) continue;
    if (!visit(index + 1, line)) return;
  }
}

void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = line.find('\t', start);
    if (stop == std::string_view::npos) {
      // The rest is a cell even when empty: "7\t" gives "7" and "".
      cells.push_back(line.substr(start));
      return;
    }
    cells.push_back(line.substr(start, stop - start));
    start = stop + 1;
  }
}

void ReportTableError(std::string_view tableName, std::size_t lineNumber, std::string_view what) {
  DLog::Error("Table " + std::string(tableName) + ", line " + std::to_string(lineNumber) + ": " + std::string(what) +
              "; the rest of the table is not read");
}

}  // namespace riftguard
