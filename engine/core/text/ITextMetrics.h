#pragma once
#include <string>

namespace engine {

// Font measurements the layout needs, in draw-list units for a font size.
// The SDL backend answers from real fonts; HeadlessTextMetrics approximates.
class ITextMetrics {
 public:
  virtual ~ITextMetrics() = default;

  virtual float Advance(const std::string& font, float size, char32_t codepoint) const = 0;
  // Distance between the baselines of two lines at line spacing 1.
  virtual float LineHeight(const std::string& font, float size) const = 0;
  // Distance from the top of a line down to its baseline.
  virtual float Ascent(const std::string& font, float size) const = 0;
  // Added to the advance of `a` when `b` follows it on the same line.
  virtual float Kerning(const std::string& /*font*/, float /*size*/, char32_t /*a*/, char32_t /*b*/) const {
    return 0.f;
  }
};

}  // namespace engine
