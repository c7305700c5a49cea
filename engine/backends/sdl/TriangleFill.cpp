#include "engine/backends/sdl/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Corners beyond this many pixels are not a picture but a fault upstream;
// it also keeps every product below in 64 bits.
constexpr float kFarOut = 1 << 24;

// Positions carry one fractional bit, so pixel centres (x + 0.5) are whole.
struct Point {
  std::int64_t x, y;
};

std::int64_t Cross(Point a, Point b, std::int64_t cx, std::int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Pixels centred exactly on an edge belong to the triangle only on its top
// or left edges, so triangles sharing an edge never both paint it.
bool IsTopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// Where one edge bounds a row of the box: with a the edge value's step per
// pixel and e its value (bias included) at the row's first pixel, the
// pixels k with a*k + e >= 0 are k >= bound (a > 0), k <= bound (a < 0),
// all or none (a == 0). Moving down a row adds t to e; the bound follows
// exactly, carrying the remainder, without a division per row.
class EdgeBound {
 public:
  EdgeBound(std::int64_t a, std::int64_t e, std::int64_t t) : m_sign(a > 0 ? 1 : a < 0 ? -1 : 0), m_e(e), m_t(t) {
    if (m_sign == 0) return;
    m_d = a > 0 ? a : -a;
    // a > 0: bound = ceil(-e / d) = -floor(e / d), slack = d*bound + e in [0, d).
    // a < 0: bound = floor(e / d), slack = e - d*bound in [0, d).
    const std::int64_t q = FloorDiv(e, m_d);
    m_bound = m_sign > 0 ? -q : q;
    m_slack = m_sign > 0 ? m_d * m_bound + e : e - m_d * m_bound;
    const std::int64_t stepQ = FloorDiv(t, m_d);
    m_stepSlack = t - stepQ * m_d;
    m_stepBound = m_sign > 0 ? -stepQ : stepQ;
  }

  // Narrows [first, last] to this row's pixels; false when none are left.
  bool Narrow(std::int64_t& first, std::int64_t& last) const {
    if (m_sign > 0) {
      first = std::max(first, m_bound);
    } else if (m_sign < 0) {
      last = std::min(last, m_bound);
    } else if (m_e < 0) {
      return false;
    }
    return first <= last;
  }

  void NextRow() {
    if (m_sign == 0) {
      m_e += m_t;
      return;
    }
    m_bound += m_stepBound;
    m_slack += m_stepSlack;
    if (m_slack >= m_d) {
      m_slack -= m_d;
      m_bound += m_sign > 0 ? -1 : 1;
    }
  }

 private:
  int m_sign;
  std::int64_t m_e, m_t;
  std::int64_t m_d = 0, m_bound = 0, m_slack = 0, m_stepBound = 0, m_stepSlack = 0;
};

struct Rgba {
  int r, g, b, a;
};

// Writes spans of one colour; the channel layout is copied into locals so
// the pixel stores cannot be taken to change it.
class Painter {
 public:
  Painter(const FillTarget& target, FillBlend blend)
      : m_pixels(target.pixels),
        m_pitch(target.pitch),
        m_r(target.redShift),
        m_g(target.greenShift),
        m_b(target.blueShift),
        m_blend(blend) {}

  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(m_pixels + static_cast<std::ptrdiff_t>(y) * m_pitch);
  }

  void Span(std::uint32_t* row, int from, int to, Rgba c) const {  // [from, to]
    const int rs = m_r, gs = m_g, bs = m_b;
    const std::uint32_t keep = ~((0xffu << rs) | (0xffu << gs) | (0xffu << bs));
    const auto pack = [&](int r, int g, int b) {
      return (static_cast<std::uint32_t>(r) << rs) | (static_cast<std::uint32_t>(g) << gs) |
             (static_cast<std::uint32_t>(b) << bs);
    };
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xffu); };
    if (m_blend == FillBlend::Replace || (m_blend == FillBlend::Alpha && c.a == 255)) {
      const std::uint32_t value = pack(c.r, c.g, c.b);
      for (int x = from; x <= to; ++x) row[x] = (row[x] & keep) | value;
    } else if (m_blend == FillBlend::Alpha) {
      if (c.a == 0) return;
      // d + (s - d) * a / 256: SDL's blend of a see-through pixel.
      const auto over = [a = c.a](int d, int s) { return d + (((s - d) * a) >> 8); };
      for (int x = from; x <= to; ++x) {
        const std::uint32_t d = row[x];
        row[x] = (d & keep) | pack(over(channel(d, rs), c.r), over(channel(d, gs), c.g), over(channel(d, bs), c.b));
      }
    } else {
      if (c.a < 255) c = {c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, c.a};
      for (int x = from; x <= to; ++x) {
        const std::uint32_t d = row[x];
        row[x] = (d & keep) | pack(std::min(255, channel(d, rs) + c.r), std::min(255, channel(d, gs) + c.g),
                                   std::min(255, channel(d, bs) + c.b));
      }
    }
  }

 private:
  std::uint8_t* m_pixels;
  int m_pitch;
  int m_r, m_g, m_b;
  FillBlend m_blend;
};

bool Usable(const FillVertex& v) {
  return std::abs(v.x) < kFarOut && std::abs(v.y) < kFarOut;  // false for NaN too
}

Point ToPoint(const FillVertex& v) {
  // Truncated towards zero like SDL, then one fractional bit.
  return {std::int64_t{static_cast<int>(v.x)} * 2, std::int64_t{static_cast<int>(v.y)} * 2};
}

}  // namespace

void FillTriangle(const FillTarget& target, const FillClip& clip, const FillVertex& a, const FillVertex& b,
                  const FillVertex& c, FillBlend blend) {
  if (!Usable(a) || !Usable(b) || !Usable(c)) return;
  const Point d0 = ToPoint(a), d1 = ToPoint(b), d2 = ToPoint(c);
  std::int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;  // flat

  // The corners' pixel box, cut to the target and the clip.
  const std::int64_t minX = std::min({d0.x, d1.x, d2.x}) / 2, maxX = std::max({d0.x, d1.x, d2.x}) / 2;
  const std::int64_t minY = std::min({d0.y, d1.y, d2.y}) / 2, maxY = std::max({d0.y, d1.y, d2.y}) / 2;
  const std::int64_t left = std::max<std::int64_t>({minX, 0, clip.x});
  const std::int64_t top = std::max<std::int64_t>({minY, 0, clip.y});
  const std::int64_t right = std::min<std::int64_t>({maxX, target.width, std::int64_t{clip.x} + clip.width});
  const std::int64_t bottom = std::min<std::int64_t>({maxY, target.height, std::int64_t{clip.y} + clip.height});
  if (left >= right || top >= bottom) return;

  const bool clockwise = area > 0;
  area = std::abs(area);
  const std::int64_t sign = clockwise ? 1 : -1;
  // Edge values at the first pixel centre and their steps along x and y.
  const std::int64_t px = left * 2 + 1, py = top * 2 + 1;
  std::int64_t row0 = sign * Cross(d1, d2, px, py), row1 = sign * Cross(d2, d0, px, py),
               row2 = sign * Cross(d0, d1, px, py);
  const std::int64_t stepX0 = sign * (d1.y - d2.y) * 2, stepY0 = sign * (d2.x - d1.x) * 2;
  const std::int64_t stepX1 = sign * (d2.y - d0.y) * 2, stepY1 = sign * (d0.x - d2.x) * 2;
  const std::int64_t stepX2 = sign * (d0.y - d1.y) * 2, stepY2 = sign * (d1.x - d0.x) * 2;
  const std::int64_t bias0 = IsTopLeft(d1, d2, clockwise) ? 0 : -1;
  const std::int64_t bias1 = IsTopLeft(d2, d0, clockwise) ? 0 : -1;
  const std::int64_t bias2 = IsTopLeft(d0, d1, clockwise) ? 0 : -1;

  const bool uniform = a.color == b.color && b.color == c.color;
  const Rgba flat{a.color.r, a.color.g, a.color.b, a.color.a};
  if (uniform && blend != FillBlend::Replace && flat.a == 0) return;
  const Painter painter(target, blend);
  const std::int64_t lastStep = right - left - 1;

  EdgeBound edge0(stepX0, row0 + bias0, stepY0), edge1(stepX1, row1 + bias1, stepY1), edge2(stepX2, row2 + bias2, stepY2);
  for (std::int64_t y = top; y < bottom;
       ++y, row0 += stepY0, row1 += stepY1, row2 += stepY2, edge0.NextRow(), edge1.NextRow(), edge2.NextRow()) {
    std::int64_t first = 0, last = lastStep;
    if (!edge0.Narrow(first, last) || !edge1.Narrow(first, last) || !edge2.Narrow(first, last)) continue;
    std::uint32_t* row = painter.Row(static_cast<int>(y));
    const int from = static_cast<int>(left + first), to = static_cast<int>(left + last);
    if (uniform) {
      painter.Span(row, from, to, flat);
      continue;
    }
    // Colours weighted by the edge values, over the doubled area.
    for (std::int64_t k = first; k <= last; ++k) {
      const std::int64_t w0 = row0 + stepX0 * k, w1 = row1 + stepX1 * k, w2 = row2 + stepX2 * k;
      const auto mix = [&](std::uint8_t c0, std::uint8_t c1, std::uint8_t c2) {
        return static_cast<int>((w0 * c0 + w1 * c1 + w2 * c2) / area);
      };
      const Rgba color{mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                       mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)};
      const int x = static_cast<int>(left + k);
      painter.Span(row, x, x, color);
    }
  }
}

}  // namespace engine
