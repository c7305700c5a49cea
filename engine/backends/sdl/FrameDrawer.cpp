#include "engine/backends/sdl/FrameDrawer.h"

#include <algorithm>

#include "engine/backends/sdl/SdlColor.h"
#include "engine/core/app/Log.h"

namespace engine {
namespace {

SDL_BlendMode ToSdlBlend(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A sheet sprite's uvs run over its pixel rectangle; the texture wants them
// over the whole image.
glm::vec2 ImageUv(const DrawCommand& command, const CachedTexture* texture, glm::vec2 uv) {
  if (!texture || !command.subImage || texture->width <= 0 || texture->height <= 0) return uv;
  const Rect& r = command.subImageRect;
  return {(r.x + uv.x * r.width) / static_cast<float>(texture->width),
          (r.y + uv.y * r.height) / static_cast<float>(texture->height)};
}

}  // namespace

void FrameDrawer::Draw(const FrameDrawData& frame, glm::vec2 drawable) {
  SDL_RenderSetClipRect(m_renderer, nullptr);
  const SDL_Color clear = ToSdlColor(frame.clearColor);
  SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(m_renderer);

  const ListToPixels world = ListToPixels::ForWorld(frame.camera, drawable);
  if (world.unitPixels > 0.f) DrawItems(frame.world, world);
  // The tint greys the field only: views and buttons drawn over it keep
  // their colours, or they would look disabled.
  if (frame.overlay.a > 0.f) {
    const SDL_Color tint = ToSdlColor(frame.overlay);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRect(m_renderer, nullptr);
  }
  DrawItems(frame.screen, ListToPixels::ForCanvas(frame.canvasSize, drawable));
}

void FrameDrawer::DrawItems(const DrawList& list, const ListToPixels& map) {
  for (const DrawList::Item& item : list.Sorted()) {
    const bool clip = item.command ? item.command->clip : item.text->clip;
    if (clip) {
      const glm::vec4 box = map.BoundsOf(item.command ? item.command->clipRect : item.text->clipRect);
      const SDL_Rect pixels{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.z),
                            static_cast<int>(box.w)};
      if (pixels.w <= 0 || pixels.h <= 0) continue;  // SDL would read an empty rect as "no clipping"
      SDL_RenderSetClipRect(m_renderer, &pixels);
    } else {
      SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    if (item.command)
      DrawTriangles(*item.command, map);
    else
      m_text->Draw(*item.text, map.Apply(item.text->position), map.unitPixels);
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
}

void FrameDrawer::DrawTriangles(const DrawCommand& command, const ListToPixels& map) {
  const std::size_t count = command.vertices.size();
  if (count == 0) return;
  const bool indicesFit = std::all_of(command.indices.begin(), command.indices.end(),
                                      [count](std::uint32_t i) { return i < count; });
  if (!indicesFit) {
    if (!m_warnedIndices) LogWarning("skipping a draw command whose indices point past its vertices");
    m_warnedIndices = true;
    return;
  }
  const CachedTexture* texture = command.texture.empty() ? nullptr : m_textures->Get(command.texture);

  m_vertices.clear();
  for (const DrawVertex& v : command.vertices) {
    const glm::vec2 p = map.Apply(v.position);
    const glm::vec2 uv = ImageUv(command, texture, v.uv);
    m_vertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {uv.x, uv.y}});
  }
  m_indices.assign(command.indices.begin(), command.indices.end());

  const SDL_BlendMode blend = ToSdlBlend(command.blend);
  SDL_Texture* sdlTexture = texture ? texture->texture.get() : nullptr;
  if (sdlTexture)
    SDL_SetTextureBlendMode(sdlTexture, blend);
  else
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
  SDL_RenderGeometry(m_renderer, sdlTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                     m_indices.empty() ? nullptr : m_indices.data(), static_cast<int>(m_indices.size()));
}

}  // namespace engine
