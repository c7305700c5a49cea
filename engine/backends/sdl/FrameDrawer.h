#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/backends/sdl/ListToPixels.h"
#include "engine/backends/sdl/TextDrawer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/core/render/DrawList.h"

namespace engine {

// Puts one frame's draw data on the renderer: clear colour, the world list
// through the camera, the screen list over the whole drawable, then the
// overlay. Each list goes in DrawList::Sorted() order.
class FrameDrawer {
 public:
  FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TextDrawer& text)
      : m_renderer(renderer), m_textures(&textures), m_text(&text) {}

  void Draw(const FrameDrawData& frame, glm::vec2 drawable);

 private:
  void DrawItems(const DrawList& list, const ListToPixels& map);
  void DrawTriangles(const DrawCommand& command, const ListToPixels& map);

  SDL_Renderer* m_renderer;
  TextureCache* m_textures;
  TextDrawer* m_text;
  std::vector<SDL_Vertex> m_vertices;  // reused between commands
  std::vector<int> m_indices;
  bool m_warnedIndices = false;
};

}  // namespace engine
