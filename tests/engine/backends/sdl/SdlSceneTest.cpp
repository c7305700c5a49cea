/*
 * Runs an Application on an offscreen SDL platform and checks the traffic both ways. Going out, a
 * scene of sprites and labels is drawn, captured and compared with positions worked out from the
 * camera and the text metrics. Coming in, SDL window events are pushed and followed until a
 * component in the world hears of them. The fixture ties the two objects together, since the
 * application is built on the platform and the platform then reads the application's resources.
 * The last test stands apart and checks the error text when no platform can be opened.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/core/app/Application.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/SpriteRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/resources/ImageHeader.h"
#include "engine/core/text/ITextMetrics.h"
#include "engine/core/text/Utf8.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

using testing::Near;
using testing::PixelAt;

// Serves as the camera's background and as the reference the ink counts and empty-space probes
// compare against.
const Color kSky{0.08f, 0.1f, 0.16f, 1};
const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kGreen{0.1f, 0.8f, 0.2f, 1};

struct Label {
  const char* language;
  const char* text;
  float y;  // world units; the labels start at x = -6
};

// Each y is the label's baseline. Neighbours are 1.2 units apart, 86 pixels or twice the text
// size, which leaves room between the measuring boxes.
const Label kLabels[] = {
    {"cn", "你好，守护者", 0.5f},
    {"en", "Hello, guardian", -0.7f},
    {"tc", "你好，守護者", -1.9f},
    {"jp", "こんにちは、守護者", -3.1f},
};
constexpr float kLabelX = -6.f;
constexpr float kLabelSize = 0.6f;  // world units: 43 pixels with the camera below
// The camera size is half the visible height, so 720 / (2 * 5) = 72.
constexpr float kPixelsPerUnit = 72.f;  // 720 pixels over a camera size of 5

// Remembers the world's broadcasts in a log the test owns.
class LifecycleRecorder : public Component {
 public:
  // Must be set before the first broadcast, because the callbacks write through it unchecked. The
  // log has to outlive the frames that are run.
  std::vector<std::string>* log = nullptr;

 protected:
  void OnFocusChanged(bool hasFocus) override { log->push_back(hasFocus ? "focus" : "blur"); }
  void OnPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { log->push_back("quit"); }
};

class SdlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = testing::OpenOffscreenPlatform();
    ASSERT_NE(platform, nullptr);
    ApplicationConfig config;
    config.dataDirectory = (folder.Path() / "data").string();
    config.assetRoot = (folder.Path() / "assets").string();
    app = std::make_unique<Application>(*platform, config);
    // Comes last because both objects belong to the application, which itself needs the platform
    // to be built.
    platform->SetResources(&app->Resources(), &app->Files());
  }

  void BuildScene() {
    World& world = app->GetWorld();
    GameObject& cameraObject = world.CreateGameObject("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = kSky;

    AddSprite("Solid", {-4, 2}, "", kRed);
    // Opaque white, four bytes of 255 for each pixel, so tinting leaves exactly the sprite's own
    // colour. Registering it in memory spares the test an image file.
    app->Resources().RegisterGeneratedImage("Texture/Test/White", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
    AddSprite("Textured", {4, 2}, "Texture/Test/White", kGreen);

    for (const Label& label : kLabels) {
      GameObject& object = world.CreateGameObject(std::string("Label ") + label.language);
      object.GetTransform().SetPosition({kLabelX, label.y, 0});
      TextMesh& text = object.AddComponent<TextMesh>();
      text.text = label.text;
      // The drawing test measures with this same font and size. If they drift apart, its boxes no
      // longer fit the drawn text.
      text.font = "Fonts/TaoBaoMaiCaiTi-Regular";
      text.size = kLabelSize;
      text.align = TextAlign::Left;
    }
  }

  void AddSprite(const std::string& name, glm::vec2 at, const std::string& texture, Color color) {
    GameObject& object = app->GetWorld().CreateGameObject(name);
    object.GetTransform().SetPosition({at, 0});
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite.texture = texture;
    // 1.5 units are 108 pixels, so a sprite reaches 54 pixels from its centre. The sky probe 60
    // pixels left of the red one lies just outside it.
    sprite.size = {1.5f, 1.5f};
    sprite.color = color;
  }

  // Declared in this order so the application goes before the platform.
  testing::TempFolder folder{"scene"};
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<Application> app;
};

TEST_F(SdlSceneTest, DrawsShapesAndTextInEveryLanguage) {
  const std::string screenshot = (folder.Path() / "scene.png").string();
  platform->RequestScreenshot(screenshot);
  BuildScene();
  app->RunFrame();
  // The first frame has rasterised the glyphs the labels need. Nothing in the scene changes after
  // it, so two more frames must leave the count alone.
  const std::size_t glyphs = platform->GlyphsRasterised();
  app->RunFrame();
  app->RunFrame();
  EXPECT_EQ(platform->GlyphsRasterised(), glyphs) << "text is rasterised again every frame";

  const FramePixels* pixels = platform->LastCapture();
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(glm::vec2(pixels->width, pixels->height), platform->ScreenSize());

  std::set<std::uint32_t> colours;
  // Looks at one pixel in 97, about 9500 in all. 1280 is not a multiple of 97, so the samples
  // drift across the columns from row to row instead of hitting the same ones.
  for (std::size_t i = 0; i < pixels->rgba.size(); i += 4 * 97)
    colours.insert(static_cast<std::uint32_t>(pixels->rgba[i] << 16 | pixels->rgba[i + 1] << 8 | pixels->rgba[i + 2]));
  // Sky, red and green make three, so a fourth colour has to come from the text or from softened
  // edges.
  EXPECT_GT(colours.size(), 3u) << "the picture is (nearly) one colour";

  // World (x, y) lands at (640 + 72x, 360 - 72y).
  EXPECT_TRUE(Near(PixelAt(*pixels, 640 - 288, 360 - 144), kRed));
  EXPECT_TRUE(Near(PixelAt(*pixels, 640 + 288, 360 - 144), kGreen));  // white image tinted green
  EXPECT_TRUE(Near(PixelAt(*pixels, 640 - 288 - 60, 360 - 144), kSky));
  // About (7.8, -4.4) in world units, to the right of the sprites and below the last label.
  EXPECT_TRUE(Near(PixelAt(*pixels, 1200, 680), kSky));

  ITextMetrics& metrics = platform->TextMetrics();
  const std::string font = "Fonts/TaoBaoMaiCaiTi-Regular";
  const FontChain& chain = platform->Fonts().ChainFor(font);
  // Predicts each label's box from the metrics alone, then looks for ink there. The metrics are in
  // world units, hence the factor kPixelsPerUnit.
  for (const Label& label : kLabels) {
    SCOPED_TRACE(label.language);
    float width = 0;
    for (char32_t c : DecodeUtf8(label.text)) {
      EXPECT_TRUE(chain.Covers(c)) << "U+" << std::hex << static_cast<std::uint32_t>(c) << " would be a box";
      width += metrics.Advance(font, kLabelSize, c);
    }
    // For the first label x0 is 640 - 6 * 72 = 208 and the baseline 360 - 0.5 * 72 = 324.
    const int x0 = static_cast<int>(640 + kLabelX * kPixelsPerUnit);
    const int baseline = static_cast<int>(360 - label.y * kPixelsPerUnit);
    const int top = baseline - static_cast<int>(metrics.Ascent(font, kLabelSize) * kPixelsPerUnit);
    const int boxWidth = static_cast<int>(width * kPixelsPerUnit);
    // The extra 10 pixels take in strokes that hang below the baseline, such as commas.
    const int boxHeight = baseline - top + 10;
    const int ink = testing::InkPixels(*pixels, x0, top, boxWidth, boxHeight, kSky);
    EXPECT_GT(ink, boxWidth * boxHeight / 20) << "too little ink in the label's box";
    // Nothing spills far to the right of the measured width.
    EXPECT_EQ(testing::InkPixels(*pixels, x0 + boxWidth + 4, top, 60, boxHeight, kSky), 0);
  }

  ASSERT_TRUE(platform->SaveScreenshot(screenshot));
  std::ifstream file(screenshot, std::ios::binary);
  // Reads the file back from disk, so the size check covers the written PNG and not the capture in
  // memory.
  const std::string png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::optional<ImageSize> size = ReadImageSize(png);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(glm::vec2(size->width, size->height), platform->ScreenSize());
}

TEST_F(SdlSceneTest, WindowEventsReachTheWorldAndQuitEndsTheRun) {
  std::vector<std::string> log;
  app->GetWorld().CreateGameObject("Recorder").AddComponent<LifecycleRecorder>().log = &log;
  // Gives the recorder one quiet frame in the world, the first of the three counted at the end.
  app->RunFrame();

  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  // The same event can be changed and pushed again because SDL copied it. The log must keep the
  // push order, blur before pause.
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&event);
  app->RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(app->Run(100), 0);
  EXPECT_TRUE(app->QuitRequested());
  EXPECT_EQ(log.back(), "quit");
  // Two RunFrame calls and a single frame inside Run make 3. A run that ignored the quit would go
  // on past that.
  EXPECT_EQ(app->GetWorld().GetTime().FrameCount(), 3u) << "the run should stop on the frame the quit arrived";
}

TEST(SdlPlatformOpenTest, WithoutADisplayTheFactorySaysWhyInOneLine) {
  testing::UseOffscreenDrivers();
  // Replaces only the video driver, with a name SDL does not know, so starting video fails.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  const std::unique_ptr<IPlatform> platform = CreateSdlPlatform({}, &error);
  // The environment belongs to the whole process, so the driver is put back before the checks for
  // the sake of tests that run later.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(platform, nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine
