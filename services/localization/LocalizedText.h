#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace riftguard {

// A text of the text table that remembers its id. It reads and passes as a
// plain string, and label builders that take it keep the label in the
// current language from then on.
struct LocalizedText : std::string {
  LocalizedText(std::int32_t textId, std::string text) : std::string(std::move(text)), id(textId) {}
  std::int32_t id = 0;
};

}  // namespace riftguard
