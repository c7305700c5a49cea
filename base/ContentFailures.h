#pragma once
#include <string>
#include <vector>

namespace riftguard {

// Content a run needed and could not use: a table or asset that would not
// load, a battle that could not be fought. The log has said what; the run
// then ends with a failure code instead of passing for a good one.
class ContentFailures {
 public:
  static void Note(std::string what);
  static const std::vector<std::string>& All();
  static void Clear();
};

}  // namespace riftguard
