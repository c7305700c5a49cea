// Fails the build when a source includes a floor above its own, or a unit
// listed after its own on the same floor (floors.txt), so that the game's
// floors stay what the libraries declare. Run as:
//   floor_check <repository root> <floors.txt>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Unit {
  std::string folder;       // "data/tables"
  std::string floor;        // "data"
  std::size_t rank = 0;     // position in the whole order
  // Empty means no limit. The unit's own files are exempt, because includes within one unit are
  // skipped before this is looked at; other units on its floor are not, unless that floor is
  // listed.
  std::set<std::string> onlyFor;  // when set, the floors that may include it
};

struct Problem {
  std::string where;  // file:line
  std::string text;
};

// Reads floors.txt: "floor unit unit ... [only: floor floor ...]" per line.
std::optional<std::vector<Unit>> ReadFloors(const fs::path& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path.string() << ": cannot be read\n";
    return std::nullopt;
  }
  std::vector<Unit> units;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The text from the first '#' on is dropped, so a line with only a remark yields no word and
    // is skipped below, while the line number still advances.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string floor;
    if (!(words >> floor)) continue;
    std::vector<std::string> folders;
    std::set<std::string> only;
    bool inOnly = false;
    for (std::string word; words >> word;) {
      if (word == "only:") {
        inOnly = true;
      } else if (inOnly) {
        only.insert(word);
      } else {
        folders.push_back(word);
      }
    }
    if (folders.empty()) {
      std::cerr << path.string() << ":" << number << ":1: floor '" << floor << "' names no folder\n";
      return std::nullopt;
    }
    // The size is read before the new unit goes in, so ranks run on across lines: two folders on
    // the first line get 0 and 1, the next line's first folder gets 2.
    for (const std::string& folder : folders) units.push_back({folder, floor, units.size(), only});
  }
  return units;
}

// The unit a repository path belongs to: the longest folder that holds it.
const Unit* UnitOf(const std::vector<Unit>& units, const std::string& path) {
  const Unit* best = nullptr;
  // The added slash makes a match end at a folder boundary: "ui" does not claim "uikit/a.h". With
  // "data" and "data/tables" both listed, "data/tables/x.h" belongs to the longer one. The result
  // points into `units`, so callers can compare units by address.
  for (const Unit& unit : units)
    if (path.rfind(unit.folder + "/", 0) == 0 && (!best || unit.folder.size() > best->folder.size())) best = &unit;
  return best;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl";
}

}  // namespace

// Exits with 0 when nothing was found, 1 when there are problems, and 2 when the arguments or
// floors.txt cannot be used. Problems are gathered first, so one run reports them all.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: floor_check <repository root> <floors.txt>\n";
    return 2;
  }
  const fs::path root = argv[1];
  const std::optional<std::vector<Unit>> units = ReadFloors(argv[2]);
  if (!units) return 2;

  std::vector<Problem> problems;
  // Matches quoted includes, not those in angle brackets; group 1 is the path. The backslash
  // before the last quote keeps the raw string from ending there.
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::set<std::string> roots;
  // "data/tables" gives "data", and a name without a slash is kept whole. The set drops repeats,
  // so no tree is scanned twice.
  for (const Unit& unit : *units) roots.insert(unit.folder.substr(0, unit.folder.find('/')));
  for (const std::string& top : roots) {
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // a stable report
    for (const fs::path& file : files) {
      // The generic form has forward slashes on every platform, as UnitOf expects.
      const std::string relative = fs::relative(file, root).generic_string();
      const Unit* own = UnitOf(*units, relative);
      // Without a unit there is no rank to compare, so the file is reported once and its includes
      // are not read.
      if (!own) {
        problems.push_back({relative + ":1:1", "is in no floor: add its folder to floors.txt"});
        continue;
      }
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = match[1];
        // The path is looked up as written, so it counts only when it starts with a listed folder
        // from the root; a bare "x.h" finds no unit and is passed over.
        const Unit* theirs = UnitOf(*units, target);
        if (!theirs || theirs == own) continue;
        const std::string where = relative + ":" + std::to_string(number) + ":1";
        // A higher rank means later in floors.txt: a file of rank 2 may include rank 1 but not
        // rank 3. Sharing a floor changes only the wording.
        if (theirs->rank > own->rank) {
          const std::string how = theirs->floor == own->floor
                                      ? theirs->folder + ", listed after its own " + own->folder + " on the " +
                                            own->floor + " floor"
                                      : "the " + theirs->floor + " floor, above its own (" + own->floor + ")";
          problems.push_back({where, "includes " + target + " of " + how});
        } else if (!theirs->onlyFor.empty() && !theirs->onlyFor.count(own->floor)) {
          problems.push_back({where, "includes " + target + ", which only the " +
                                         *theirs->onlyFor.begin() + " floor may use"});
        }
      }
    }
  }

  for (const Problem& p : problems) std::cerr << p.where << ": error: " << p.text << "\n";
  if (!problems.empty()) {
    std::cerr << "floor check: " << problems.size() << " include(s) against the floors (see floors.txt)\n";
    return 1;
  }
  return 0;
}
