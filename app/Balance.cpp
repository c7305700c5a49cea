/*
 * Measures difficulty by playing a grid of battles, each in a child process of the configured
 * program, and summing up the outcomes. RunBalance builds the cells, PlayBalanceCells fills them
 * from several threads, and the table and JSON writers then read them. A cell ends up with either
 * a result line or an error text, and the writers tell failed battles from lost ones by that
 * error. The tables look cells up by stage, seed and level, so they need the same options that
 * built the grid.
 */
#include "app/Balance.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace riftguard {
namespace {

bool ParseInt(std::string_view text, std::int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be consumed: "12x", an empty text and a number too large for 32 bits all
  // fail.
  return ec == std::errc{} && ptr == end;
}

std::vector<std::string> BattleArgs(const BalanceOptions& options, const BalanceCell& cell) {
  std::vector<std::string> args = {options.program, "--headless", "--auto"};
  if (options.endless) {
    args.push_back("--endless");
  } else {
    args.push_back("--stage");
    args.push_back(std::to_string(cell.stage));
  }
  args.insert(args.end(), {"--seed", std::to_string(cell.seed), "--hero-level", std::to_string(cell.level)});
  // The caller's extra arguments go last, after those that identify the cell.
  args.insert(args.end(), options.runArgs.begin(), options.runArgs.end());
  return args;
}

// Runs the program and collects its standard output; its diagnostics are dropped.
// Returns the exit code, or -1 when it could not be started or did not exit.
int RunChild(const std::vector<std::string>& args, std::string& output) {
  // Built before the fork, because a child forked from a multi-threaded process should not
  // allocate memory before exec. The pointers borrow from args, which must stay unchanged until
  // then.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  // Several workers fork at the same time. Without close-on-exec, another battle could inherit
  // this write end and hold the pipe open, so the read below would not see its end until that
  // battle finished too. The copy made by dup2 does not carry the flag, so the child's own
  // standard output survives exec.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return -1;
  }
  if (pid == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) ::dup2(devNull, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  // Read to the end of the output before waiting: a child that fills the pipe blocks until someone
  // reads, so waiting first could hang both. A read interrupted by a signal is retried.
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child killed by a signal has no exit code and gives -1; a failed exec shows up as 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters are dropped rather than escaped. The cast keeps bytes of multi-byte
    // characters, which may be negative as plain char, from being dropped with them.
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out;
}

}  // namespace

std::optional<NumberRange> ParseNumberRange(const std::string& text) {
  const std::size_t dash = text.find('-');
  NumberRange range;
  // Without a dash, substr takes the whole text, so "5" becomes 5 to 5 and "3-7" becomes 3 to 7. A
  // leading dash leaves an empty first part, which fails.
  if (!ParseInt(std::string_view(text).substr(0, dash), range.first)) return std::nullopt;
  range.last = range.first;
  if (dash != std::string::npos && !ParseInt(std::string_view(text).substr(dash + 1), range.last)) return std::nullopt;
  // Values start at 1 and the range may not run backwards, so "0-4" and "7-3" are refused.
  if (range.first < 1 || range.last < range.first) return std::nullopt;
  return range;
}

std::vector<BalanceCell> BalanceMatrix(const BalanceOptions& options) {
  std::vector<BalanceCell> cells;
  const NumberRange stages = options.endless ? NumberRange{1, 1} : options.stages;  // the rift is one "stage"
  // The level changes fastest: 2 stages, 3 seeds and 2 levels give 12 cells, the first two
  // differing only in level.
  for (std::int32_t stage = stages.first; stage <= stages.last; ++stage)
    for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed)
      for (std::int32_t level = options.levels.first; level <= options.levels.last; ++level)
        cells.push_back(BalanceCell{stage, level, seed, {}, {}, false});
  return cells;
}

void ReadBattleOutput(BalanceCell& cell, const std::string& output, int exitCode) {
  // Clears what an earlier run left, so a cell can be played again.
  cell.line.clear();
  cell.error.clear();
  cell.victory = false;
  cell.stalled = false;
  if (exitCode != 0) {
    cell.error = exitCode < 0 ? "the battle did not run to its end" : "the battle exited with code " + std::to_string(exitCode);
    return;
  }
  // The result is the last line that starts an object.
  std::istringstream lines(output);
  std::string line;
  for (std::string next; std::getline(lines, next);)
    if (next.rfind("{\"result\":", 0) == 0) line = next;
  if (line.empty()) {
    cell.error = "the battle printed no result line";
    return;
  }
  // Kept verbatim, since BalanceResultsJson embeds it as a JSON value without escaping.
  cell.line = line;
  cell.victory = line.rfind("{\"result\":\"victory\"", 0) == 0;
  cell.stalled = line.rfind("{\"result\":\"stalled\"", 0) == 0;
}

std::int32_t LowestWin(const BalanceOptions& options, const std::vector<BalanceCell>& cells, std::int32_t stage,
                       std::int32_t seed) {
  // One past the last level stands for no win, so it sorts after every real level in the median.
  // With levels 1 to 20 it is 21.
  std::int32_t best = options.levels.last + 1;  // never won in the range
  for (const BalanceCell& c : cells)
    if (c.stage == stage && c.seed == seed && c.victory) best = std::min(best, c.level);
  return best;
}

std::int32_t MedianLowestWin(const BalanceOptions& options, const std::vector<BalanceCell>& cells, std::int32_t stage) {
  std::vector<std::int32_t> values;
  for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed)
    values.push_back(LowestWin(options, cells, stage, seed));
  std::sort(values.begin(), values.end());
  // Needs at least one seed. For lowest wins 3, 5, 6 and 9 the index is (4 - 1) / 2 = 1, giving 5.
  return values[(values.size() - 1) / 2];  // the lower middle
}

std::string BalanceTable(const BalanceOptions& options, const std::vector<BalanceCell>& cells) {
  const std::int32_t none = options.levels.last + 1;  // never won in the range
  auto failed = [&](std::int32_t stage, std::int32_t seed) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const BalanceCell& c) { return c.stage == stage && c.seed == seed && !c.error.empty(); });
  };
  // A found win is shown even if other battles of that stage and seed failed; the question mark
  // only replaces the dash, where a failed battle might have been the missing win.
  auto shown = [&](std::int32_t level, bool broken) {
    if (level < none) return std::to_string(level);
    return std::string(broken ? "?" : "–");
  };
  std::ostringstream out;
  out << "| stage |";
  for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s) out << ' ' << s << " |";
  out << "\n|---|";
  for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s) out << "---|";
  out << '\n';
  for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed) {
    out << "| seed " << seed << " |";
    for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s)
      out << ' ' << shown(LowestWin(options, cells, s, seed), failed(s, seed)) << " |";
    out << '\n';
  }
  out << "| median |";
  for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s) {
    bool broken = false;
    for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed) broken = broken || failed(s, seed);
    out << ' ' << shown(MedianLowestWin(options, cells, s), broken) << " |";
  }
  out << '\n';
  out << "| stalled |";
  for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s)
    out << ' ' << std::count_if(cells.begin(), cells.end(), [s](const BalanceCell& c) { return c.stage == s && c.stalled; })
        << " |";
  out << '\n';
  return out.str();
}

std::int32_t WaveOfLine(const std::string& line) {
  constexpr std::string_view kKey = "\"wave\":";
  const std::size_t at = line.find(kKey);
  if (at == std::string::npos) return 0;
  const std::size_t from = at + kKey.size();
  // If the digits run to the end of the line this is npos, and substr cuts the oversized count to
  // what is left.
  const std::size_t end = line.find_first_not_of("0123456789", from);
  std::int32_t wave = 0;
  return ParseInt(std::string_view(line).substr(from, end - from), wave) ? wave : 0;
}

std::string EndlessBalanceTable(const BalanceOptions& options, const std::vector<BalanceCell>& cells) {
  // The stage is not compared, because an endless grid has just one.
  auto find = [&](std::int32_t level, std::int32_t seed) -> const BalanceCell* {
    for (const BalanceCell& c : cells)
      if (c.level == level && c.seed == seed) return &c;
    return nullptr;
  };
  // A failed run shows "?", a run that hit the game-time cap its wave and "+".
  auto shown = [](const BalanceCell* c) {
    if (!c || !c->error.empty()) return std::string("?");
    return std::to_string(WaveOfLine(c->line)) + (c->stalled ? "+" : "");
  };
  std::ostringstream out;
  out << "| hero level |";
  for (std::int32_t l = options.levels.first; l <= options.levels.last; ++l) out << ' ' << l << " |";
  out << "\n|---|";
  for (std::int32_t l = options.levels.first; l <= options.levels.last; ++l) out << "---|";
  out << '\n';
  for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed) {
    out << "| seed " << seed << " |";
    for (std::int32_t l = options.levels.first; l <= options.levels.last; ++l) out << ' ' << shown(find(l, seed)) << " |";
    out << '\n';
  }
  out << "| median wave |";
  for (std::int32_t l = options.levels.first; l <= options.levels.last; ++l) {
    std::vector<std::int32_t> waves;
    bool broken = false;
    for (std::int32_t seed = options.seeds.first; seed <= options.seeds.last; ++seed) {
      const BalanceCell* c = find(l, seed);
      // One failed or absent run hides the median of the whole column, since its wave would count
      // as 0 and pull the middle down.
      broken = broken || !c || !c->error.empty();
      waves.push_back(c ? WaveOfLine(c->line) : 0);
    }
    std::sort(waves.begin(), waves.end());
    out << ' ' << (broken ? std::string("?") : std::to_string(waves[(waves.size() - 1) / 2])) << " |";  // the lower middle
  }
  out << '\n';
  return out.str();
}

std::string BalanceResultsJson(const std::vector<BalanceCell>& cells) {
  std::ostringstream out;
  out << "[\n";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const BalanceCell& c = cells[i];
    out << "{\"stage\":" << c.stage << ",\"level\":" << c.level << ",\"seed\":" << c.seed << ',';
    // The run's line goes in as a nested object, while an error becomes an escaped string under
    // another key, so readers can tell the two apart by key.
    if (c.error.empty())
      out << "\"run\":" << c.line;
    else
      out << "\"error\":\"" << Escaped(c.error) << '"';
    out << '}' << (i + 1 < cells.size() ? ",\n" : "\n");
  }
  out << "]\n";
  return out.str();
}

void PlayBalanceCells(const BalanceOptions& options, std::vector<BalanceCell>& cells, const std::string& label) {
  // Zero or fewer jobs means one per hardware thread. That count may be reported as 0 when
  // unknown, hence the floor of 1.
  const int jobs = std::max(1, options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()));
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  const std::string prefix = label.empty() ? "balance" : "balance (" + label + ")";
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::mutex progress;
  auto worker = [&] {
    // The atomic counter hands each index to one worker, so cells are written without a lock. The
    // vector must not be resized while workers run.
    for (std::size_t i = next++; i < cells.size(); i = next++) {
      std::string output;
      const int code = RunChild(BattleArgs(options, cells[i]), output);
      ReadBattleOutput(cells[i], output, code);
      // The lock covers only the counter and the progress line, so battles still run in parallel.
      const std::lock_guard lock(progress);
      ++done;
      if (terminal) std::fprintf(stderr, "\r%s: %zu of %zu battles", prefix.c_str(), done, cells.size());
    }
  };
  std::vector<std::thread> workers;
  // No more threads than cells: 8 jobs for 3 cells start 3 workers, and an empty grid starts none.
  for (int j = 0; j < std::min<int>(jobs, static_cast<int>(cells.size())); ++j) workers.emplace_back(worker);
  // The workers hold references to locals of this function, so they must all end before it
  // returns.
  for (std::thread& t : workers) t.join();
  if (terminal) std::fprintf(stderr, "\n");
}

int RunBalance(const BalanceOptions& options) {
  std::vector<BalanceCell> cells = BalanceMatrix(options);
  PlayBalanceCells(options, cells);

  std::fputs((options.endless ? EndlessBalanceTable(options, cells) : BalanceTable(options, cells)).c_str(), stdout);
  std::fflush(stdout);
  std::ofstream file(options.resultsPath, std::ios::binary | std::ios::trunc);
  file << BalanceResultsJson(cells);
  // Closed before the check so that an error while flushing the last buffered data also counts as
  // a failed write.
  file.close();
  if (!file) {
    std::fprintf(stderr, "riftguard: could not write the balance results to %s\n", options.resultsPath.c_str());
    return 1;
  }
  // Only battles that did not yield a result count here; lost and stalled ones leave the exit code
  // at 0.
  const auto failures = std::count_if(cells.begin(), cells.end(), [](const BalanceCell& c) { return !c.error.empty(); });
  if (failures > 0) {
    std::fprintf(stderr, "riftguard: %td of %zu battles failed (see %s)\n", failures, cells.size(),
                 options.resultsPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace riftguard
