/*
 * Checks how the platform manages its window: the minimum size, the fullscreen keys and the
 * restoring of a saved state. The tests act through pushed key events or ApplyWindowState and read
 * the result from CurrentWindowState. That state carries the windowed size even in fullscreen,
 * which is what lets a saved state bring the old window back.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

// One call is a full key press handled in one poll. It returns what was left for the game, which
// is nothing when the window kept the key for itself.
std::vector<PlatformEvent> PressKey(SdlPlatform& platform, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  for (Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_KEYUP}}) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  std::vector<PlatformEvent> out;
  platform.PollEvents(out);
  return out;
}

// Only the width is below its minimum, so 600 is raised while the height of 820 stays as asked.
TEST(SdlWindowTest, ASmallerWindowIsRaisedToTheMinimumSize) {
  SdlConfig config;
  config.width = 600;
  config.height = 820;
  auto platform = testing::OpenOffscreenPlatform(config);
  ASSERT_NE(platform, nullptr);
  const WindowState state = platform->CurrentWindowState();
  EXPECT_EQ(state.width, config.minWidth);
  EXPECT_EQ(state.height, 820);
}

struct ToggleCase {
  const char* name;
  SDL_Keycode key;
  Uint16 mod;
  // False marks the counter-example: Enter without Alt must reach the game and leave the window
  // alone.
  bool toggles;
};

class FullscreenKeys : public ::testing::TestWithParam<ToggleCase> {};

// Presses the key twice, into fullscreen and back. After the second press the whole state must
// equal the first one, not just its size.
TEST_P(FullscreenKeys, ToggleFullscreenAndKeepTheWindowedSize) {
  const ToggleCase& c = GetParam();
  auto platform = testing::OpenOffscreenPlatform();
  ASSERT_NE(platform, nullptr);
  const WindowState windowed = platform->CurrentWindowState();
  const std::vector<PlatformEvent> first = PressKey(*platform, c.key, c.mod);
  EXPECT_EQ(platform->IsFullscreen(), c.toggles);
  if (!c.toggles) {
    EXPECT_FALSE(first.empty()) << "an ordinary key reaches the game";
    return;
  }
  EXPECT_TRUE(first.empty()) << "the toggle keys stay with the window";
  const WindowState full = platform->CurrentWindowState();
  EXPECT_TRUE(full.fullscreen);
  EXPECT_EQ(full.width, windowed.width) << "the windowed size is what is kept";
  PressKey(*platform, c.key, c.mod);
  EXPECT_FALSE(platform->IsFullscreen());
  EXPECT_EQ(platform->CurrentWindowState(), windowed);
}

INSTANTIATE_TEST_SUITE_P(Keys, FullscreenKeys,
                         ::testing::Values(ToggleCase{"F11", SDLK_F11, KMOD_NONE, true},
                                           ToggleCase{"AltEnter", SDLK_RETURN, KMOD_LALT, true},
                                           ToggleCase{"PlainEnter", SDLK_RETURN, KMOD_NONE, false}),
                         [](const ::testing::TestParamInfo<ToggleCase>& c) { return std::string(c.param.name); });

TEST(SdlWindowTest, ASavedStateIsPutBackWithItsSizeRaisedToTheMinimum) {
  auto platform = testing::OpenOffscreenPlatform();
  ASSERT_NE(platform, nullptr);
  platform->ApplyWindowState({40, 50, 1500, 800, false});
  EXPECT_EQ(platform->CurrentWindowState().width, 1500);
  EXPECT_EQ(platform->CurrentWindowState().height, 800);
  EXPECT_EQ(platform->ScreenSize(), glm::vec2(1500.f, 800.f));
  // Too small and fullscreen at once: 300 by 200 is raised to the minimum although the window is
  // fullscreen, so the size to return to is valid as well.
  platform->ApplyWindowState({0, 0, 300, 200, true});
  EXPECT_TRUE(platform->IsFullscreen());
  const WindowState state = platform->CurrentWindowState();
  EXPECT_EQ(state.width, SdlConfig{}.minWidth);
  EXPECT_EQ(state.height, SdlConfig{}.minHeight);
}

}  // namespace
}  // namespace engine
