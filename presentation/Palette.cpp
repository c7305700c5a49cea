/*
 * Supplies a colour pair for each skill series, with series 0 and unknown numbers sharing the
 * physics pair, and does per-channel arithmetic on colours.
 */
#include "presentation/Palette.h"

#include <algorithm>

namespace riftguard::palette {

Tint SeriesTint(std::int32_t property) {
  switch (property) {
    case 1: return {{0.7f, 0.92f, 1.f, 1.f}, {0.35f, 0.5f, 1.f, 1.f}};     // lightning: white-cyan on blue-violet
    case 2: return {{0.78f, 1.f, 0.45f, 1.f}, {0.2f, 0.72f, 0.3f, 1.f}};   // plant: lime on leaf green
    default: return {{1.f, 0.93f, 0.62f, 1.f}, {1.f, 0.58f, 0.18f, 1.f}};  // physics: pale gold on orange
  }
}

// Alpha is blended too, and t is not clamped: 0.25 goes a quarter of the way to b, 1.5 overshoots
// it.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

engine::Color Shade(engine::Color c, float factor) {
  return {std::min(1.f, c.r * factor), std::min(1.f, c.g * factor), std::min(1.f, c.b * factor), c.a};
}

}  // namespace riftguard::palette
