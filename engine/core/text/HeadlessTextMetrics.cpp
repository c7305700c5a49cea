/*
 * Derives each measurement from the font size alone, as a fixed fraction of it.
 */
#include "engine/core/text/HeadlessTextMetrics.h"

#include "engine/core/text/CharacterClass.h"

namespace engine {

float HeadlessTextMetrics::Advance(const std::string& /*font*/, float size, char32_t codepoint) const {
  // At size 20 a space advances 6, a CJK character 20 and anything else 11.
  if (codepoint == U' ' || codepoint == U'\u00A0') return 0.3f * size;
  if (IsCjk(codepoint)) return size;
  return 0.55f * size;
}

float HeadlessTextMetrics::LineHeight(const std::string& /*font*/, float size) const { return 1.2f * size; }

float HeadlessTextMetrics::Ascent(const std::string& /*font*/, float size) const { return 0.9f * size; }

}  // namespace engine
