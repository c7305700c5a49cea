#pragma once
#include <cstdint>

namespace engine {

// A 32-bit pixel buffer without alpha (the software renderer's window
// framebuffer), rows top first; each colour channel 8 bits at its shift.
struct FillTarget {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes per row
  int width = 0;
  int height = 0;
  int redShift = 16, greenShift = 8, blueShift = 0;
};

// Pixel box a fill may touch: x, y from the top left.
struct FillClip {
  int x = 0, y = 0, width = 0, height = 0;
};

struct FillColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const FillColor&, const FillColor&) = default;
};

// A corner in window pixels (y down), as the draw list maps it.
struct FillVertex {
  float x = 0.f, y = 0.f;
  FillColor color;
};

enum class FillBlend : std::uint8_t { Replace, Alpha, Additive };

// Fills one untextured triangle the way SDL's software renderer does:
// corners truncated to whole pixels, pixel centres tested against the
// edges with the top-left rule, colours interpolated over the corners, and
// the same blend arithmetic, so the picture matches SDL's to a level of
// rounding. It works a row span at a time, with no scratch surface, which
// is what makes it cheap for the many small triangles of a battle.
// Triangles with corners that are not finite or lie absurdly far out are
// skipped.
void FillTriangle(const FillTarget& target, const FillClip& clip, const FillVertex& a, const FillVertex& b,
                  const FillVertex& c, FillBlend blend);

}  // namespace engine
