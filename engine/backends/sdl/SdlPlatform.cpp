/*
 * Opens an SDL window with a renderer, fonts and audio, then serves a frame loop through it. Open
 * builds everything in dependency order and gives back null with a reason if a required step
 * fails; missing sound only leads to a silent device. After that, PollEvents fills the caller's
 * event list, Present draws a frame and shows it, and EndFrame waits where nothing else sets the
 * pace. The cached window geometry links these steps: polling and window changes refresh it, and
 * event translation and ScreenSize read it. A requested screenshot is captured at each Present and
 * written at shutdown at the latest.
 */
#include "engine/backends/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL2/SDL_image.h>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/FrameDrawer.h"
#include "engine/backends/sdl/GlyphAtlas.h"
#include "engine/backends/sdl/MixerAudioDevice.h"
#include "engine/backends/sdl/ScreenCapture.h"
#include "engine/backends/sdl/SdlEventTranslator.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlTextMetrics.h"
#include "engine/backends/sdl/TextDrawer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/core/app/Log.h"
#include "engine/core/audio/NullAudioDevice.h"

namespace engine {
namespace {

// SDL counts starts per subsystem, so start-up and shutdown use this same mask to stay balanced.
constexpr Uint32 kVideoSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// Shuts down what was started, in reverse, however far start-up got.
struct SdlLibraries {
  // Each flag is raised during Open, so an early return there undoes just the steps that were
  // reached.
  bool video = false;
  bool ttf = false;
  bool image = false;
  SdlLibraries() = default;
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  ~SdlLibraries() {
    if (image) IMG_Quit();
    if (ttf) TTF_Quit();
    if (video) SDL_QuitSubSystem(kVideoSystems);
    // Full shutdown waits until no subsystem is left running, since SDL_Quit would also end those
    // started elsewhere.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also drops the hints we set
  }
};

// A null driver, as SDL_getenv gives for an unset variable, counts as an empty name and so as not
// offscreen.
bool IsOffscreenDriver(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

// Matches the release as well as the press, so that the caller can keep both from the game; the
// caller decides which one toggles.
bool IsFullscreenToggle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

// Member order matters, because destruction runs from the bottom up: the drawer goes before the
// text and textures it points to, those before the atlas and fonts, and the renderer before its
// window.
struct SdlPlatform::Video {
  SdlLibraries libraries;  // first in, last out
  WindowPtr window;
  RendererPtr renderer;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<SdlTextMetrics> metrics;
  std::unique_ptr<GlyphAtlas> atlas;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextDrawer> text;
  std::unique_ptr<FrameDrawer> drawer;
  SdlEventTranslator translator;
  WindowGeometry geometry;
  // The last frame read back by Present; stays empty unless a screenshot was requested.
  std::optional<FramePixels> capture;

  // Reads both sizes together, since the translator needs their ratio: a window of 800 points over
  // 1600 pixels puts a mouse at point 100 on pixel 200.
  void RefreshGeometry() {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window.get(), &pointsW, &pointsH);
    SDL_GetRendererOutputSize(renderer.get(), &pixelsW, &pixelsH);
    // A minimised window may report zero; keep the divisions defined.
    geometry.points = {std::max(pointsW, 1), std::max(pointsH, 1)};
    geometry.pixels = {std::max(pixelsW, 1), std::max(pixelsH, 1)};
  }
};

#ifdef __EMSCRIPTEN__
// The page sizes the game (rg_browser_resize) and scales its canvas with a
// transform, which SDL's resizable browser window would read back as the size.
constexpr Uint32 kWindowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const SdlConfig& config, std::string* error) {
  // The message takes in SDL_GetError before the caller returns, so it is read before the cleanup
  // of the half-built Video can change it. SDL_ttf and SDL_image report through the same error
  // string.
  auto fail = [error](const std::string& what) {
    if (error) *error = what + " (" + SDL_GetError() + ")";
    return nullptr;
  };
  // The program turns SIGINT/SIGTERM into its own quit path.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#if defined(__linux__) && !defined(__ANDROID__)
  // With no display at all, say so before SDL's own probes print theirs.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    if (error) *error = "no display to open a window on (SDL_VIDEODRIVER=offscreen draws without one)";
    return nullptr;
  }
#endif
  auto video = std::make_unique<Video>();
  if (SDL_InitSubSystem(kVideoSystems) != 0) return fail("cannot open a display");
  video->libraries.video = true;
  // Without a display SDL quietly falls back to drawing offscreen, which
  // would leave a player looking at nothing; only take it when asked for.
  if (IsOffscreenDriver(SDL_GetCurrentVideoDriver()) && !IsOffscreenDriver(SDL_getenv("SDL_VIDEODRIVER"))) {
    // Written by hand rather than through fail: the fallback driver started successfully, so SDL
    // has no matching error to quote.
    if (error) *error = "no display to open a window on (SDL_VIDEODRIVER=offscreen draws without one)";
    return nullptr;
  }
  if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
  video->libraries.ttf = true;
  video->libraries.image = true;  // IMG_Quit is safe after a partial start
  // IMG_Init returns the formats it could start. PNG is required; a missing JPG loader does not
  // stop start-up.
  if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) return fail("cannot start SDL_image");

  video->window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(config.width, config.minWidth), std::max(config.height, config.minHeight),
                                       kWindowFlags));
  if (!video->window) return fail("cannot open a window");
  SDL_SetWindowMinimumSize(video->window.get(), config.minWidth, config.minHeight);
  // Offscreen has nothing to accelerate, not even the window's own
  // framebuffer (SDL would load a GL driver for it); elsewhere a GPU
  // renderer is tried first.
  if (IsOffscreenDriver(SDL_GetCurrentVideoDriver())) {
    // Must come before the renderer is created, because the software renderer draws to the
    // window's framebuffer and the hint is read when that is set up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (config.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    // A failure here is not reported; the pointer stays null and the software attempt below takes
    // over.
    video->renderer.reset(SDL_CreateRenderer(video->window.get(), -1, flags));
  }
  if (!video->renderer) video->renderer.reset(SDL_CreateRenderer(video->window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!video->renderer) return fail("cannot create a renderer");

  SDL_Renderer* renderer = video->renderer.get();
  video->fonts = std::make_unique<FontLibrary>(config.language);
  video->metrics = std::make_unique<SdlTextMetrics>(*video->fonts);
  video->atlas = std::make_unique<GlyphAtlas>(renderer);
  video->textures = std::make_unique<TextureCache>(renderer);
  video->text = std::make_unique<TextDrawer>(renderer, *video->fonts, *video->atlas);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // The window is passed only for a software renderer, which is how the drawer knows it may fill
  // triangles directly in the framebuffer.
  video->drawer = std::make_unique<FrameDrawer>(
      renderer, *video->textures, *video->text,
      (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? video->window.get() : nullptr);
  // Gives ScreenSize a real answer before the first poll.
  video->RefreshGeometry();
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(config, std::move(video)));
}

SdlPlatform::SdlPlatform(const SdlConfig& config, std::unique_ptr<Video> video)
    : m_video(std::move(video)), m_frameCap(config.frameCap) {
  if (config.fixedFrameSeconds > 0.0) m_fixedClock.emplace(config.fixedFrameSeconds, m_clock.UnixSeconds());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m_video->renderer.get(), &info);
  m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software renderer claims vsync but does not wait for it.
  m_vsync = !m_software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  m_offscreen = IsOffscreenDriver(SDL_GetCurrentVideoDriver());

  std::string why;
  if (std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::Open(&why)) {
    m_audio = std::move(mixer);
    m_playsSound = true;
  } else {
    LogWarning("no sound: " + why + "; the game runs silently");
    m_audio = std::make_unique<NullAudioDevice>();
  }
  // The window was created without a fullscreen flag, so this records a true windowed rectangle to
  // return to.
  m_windowed = CurrentWindowState();
  if (config.width < config.minWidth || config.height < config.minHeight)
    LogInfo("window raised to the smallest size the HUD reads at, " + std::to_string(config.minWidth) + "x" +
            std::to_string(config.minHeight));
  LogInfo(std::string("SDL window on ") + SDL_GetCurrentVideoDriver() + ", renderer " + (info.name ? info.name : "?") +
          (m_vsync ? " with vsync" : ""));
}

SdlPlatform::~SdlPlatform() {
  if (m_screenshotPath && !m_screenshotSaved && m_video->capture) SaveScreenshot(*m_screenshotPath);
  // Closing the sound waits for the audio thread's current buffer; the
  // window goes first so quitting looks immediate.
  if (m_video && m_video->window) SDL_HideWindow(m_video->window.get());
  m_audio.reset();  // its SDL subsystem goes before the video's
}

// Ends the process without running destructors or exit handlers, so the work that cannot be
// skipped, the pending screenshot and buffered output, is done by hand first.
void SdlPlatform::EndProcess(int code) {
  if (m_screenshotPath && !m_screenshotSaved && m_video->capture) SaveScreenshot(*m_screenshotPath);
  if (m_video && m_video->window) SDL_HideWindow(m_video->window.get());
  // A null stream flushes every open output stream; _Exit need not do so.
  std::fflush(nullptr);
  std::_Exit(code);
}

void SdlPlatform::SetResources(ResourceStore* resources, const FileSystem* files) {
  m_video->textures->SetSources(resources, files);
  m_video->fonts->SetResources(resources);
}

// Only stores the path. From then on each Present replaces the capture, so a file written at
// shutdown shows the last captured frame.
void SdlPlatform::RequestScreenshot(std::string pngPath) { m_screenshotPath = std::move(pngPath); }

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  ++m_polls;
  // Events are appended, so the tap must start where this poll began: with 2 events already in the
  // list and 3 new ones, it sees indexes 2 to 4.
  const std::size_t first = out.size();
  PollSdlEvents(out);
  if (m_eventTap)
    for (std::size_t i = first; i < out.size(); ++i) m_eventTap(m_polls, out[i]);
}

void SdlPlatform::PollSdlEvents(std::vector<PlatformEvent>& out) {
  m_video->RefreshGeometry();
  m_video->translator.BeginBatch();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (IsFullscreenToggle(event)) {
      // Held keys repeat their press event; acting on the first alone stops the window from
      // flickering between modes.
      if (event.type == SDL_KEYDOWN && event.key.repeat == 0) SetFullscreen(!IsFullscreen());
      continue;
    }
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED)) {
      // Refreshed in mid-batch so that later events of the same batch are converted with the new
      // size.
      m_video->RefreshGeometry();
      // Skipped in fullscreen, where CurrentWindowState returns the record with its fullscreen
      // flag set and would store that flag back.
      if (!IsFullscreen()) m_windowed = CurrentWindowState();
    }
    m_video->translator.Translate(event, m_video->geometry, out);
  }
}

bool SdlPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  LogWarning("cannot open " + url + ": " + SDL_GetError());
  return false;
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
  if (fullscreen == IsFullscreen()) return;
  // Has to happen before the switch; afterwards the windowed rectangle can no longer be asked from
  // SDL.
  if (fullscreen) m_windowed = CurrentWindowState();
  if (SDL_SetWindowFullscreen(m_video->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning(std::string("cannot change to ") + (fullscreen ? "fullscreen: " : "a window: ") + SDL_GetError());
    return;
  }
  if (!fullscreen) {
    SDL_SetWindowSize(m_video->window.get(), m_windowed.width, m_windowed.height);
    SDL_SetWindowPosition(m_video->window.get(), m_windowed.x, m_windowed.y);
  }
  m_video->RefreshGeometry();
}

bool SdlPlatform::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers the mode SetFullscreen
  // uses.
  return (SDL_GetWindowFlags(m_video->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// While fullscreen, SDL would report the size of the screen, so the remembered windowed rectangle
// is returned with the flag set.
WindowState SdlPlatform::CurrentWindowState() const {
  if (IsFullscreen()) {
    WindowState state = m_windowed;
    state.fullscreen = true;
    return state;
  }
  WindowState state;
  SDL_GetWindowPosition(m_video->window.get(), &state.x, &state.y);
  SDL_GetWindowSize(m_video->window.get(), &state.width, &state.height);
  return state;
}

void SdlPlatform::ApplyWindowState(const WindowState& state) {
  // Fullscreen is left first so that size and position reach a normal window, and entered again
  // last so that leaving it later returns to this rectangle.
  SetFullscreen(false);
  int minW = 0, minH = 0;
  SDL_GetWindowMinimumSize(m_video->window.get(), &minW, &minH);
  SDL_SetWindowSize(m_video->window.get(), std::max(state.width, minW), std::max(state.height, minH));
  SDL_SetWindowPosition(m_video->window.get(), state.x, state.y);
  m_video->RefreshGeometry();
  // Read back rather than copied from the argument, because the size may have been raised to the
  // minimum.
  m_windowed = CurrentWindowState();
  SetFullscreen(state.fullscreen);
}

glm::vec2 SdlPlatform::ScreenSize() const { return m_video->geometry.pixels; }

void SdlPlatform::Present(const FrameDrawData& frame) {
  // Done before any drawing, while no quads of this frame point into the atlas pages.
  m_video->atlas->TrimIfFull();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(m_video->renderer.get(), &width, &height);
  m_video->drawer->Draw(frame, glm::vec2(width, height));
  // Read before presenting, as the back buffer is undefined afterwards.
  if (m_screenshotPath) m_video->capture = ReadRendererPixels(m_video->renderer.get());
  SDL_RenderPresent(m_video->renderer.get());
}

bool SdlPlatform::SaveScreenshot(const std::string& pngPath) {
  // Declared at function level because the pointer below may refer to it until the file is
  // written.
  std::optional<FramePixels> now;
  const FramePixels* pixels = m_video->capture ? &*m_video->capture : nullptr;
  if (!pixels && (now = ReadRendererPixels(m_video->renderer.get()))) pixels = &*now;
  if (!pixels) {
    LogError("no frame to write to " + pngPath + ": " + SDL_GetError());
    return false;
  }
  std::string why;
  if (!SavePng(*pixels, pngPath, &why)) {
    LogError("cannot write the screenshot " + pngPath + ": " + why);
    return false;
  }
  // Set only on success, so a failed write is tried again at shutdown if a screenshot was
  // requested.
  m_screenshotSaved = true;
  return true;
}

void SdlPlatform::EndFrame() {
  // Vsync paces itself; offscreen runs (tests, captures) go as fast as they can.
  if (m_vsync || m_offscreen || m_frameCap <= 0) return;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // The early return above guarantees a positive cap, so this cannot divide by zero. At
  // 1,000,000,000 ticks a second and a cap of 60, a period is 16,666,666 ticks.
  const Uint64 period = frequency / static_cast<Uint64>(m_frameCap);
  const Uint64 now = SDL_GetPerformanceCounter();
  // Start the schedule afresh on the first frame or after a long stall,
  // rather than racing to catch up.
  if (m_nextFrameTicks == 0 || now > m_nextFrameTicks + period) m_nextFrameTicks = now;
  // The deadline moves on from the previous one, not from now, so rounding in the wait does not
  // add up. A frame arriving 5 ms after the old deadline at 60 a second has about 11.67 ms left
  // and sleeps 11.
  m_nextFrameTicks += period;
  // A late frame goes on at once; this also keeps the unsigned subtraction below from wrapping.
  if (now >= m_nextFrameTicks) return;
  const Uint64 waitMs = (m_nextFrameTicks - now) * 1000 / frequency;
  if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
}

ITextMetrics& SdlPlatform::TextMetrics() { return *m_video->metrics; }

// Points into the stored capture, whose contents the next captured frame replaces; null when there
// is none.
const FramePixels* SdlPlatform::LastCapture() const { return m_video->capture ? &*m_video->capture : nullptr; }

FontLibrary& SdlPlatform::Fonts() { return *m_video->fonts; }

std::size_t SdlPlatform::GlyphsRasterised() const { return m_video->atlas->RasterisedCount(); }

std::unique_ptr<IPlatform> CreateSdlPlatform(const SdlConfig& config, std::string* error) {
  return SdlPlatform::Open(config, error);
}

}  // namespace engine
