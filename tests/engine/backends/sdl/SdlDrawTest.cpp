/*
 * Presents small hand-built frames on an offscreen platform and reads the captured pixels back.
 * Each test fills a FrameDrawData with quads or text, passes it to Show, and then probes single
 * pixels or the box around everything drawn. Frames are described in canvas or world units with y
 * up, while probes are in pixels from the top left, so expected values are doubled and flipped by
 * hand. Plain drawing rules sit in one table of cases. Textures have a fixture that adds an asset
 * folder and resources, and text is compared with the platform's own metrics.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/resources/ResourceStore.h"
#include "engine/core/text/ITextMetrics.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

using testing::InkBox;
using testing::Near;
using testing::PixelAt;

// The window is 1280x720 and the canvas half that, so canvas units are two
// pixels; the default camera (size 5, at the origin) makes a world unit 72.
constexpr glm::vec2 kCanvas{640.f, 360.f};
// The background is a dark grey, so it differs clearly from the pure colours and also from an
// undrawn black frame.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBackground{0.1f, 0.1f, 0.1f, 1};

// Corners run from bottom left round to top left, and two triangles share the diagonal from 0 to
// 2. The texture's v is 1 at the bottom because image rows count downwards while the canvas counts
// upwards.
DrawCommand Quad(Rect r, Color color, int order = 0) {
  DrawCommand c;
  c.vertices = {{{r.x, r.y}, {0, 1}, color},
                {{r.XMax(), r.y}, {1, 1}, color},
                {{r.XMax(), r.YMax()}, {1, 0}, color},
                {{r.x, r.YMax()}, {0, 0}, color}};
  c.indices = {0, 1, 2, 0, 2, 3};
  c.order = order;
  return c;
}

FrameDrawData Frame(Color clear = kBackground) {
  FrameDrawData frame;
  frame.clearColor = clear;
  frame.canvasSize = kCanvas;
  return frame;
}

class SdlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = testing::OpenOffscreenPlatform();
    ASSERT_NE(platform, nullptr);
    platform->RequestScreenshot((folder.Path() / "last.png").string());
  }

  // The result refers to pixels held by the platform, so take what is needed from it before the
  // next Show. The tests that show two frames reduce each to an ink box first.
  const FramePixels& Show(const FrameDrawData& frame) {
    platform->Present(frame);
    return *platform->LastCapture();
  }

  // Declared before the platform so that it is destroyed after it: the folder still exists while
  // the platform shuts down.
  testing::TempFolder folder{"draw"};
  std::unique_ptr<SdlPlatform> platform;
};

// --- Geometry, order, blending, clipping ---------------------------------

struct Probe {
  int x, y;  // pixels from the top left
  Color expected;
};

// The frame is stored as a function, so it is built when its test runs and not while the table is
// set up.
struct DrawCase {
  const char* name;
  std::function<FrameDrawData()> build;
  std::vector<Probe> probes;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c) { return out << c.name; }

// SdlDrawTest already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class SdlDrawCaseTest : public SdlDrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SdlDrawCaseTest, PixelsShowTheFrame) {
  const FramePixels& pixels = Show(GetParam().build());
  // The probe coordinates below hold only for this size, so a different one ends the test.
  ASSERT_EQ(pixels.width, 1280);
  ASSERT_EQ(pixels.height, 720);
  for (const Probe& probe : GetParam().probes) {
    const testing::Rgb got = PixelAt(pixels, probe.x, probe.y);
    EXPECT_TRUE(Near(got, probe.expected)) << "at " << probe.x << "," << probe.y << " got " << got.r << " " << got.g
                                           << " " << got.b;
  }
}

// The table copies the colour constants during static initialisation, so they have to stay above
// it in the same file.
const DrawCase kDrawCases[] = {
    {"clearColour", [] { return Frame({0.2f, 0.4f, 0.6f, 1}); }, {{640, 360, {0.2f, 0.4f, 0.6f, 1}}}},
    {"screenQuadScalesFromCanvas",
     [] {
       FrameDrawData f = Frame();
       f.screen.Add(Quad({100, 100, 50, 50}, kRed));  // pixels 200..300, from the top 420..520
       return f;
     },
     {{250, 470, kRed}, {205, 515, kRed}, {195, 470, kBackground}, {250, 415, kBackground}}},
    {"worldQuadThroughCamera",
     [] {
       FrameDrawData f = Frame();
       f.camera.center = {2, 1};
       // Covers pixels 640 to 712 across and 288 to 360 down. The first probe is its middle, and
       // the others lie just left of, below and right of it.
       f.world.Add(Quad({2, 1, 1, 1}, kRed));  // right of and above the middle, one unit = 72 px
       return f;
     },
     {{676, 324, kRed}, {636, 324, kBackground}, {676, 364, kBackground}, {716, 324, kBackground}}},
    {"cameraTurnTurnsTheWorldBack",
     [] {
       FrameDrawData f = Frame();
       f.camera.rotationDegrees = 90;
       // The quad's middle is 2 units, or 144 pixels, from the centre. Unturned it would show at
       // (784, 360), which must stay empty; turned it shows at (640, 504).
       f.world.Add(Quad({1.5f, -0.5f, 1, 1}, kRed));  // world +x shows below the middle
       return f;
     },
     {{640, 504, kRed}, {784, 360, kBackground}}},
    {"orderBeatsSubmission",
     [] {
       FrameDrawData f = Frame();
       // Blue is submitted first but has the higher order, so it is drawn later and ends on top.
       f.screen.Add(Quad({0, 0, 100, 100}, kBlue, 1));
       f.screen.Add(Quad({0, 0, 100, 100}, kRed, 0));
       return f;
     },
     {{100, 620, kBlue}}},
    {"tiesKeepSubmissionOrder",
     [] {
       FrameDrawData f = Frame();
       // Both orders are 0, so sorting has to be stable for the later red quad to end on top.
       f.screen.Add(Quad({0, 0, 100, 100}, kBlue));
       f.screen.Add(Quad({0, 0, 100, 100}, kRed));
       return f;
     },
     {{100, 620, kRed}}},
    {"screenListCoversTheWorld",
     [] {
       FrameDrawData f = Frame();
       f.world.Add(Quad({-1, -1, 2, 2}, kRed, 100));
       // The orders are chosen to mislead: 100 in the world against -100 on the screen. Order
       // counts only within one list, and the screen list is drawn after the world.
       f.screen.Add(Quad({300, 160, 40, 40}, kBlue, -100));
       return f;
     },
     {{640, 360, kBlue}}},
    {"clipRectCutsTheQuad",
     [] {
       FrameDrawData f = Frame();
       DrawCommand all = Quad({0, 0, 640, 360}, kGreen);
       all.clip = true;
       // Canvas x 320 is pixel 640, so the two probes sit on either side of that edge.
       all.clipRect = {0, 0, 320, 360};  // the left half
       f.screen.Add(all);
       return f;
     },
     {{300, 360, kGreen}, {660, 360, kBackground}}},
    {"emptyClipDrawsNothing",
     [] {
       FrameDrawData f = Frame();
       DrawCommand all = Quad({0, 0, 640, 360}, kGreen);
       all.clip = true;
       // A clip of zero width must hide everything and not be taken for no clip at all. The first
       // probe, pixel (20, 680), is canvas (10, 20), right on the edge of the empty clip.
       all.clipRect = {10, 10, 0, 100};
       f.screen.Add(all);
       return f;
     },
     {{20, 680, kBackground}, {640, 360, kBackground}}},
    {"additiveAddsUp",
     [] {
       // Black adds nothing, so the sum is just 0.5 + 0.25 = 0.75. With ordinary blending the
       // second, opaque quad would leave 0.25.
       FrameDrawData f = Frame(Color::Black());
       DrawCommand a = Quad({0, 0, 100, 100}, {0.5f, 0, 0, 1});
       DrawCommand b = Quad({0, 0, 100, 100}, {0.25f, 0, 0, 1});
       a.blend = b.blend = BlendMode::Additive;
       f.screen.Add(a);
       f.screen.Add(b);
       return f;
     },
     {{100, 620, {0.75f, 0, 0, 1}}}},
    {"alphaBlends",
     [] {
       FrameDrawData f = Frame(Color::White());
       // Half of black over half of white gives 0.5 in each channel.
       f.screen.Add(Quad({0, 0, 100, 100}, {0, 0, 0, 0.5f}));
       return f;
     },
     {{100, 620, {0.5f, 0.5f, 0.5f, 1}}}},
    {"overlayTintsTheFieldButNotTheScreenList",
     [] {
       FrameDrawData f = Frame(Color::White());
       f.screen.Add(Quad({0, 0, 100, 100}, kRed));
       // Half-transparent black takes the white field down to 0.5, while the red quad keeps its
       // full value because the screen list comes after the overlay.
       f.overlay = {0, 0, 0, 0.5f};
       return f;
     },
     {{640, 360, {0.5f, 0.5f, 0.5f, 1}}, {100, 620, {1, 0, 0, 1}}}},
    {"indicesPastTheVerticesAreSkipped",
     [] {
       FrameDrawData f = Frame();
       DrawCommand broken = Quad({0, 0, 640, 360}, kRed);
       // A quad has vertices 0 to 3, so 9 points past them. The whole command is dropped: the
       // first six indices alone would have covered the probed centre.
       broken.indices.push_back(9);
       f.screen.Add(broken);
       return f;
     },
     {{640, 360, kBackground}}},
};

// The case names become part of the test names, so each must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Frames, SdlDrawCaseTest, ::testing::ValuesIn(kDrawCases),
                         [](const ::testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

// --- Textures -------------------------------------------------------------

class SdlTextureTest : public SdlDrawTest {
 protected:
  void SetUp() override {
    SdlDrawTest::SetUp();
    // A failed assertion in the base SetUp returns only from that function, so without this check
    // the code below would go on with a null platform.
    if (HasFatalFailure()) return;
    files.SetAssetRoot(assets.Path());
    // 64x32: red on the left half, blue on the right. (SDL's software
    // triangles can sample up to a texel off, so the image is not tiny.)
    std::vector<std::uint8_t> pair;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x) pair.insert(pair.end(), {x < 32 ? std::uint8_t{255} : std::uint8_t{0}, 0,
                                                             x < 32 ? std::uint8_t{0} : std::uint8_t{255}, 255});
    resources.RegisterGeneratedImage("Texture/Pair", 64, 32, std::move(pair));
    // A file on disk, written with the same PNG writer the screenshots use.
    std::filesystem::create_directories(assets.Path() / "Texture");
    // Four by four pixels of four bytes each make the 64 bytes.
    FramePixels dot{4, 4, std::vector<std::uint8_t>(64, 0)};
    // Sets green and alpha in each pixel; red and blue stay 0.
    for (std::size_t i = 0; i < dot.rgba.size(); i += 4) dot.rgba[i + 1] = dot.rgba[i + 3] = 255;  // green
    ASSERT_TRUE(SavePng(dot, (assets.Path() / "Texture/Dot.png").string(), nullptr));
    platform->SetResources(&resources, &files);
  }

  DrawCommand Textured(const std::string& texture, Color color = Color::White()) {
    DrawCommand c = Quad({0, 0, 200, 100}, color);  // pixels 0..400 wide, 520..720 from the top
    c.texture = texture;
    return c;
  }

  testing::TempFolder assets{"assets"};
  // Has to be declared before the resource store, which is constructed from it.
  FileSystem files;
  ResourceStore resources{files};
};

TEST_F(SdlTextureTest, GeneratedImageIsStretchedOverTheQuad) {
  FrameDrawData f = Frame();
  f.screen.Add(Textured("Texture/Pair"));
  const FramePixels& pixels = Show(f);
  // The image's seam falls at pixel 200, so 100 and 300 are each in the middle of one colour.
  EXPECT_TRUE(Near(PixelAt(pixels, 100, 620), kRed));
  EXPECT_TRUE(Near(PixelAt(pixels, 300, 620), kBlue));
}

TEST_F(SdlTextureTest, SubImageRectPicksPartOfTheImage) {
  FrameDrawData f = Frame();
  DrawCommand right = Textured("Texture/Pair");
  right.subImage = true;
  // Given in image pixels. The blue half is stretched over the whole quad, so both ends are
  // probed: red would show at the left if the rectangle were ignored.
  right.subImageRect = {32, 0, 32, 32};  // the blue half only
  f.screen.Add(right);
  const FramePixels& pixels = Show(f);
  EXPECT_TRUE(Near(PixelAt(pixels, 20, 620), kBlue));
  EXPECT_TRUE(Near(PixelAt(pixels, 380, 620), kBlue));
}

TEST_F(SdlTextureTest, ImageFileUnderTheAssetRootIsDecoded) {
  FrameDrawData f = Frame();
  // The texture name has no extension, though the file on disk is Dot.png.
  f.screen.Add(Textured("Texture/Dot"));
  EXPECT_TRUE(Near(PixelAt(Show(f), 200, 620), kGreen));
}

TEST_F(SdlTextureTest, VertexColourTintsTheTexture) {
  FrameDrawData f = Frame();
  f.screen.Add(Textured("Texture/Dot", {1, 1, 1, 0.5f}));
  // Half of green over half of the 0.1 background: 0.5 + 0.05 = 0.55 for green and 0.05 for the
  // other two.
  EXPECT_TRUE(Near(PixelAt(Show(f), 200, 620), {0.05f, 0.55f, 0.05f, 1}));
}

TEST_F(SdlTextureTest, MissingTextureDrawsItsColour) {
  FrameDrawData f = Frame();
  // An unknown name must not lose the quad: it is filled with the vertex colour, here yellow.
  f.screen.Add(Textured("Texture/Nowhere", {1, 1, 0, 1}));
  EXPECT_TRUE(Near(PixelAt(Show(f), 200, 620), {1, 1, 0, 1}));
}

// --- Text -----------------------------------------------------------------

TextCommand Label(std::string text, glm::vec2 position, TextAlign align = TextAlign::Left) {
  TextCommand t;
  t.text = std::move(text);
  t.font = "Fonts/English";
  t.size = 24;  // 48 pixels
  t.color = Color::White();
  t.position = position;
  t.align = align;
  return t;
}

// Adds up the advances one byte at a time, so it suits ASCII text only. The result is in the units
// of the given size, and callers double it to get pixels.
float MeasuredWidth(ITextMetrics& metrics, const std::string& text, float size) {
  float width = 0;
  // The cast keeps a byte above 127 from turning negative and then into a huge character code.
  for (char c : text) width += metrics.Advance("Fonts/English", size, static_cast<unsigned char>(c));
  return width;
}

TEST_F(SdlDrawTest, TextSitsOnItsBaselineWithinItsMeasuredWidth) {
  FrameDrawData f = Frame();
  f.screen.AddText(Label("Hello", {100, 200}));  // pen at pixel 200, baseline 720 - 400 = 320
  const std::optional<testing::PixelBox> ink = InkBox(Show(f), kBackground);
  ASSERT_TRUE(ink.has_value());
  ITextMetrics& metrics = platform->TextMetrics();
  const float width = MeasuredWidth(metrics, "Hello", 24) * 2;
  const float ascent = metrics.Ascent("Fonts/English", 24) * 2;
  EXPECT_GE(ink->x0, 198);
  EXPECT_LE(ink->x0, 210);
  EXPECT_LE(ink->x1, 200 + width + 2);
  EXPECT_GE(ink->x1, 200 + width - 12);  // the last glyph's right bearing
  EXPECT_LE(ink->y1, 321);               // no descenders in "Hello"
  EXPECT_GE(ink->y0, 320 - ascent);
  // 0.6 * 48 is 28.8 pixels, so the top of the ink must be at row 291 or higher up.
  EXPECT_LE(ink->y0, 320 - 0.6f * 48);   // capitals reach well up
}

TEST_F(SdlDrawTest, AlignmentPlacesLinesAroundThePosition) {
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    FrameDrawData f = Frame();
    f.screen.AddText(Label("Hello", {320, 200}, align));  // pixel x 640
    const std::optional<testing::PixelBox> ink = InkBox(Show(f), kBackground);
    ASSERT_TRUE(ink.has_value());
    // Picks the part of the ink that each alignment pins to the position: the left edge, the
    // middle or the right edge. The 8 pixels allowed below leave room for the blank margins of the
    // glyphs.
    const int edge = align == TextAlign::Left ? ink->x0 : align == TextAlign::Center ? ink->CenterX() : ink->x1;
    EXPECT_NEAR(edge, 640, 8) << static_cast<int>(align);
  }
}

TEST_F(SdlDrawTest, NewLinesStepDownByTheLineHeight) {
  FrameDrawData one = Frame(), two = Frame();
  one.screen.AddText(Label("H", {100, 200}));
  two.screen.AddText(Label("H\nH", {100, 200}));
  const std::optional<testing::PixelBox> first = InkBox(Show(one), kBackground);
  const std::optional<testing::PixelBox> both = InkBox(Show(two), kBackground);
  ASSERT_TRUE(first && both);
  const float lineHeight = platform->TextMetrics().LineHeight("Fonts/English", 24) * 2;
  // The second H moves the bottom of the ink down by one line height. The top stays put, so the
  // position is the baseline of the first line and later lines hang below it.
  EXPECT_NEAR(both->y1 - first->y1, lineHeight, 2);
  EXPECT_EQ(both->y0, first->y0);
}

TEST_F(SdlDrawTest, ClipRectCutsText) {
  FrameDrawData f = Frame();
  TextCommand text = Label("HHHHHHHH", {100, 200});
  text.clip = true;
  text.clipRect = {0, 0, 150, 360};  // ends at pixel 300
  f.screen.AddText(text);
  const std::optional<testing::PixelBox> ink = InkBox(Show(f), kBackground);
  ASSERT_TRUE(ink.has_value());
  // The clip's right edge is exclusive: canvas 150 is pixel 300, so 299 is the last column that
  // may hold ink.
  EXPECT_LT(ink->x1, 300);
}

TEST_F(SdlDrawTest, GlyphsAreRasterisedOncePerSize) {
  FrameDrawData f = Frame();
  f.screen.AddText(Label("Hello", {100, 200}));
  Show(f);
  const std::size_t once = platform->GlyphsRasterised();
  // The second l reuses the glyph of the first.
  EXPECT_EQ(once, 4u);  // H, e, l, o
  Show(f);
  Show(f);
  EXPECT_EQ(platform->GlyphsRasterised(), once);
  // A second label at another position must add no glyphs, so where text stands plays no part in
  // the reuse.
  f.screen.AddText(Label("Hello", {100, 100}));  // the same size again
  Show(f);
  EXPECT_EQ(platform->GlyphsRasterised(), once);
}

}  // namespace
}  // namespace engine
