/*
 * Keeps one list of failure notes for the whole process.
 */
#include "base/ContentFailures.h"

#include <utility>

namespace riftguard {
namespace {

// Built on first use, so even a note made during static initialisation finds a list.
std::vector<std::string>& Noted() {
  static std::vector<std::string> noted;
  return noted;
}

}  // namespace

void ContentFailures::Note(std::string what) { Noted().push_back(std::move(what)); }
const std::vector<std::string>& ContentFailures::All() { return Noted(); }
void ContentFailures::Clear() { Noted().clear(); }

}  // namespace riftguard
