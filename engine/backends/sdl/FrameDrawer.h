#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/backends/sdl/ListToPixels.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/TextDrawer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/backends/sdl/TriangleFill.h"
#include "engine/core/render/DrawList.h"

namespace engine {

// Puts one frame's draw data on the renderer: clear colour, the world list
// through the camera, the screen list over the whole drawable, then the
// overlay. Each list goes in DrawList::Sorted() order.
//
// Commands in a row that share texture, blend and clip reach SDL as one
// geometry call. SDL's software rasteriser, though, pays for every triangle
// (a queued command each, and a scratch surface of its own for each blended
// one), so with it untextured commands are filled straight into the
// window's framebuffer by FillTriangle, which follows SDL's pixel rules.
// Where that framebuffer cannot be reached, opaque untextured commands are
// at least drawn without blending, which gives the same pixels. A large
// image stretched over the screen (the battlefield's ground) is scaled once
// and kept while its placement holds, since the software renderer would
// otherwise scale it afresh, through a scratch surface, every frame.
class FrameDrawer {
 public:
  // `window` is the renderer's window when the renderer is SDL's software
  // one, else null.
  FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TextDrawer& text, SDL_Window* softwareWindow)
      : m_renderer(renderer), m_textures(&textures), m_text(&text), m_softwareWindow(softwareWindow) {}

  void Draw(const FrameDrawData& frame, glm::vec2 drawable);

  // What the last frame's commands took (text not counted): SDL geometry
  // calls, and triangles filled directly.
  std::size_t GeometryCalls() const { return m_calls; }
  std::size_t FilledTriangles() const { return m_filled; }

 private:
  // What one geometry call shares.
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    friend bool operator==(const Run&, const Run&) = default;
  };

  void DrawItems(const DrawList& list, const ListToPixels& map);
  void SetClip(const std::optional<SDL_Rect>& clip);
  void Append(const DrawCommand& command, const ListToPixels& map);
  void Flush();
  // Draws a large stretched image from its kept scaled copy; false when the
  // command is not one.
  bool CopyScaled(const DrawCommand& command, const CachedTexture& texture, const ListToPixels& map);
  SDL_Texture* ScaledCopy(SDL_Texture* source, const SDL_Rect& from, int width, int height);
  // The software renderer's framebuffer, when it can be written directly.
  std::optional<FillTarget> DirectTarget(glm::vec2 drawable) const;
  void Fill(const DrawCommand& command, const ListToPixels& map);

  SDL_Renderer* m_renderer;
  TextureCache* m_textures;
  TextDrawer* m_text;
  SDL_Window* m_softwareWindow;
  std::optional<FillTarget> m_direct;  // this frame's

  // The run being gathered; its buffers are kept between frames.
  Run m_run;
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<FillVertex> m_corners;  // one command's, in pixels
  std::optional<SDL_Rect> m_clip;  // as last set on the renderer
  std::size_t m_calls = 0;
  std::size_t m_filled = 0;

  // Stretched images, scaled once; the most recently used first.
  struct Scaled {
    SDL_Texture* source;
    SDL_Rect from;
    int width, height;
    TexturePtr copy;
  };
  std::vector<Scaled> m_scaled;
  std::uint64_t m_scaledGeneration = 0;
  bool m_warnedIndices = false;
};

}  // namespace engine
