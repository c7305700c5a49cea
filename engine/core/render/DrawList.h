#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  friend bool operator==(const Color&, const Color&) = default;
  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Clear() { return {0, 0, 0, 0}; }
};

inline Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // x, y: bottom-left corner
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// One vertex of a textured triangle list. Positions are in the draw list's
// space: world units for the world list, canvas units (origin bottom left,
// y up) for the screen list.
struct DrawVertex {
  glm::vec2 position;
  glm::vec2 uv;  // normalised texture coordinates, (0,0) top left of the image
  Color color;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

// A batch of triangles sharing one texture. An empty texture path draws
// untextured (solid colour) triangles.
struct DrawCommand {
  std::string texture;  // resource path of the image, or "" for none
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  BlendMode blend = BlendMode::Alpha;
  int order = 0;                 // sorting key; ties keep submission order
  bool clip = false;             // scissor to clipRect (scroll view viewports)
  Rect clipRect;
  // The core does not know image sizes, so a sprite cut from a sheet sends
  // its pixel rectangle (x from the left, y from the top of the image) and
  // uvs over that rectangle; the backend maps them once the image is loaded.
  bool subImage = false;
  Rect subImageRect;
};

// Where each line sits against TextCommand::position.x: starting there,
// centred on it or ending there.
enum class TextAlign : std::uint8_t { Left, Center, Right };

// Text to draw; the backend shapes and rasterises it with its fonts.
struct TextCommand {
  std::string text;  // plain text (rich-text tags already resolved into runs)
  std::string font;  // resource path, e.g. "Fonts/..."
  float size = 24.f; // in draw-list units
  Color color;
  glm::vec2 position;  // baseline-left of the first line's first glyph (see align)
  int order = 0;
  bool clip = false;
  Rect clipRect;
  // The core cannot measure glyphs, so centred text (damage numbers) leaves
  // the placement to the backend.
  TextAlign align = TextAlign::Left;
};

// What one frame draws, in order: world commands through the camera, then
// screen commands over it; the full-screen overlay tint lies between the two.
//
// Clearing keeps the commands' storage, and NewCommand hands out an emptied
// command that still owns its buffers, so a frame like the last one draws
// without allocating.
class DrawList {
 public:
  DrawList() = default;
  DrawList(const DrawList& other) { *this = other; }
  DrawList& operator=(const DrawList& other);
  DrawList(DrawList&&) noexcept = default;
  DrawList& operator=(DrawList&&) noexcept = default;

  void Clear() {
    m_commandCount = 0;
    m_textCount = 0;
    m_sequence = 0;
  }
  void Add(DrawCommand command) { NewCommand() = std::move(command); }
  void AddText(TextCommand text) { NewText() = std::move(text); }
  // The next command, reset to its defaults; fill it in place.
  DrawCommand& NewCommand();
  TextCommand& NewText();

  struct Entry {
    std::uint64_t sequence;
    DrawCommand command;
  };
  struct TextEntry {
    std::uint64_t sequence;
    TextCommand text;
  };
  std::span<const Entry> Commands() const { return {m_commands.data(), m_commandCount}; }
  std::span<const TextEntry> Texts() const { return {m_texts.data(), m_textCount}; }

  // One ordered sequence of both kinds: by order, then submission.
  struct Item {
    const DrawCommand* command = nullptr;
    const TextCommand* text = nullptr;
  };
  std::vector<Item> Sorted() const;

 private:
  std::vector<Entry> m_commands;  // the first m_commandCount are this frame's
  std::vector<TextEntry> m_texts;
  std::size_t m_commandCount = 0;
  std::size_t m_textCount = 0;
  std::uint64_t m_sequence = 0;
};

// Camera view of the world: an orthographic box around the camera position.
struct CameraView {
  glm::vec2 center{0.f};
  float orthographicSize = 5.f;  // half the visible height in world units
  float rotationDegrees = 0.f;
};

struct FrameDrawData {
  Color clearColor = Color::Black();
  CameraView camera;
  DrawList world;
  DrawList screen;
  glm::vec2 canvasSize{1280.f, 720.f};  // canvas units covered by the screen list
  Color overlay = Color::Clear();        // full-screen tint over the world, under the screen list
  void Clear() {
    world.Clear();
    screen.Clear();
    overlay = Color::Clear();
  }
};

}  // namespace engine
