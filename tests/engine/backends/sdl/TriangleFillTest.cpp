/*
 * Checks FillTriangle against SDL's software renderer, which serves as the reference. Each round
 * puts the same random background on two surfaces, draws one random triangle on both and looks for
 * the first pixel that differs. The surfaces and the renderer are shared by all rounds of a test,
 * so the background and the renderer's blend mode and clip are set afresh each time.
 */
#include "engine/backends/sdl/TriangleFill.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kSize = 64;
// SDL blends a see-through triangle through a scratch surface and its own
// blitters, whose rounding differs from ours by a level or two; the pixels
// covered, and every opaque or added colour, agree exactly.
constexpr int kBlendRounding = 2;

// Compares the three colour bytes at shifts 0, 8 and 16 and ignores the top byte, which holds no
// colour in this format. The two subtractions stand in for an absolute difference: with a
// tolerance of 2, 100 and 102 pass but 100 and 103 fail.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int x = static_cast<int>((a >> shift) & 0xffu), y = static_cast<int>((b >> shift) & 0xffu);
    if (x - y > tolerance || y - x > tolerance) return false;
  }
  return true;
}

struct Case {
  FillVertex corners[3];
  FillBlend blend;
};

// The same triangle drawn by SDL's software renderer and by FillTriangle on
// two copies of one background; the pictures must agree pixel for pixel.
class TriangleFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sdl = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
    m_ours = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(m_sdl && m_ours);
    // Draws straight into m_sdl's pixels, so the surface has to outlive the renderer. TearDown
    // frees them in that order.
    m_renderer = SDL_CreateSoftwareRenderer(m_sdl);
    ASSERT_TRUE(m_renderer);
  }
  void TearDown() override {
    // gtest calls TearDown even when SetUp failed, so the renderer may still be null here.
    // SDL_FreeSurface accepts null by itself.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_sdl);
    SDL_FreeSurface(m_ours);
  }

  void Background(std::mt19937& rng) {
    std::uniform_int_distribution<std::uint32_t> any(0, 0xffffff);
    auto* a = static_cast<std::uint32_t*>(m_sdl->pixels);
    auto* b = static_cast<std::uint32_t*>(m_ours->pixels);
    // Runs through the pixels as one flat array. That holds because a row is 64 * 4 = 256 bytes
    // with no padding.
    for (int i = 0; i < kSize * kSize; ++i) a[i] = b[i] = any(rng) & 0xffffff;
  }

  // Draws the case both ways; the first differing pixel, or empty.
  std::string Compare(const Case& c, const FillClip* clip) {
    SDL_Vertex v[3];
    for (int i = 0; i < 3; ++i) {
      const FillVertex& f = c.corners[i];
      v[i] = SDL_Vertex{{f.x, f.y}, {f.color.r, f.color.g, f.color.b, f.color.a}, {0.f, 0.f}};
    }
    // Geometry without a texture is blended by the renderer's draw blend mode, so the case's blend
    // is translated to it.
    SDL_SetRenderDrawBlendMode(m_renderer, c.blend == FillBlend::Replace ? SDL_BLENDMODE_NONE
                                           : c.blend == FillBlend::Alpha  ? SDL_BLENDMODE_BLEND
                                                                          : SDL_BLENDMODE_ADD);
    SDL_Rect rect{};
    if (clip) rect = SDL_Rect{clip->x, clip->y, clip->width, clip->height};
    // Null turns clipping off again. Without it a clip from an earlier case would stay on the
    // renderer.
    SDL_RenderSetClipRect(m_renderer, clip ? &rect : nullptr);
    SDL_RenderGeometry(m_renderer, nullptr, v, 3, nullptr, 0);
    // SDL may queue draw commands, so they are forced out before the surface is read.
    SDL_RenderFlush(m_renderer);
    // The last three values are the bit shifts of red, green and blue in SDL_PIXELFORMAT_RGB888.
    const FillTarget target{static_cast<std::uint8_t*>(m_ours->pixels), m_ours->pitch, kSize, kSize, 16, 8, 0};
    FillTriangle(target, clip ? *clip : FillClip{0, 0, kSize, kSize}, c.corners[0], c.corners[1], c.corners[2],
                 c.blend);
    const auto* a = static_cast<const std::uint32_t*>(m_sdl->pixels);
    const auto* b = static_cast<const std::uint32_t*>(m_ours->pixels);
    for (int i = 0; i < kSize * kSize; ++i) {
      // Only alpha blending gets the tolerance; replacing and adding must match exactly.
      if (Near(a[i], b[i], c.blend == FillBlend::Alpha ? kBlendRounding : 0)) continue;
      char text[96];
      // Turns the flat index back into a position: 130 is x = 130 % 64 = 2 and y = 130 / 64 = 2.
      std::snprintf(text, sizeof text, "pixel %d,%d: SDL %06x, ours %06x", i % kSize, i / kSize, a[i] & 0xffffff,
                    b[i] & 0xffffff);
      return text;
    }
    return {};
  }

  SDL_Surface* m_sdl = nullptr;
  SDL_Surface* m_ours = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

// Spells out the blend and corners, so a failing case can be rebuilt without replaying the random
// sequence.
std::string Describe(const Case& c) {
  std::string out = "blend " + std::to_string(static_cast<int>(c.blend));
  for (const FillVertex& v : c.corners)
    out += " (" + std::to_string(v.x) + "," + std::to_string(v.y) + " rgba " + std::to_string(v.color.r) + "," +
           std::to_string(v.color.g) + "," + std::to_string(v.color.b) + "," + std::to_string(v.color.a) + ")";
  return out;
}

TEST_F(TriangleFillTest, MatchesSdlSoftwareRendererOnRandomTriangles) {
  // The fixed seed repeats the same cases on each run, so a failure comes back at the same n.
  std::mt19937 rng(11u);
  // Corners partly off the surface, slivers and fans' thin wedges included.
  std::uniform_real_distribution<float> place(-12.f, kSize + 12.f);
  std::uniform_real_distribution<float> nudge(-3.f, 3.f);
  std::uniform_int_distribution<int> byte(0, 255), pick(0, 5);
  for (int n = 0; n < 3000; ++n) {
    Background(rng);
    Case c{};
    const bool sliver = n % 3 == 0;
    for (int i = 0; i < 3; ++i) {
      FillVertex& v = c.corners[i];
      // In a sliver, corner 1 lies up to 24 pixels sideways but only 3 up or down from corner 0,
      // and corner 2 the other way round.
      v.x = sliver && i > 0 ? c.corners[0].x + nudge(rng) * (i == 1 ? 8.f : 1.f) : place(rng);
      v.y = sliver && i > 0 ? c.corners[0].y + nudge(rng) * (i == 2 ? 8.f : 1.f) : place(rng);
      // One corner in six is opaque and one in six fully transparent on purpose, as random bytes
      // would rarely hit these two ends.
      const int kind = pick(rng);
      const std::uint8_t alpha = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<std::uint8_t>(byte(rng));
      v.color = {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                 static_cast<std::uint8_t>(byte(rng)), alpha};
    }
    if (n % 2 == 0)
      for (int i = 1; i < 3; ++i) c.corners[i].color = c.corners[0].color;  // one colour, as most shapes
    // Seven is tested first: case 35 is additive although 5 divides it too, case 10 replaces, and
    // case 11 blends by alpha.
    c.blend = n % 7 == 0 ? FillBlend::Additive : n % 5 == 0 ? FillBlend::Replace : FillBlend::Alpha;
    // Covers x from 8 to 47 and y from 4 to 53, so it cuts on all four sides. Every fourth case
    // uses it.
    const FillClip clip{8, 4, 40, 50};
    const std::string difference = Compare(c, n % 4 == 0 ? &clip : nullptr);
    ASSERT_EQ(difference, "") << "case " << n << ": " << Describe(c);
  }
}

}  // namespace
}  // namespace engine
