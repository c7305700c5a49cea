#pragma once
#include "engine/core/text/ITextMetrics.h"

namespace engine {

// Font-free metrics for tests and the headless backend: every font measures
// the same, CJK one em wide, Latin a little over half, spaces narrower.
class HeadlessTextMetrics : public ITextMetrics {
 public:
  float Advance(const std::string& font, float size, char32_t codepoint) const override;
  float LineHeight(const std::string& font, float size) const override;
  float Ascent(const std::string& font, float size) const override;
};

}  // namespace engine
