/*
 * Draws a frame in layers: the clear colour, the world list, an optional tint, then the screen
 * list. Append sends each command down one of three routes: triangles filled straight into the
 * window's surface, a cached scaled copy of a large image, or a batch that Flush hands to
 * SDL_RenderGeometry. Consecutive commands share a batch while texture, blend and clip stay the
 * same. Whatever bypasses the batch must flush it first, or earlier items would land on top of
 * later ones.
 */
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
  // With a sprite at x 64, 32 wide, in an image 256 wide, u = 0.5 becomes (64 + 0.5 * 32) / 256 =
  // 0.3125.
  if (!texture || !command.subImage || texture->width <= 0 || texture->height <= 0) return uv;
  const Rect& r = command.subImageRect;
  return {(r.x + uv.x * r.width) / static_cast<float>(texture->width),
          (r.y + uv.y * r.height) / static_cast<float>(texture->height)};
}

// Tests the alpha byte that reaches the screen, not the float behind it.
bool Opaque(const DrawCommand& command) {
  return std::all_of(command.vertices.begin(), command.vertices.end(),
                     [](const DrawVertex& v) { return ToColorByte(v.color.a) == 255; });
}

bool SameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Whole bytes per channel at some shift, the rest unused.
bool EightBitChannel(Uint32 mask, Uint8 shift) { return mask == (Uint32{0xff} << shift); }

FillColor ToFillColor(const Color& c) {
  const SDL_Color s = ToSdlColor(c);
  return {s.r, s.g, s.b, s.a};
}

// Stretched images at least this large are worth keeping scaled.
constexpr int kScaledCopyPixels = 256 * 256;
// The least recently used copy goes when a third is added.
constexpr std::size_t kScaledCopies = 2;

// A textured quad lying as an upright rectangle on screen, one colour, its
// image mapped without turning: the source and target pixel rectangles as
// SDL's software renderer reads such a quad (truncating both).
struct RectCopy {
  SDL_Rect from;
  SDL_Rect to;
  SDL_Color color;
};

// Proves step by step that the command is a plain rectangle: four distinct corners, two triangles
// sharing a diagonal, uvs that follow the corners and one colour. Any doubt gives nullopt, and the
// command takes the general path.
std::optional<RectCopy> AsRectCopy(const DrawCommand& command, const CachedTexture& texture, const ListToPixels& map) {
  if (command.vertices.size() != 4 || command.indices.size() != 6 || command.subImage) return std::nullopt;
  glm::vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = map.Apply(command.vertices[static_cast<std::size_t>(i)].position);
  const glm::vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  const glm::vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  // Written as a negation so that NaN positions fail as well as flat quads.
  if (!(hi.x > lo.x && hi.y > lo.y)) return std::nullopt;
  int corner[4] = {-1, -1, -1, -1};  // top left, top right, bottom right, bottom left
  for (int i = 0; i < 4; ++i) {
    // Exact comparison works because lo and hi are copies of these very coordinates. A rotated
    // quad has a vertex off the edges and is refused.
    const bool left = p[i].x == lo.x, right = p[i].x == hi.x, top = p[i].y == lo.y, bottom = p[i].y == hi.y;
    if (!(left || right) || !(top || bottom)) return std::nullopt;
    int& slot = corner[top ? (left ? 0 : 1) : (left ? 3 : 2)];
    // Two vertices on one corner would leave another corner empty; past this loop all four slots
    // are filled.
    if (slot >= 0) return std::nullopt;
    slot = i;
  }
  // Two triangles split along a diagonal.
  const auto& k = command.indices;
  // Counts how many of the first triangle's indices recur in the second. Indices 0 1 2 0 2 3 share
  // 0 and 2, which gives the required two.
  int shared = 0;
  for (int i = 0; i < 3; ++i)
    if (std::find(k.begin() + 3, k.end(), k[static_cast<std::size_t>(i)]) != k.end()) ++shared;
  const auto uses = [&](int c) { return std::find(k.begin(), k.end(), static_cast<std::uint32_t>(c)) != k.end(); };
  if (shared != 2 || !uses(corner[0]) || !uses(corner[1]) || !uses(corner[2]) || !uses(corner[3])) return std::nullopt;
  const auto shares = [&](int a, int b) {
    const auto in = [&](int c, std::size_t from) {
      return std::find(k.begin() + static_cast<std::ptrdiff_t>(from), k.begin() + static_cast<std::ptrdiff_t>(from) + 3,
                       static_cast<std::uint32_t>(c)) != k.begin() + static_cast<std::ptrdiff_t>(from) + 3;
    };
    return in(a, 0) && in(b, 0) && in(a, 3) && in(b, 3);
  };
  // The shared pair must be opposite corners. Triangles sharing a side would overlap and leave
  // part of the rectangle uncovered.
  if (!shares(corner[0], corner[2]) && !shares(corner[1], corner[3])) return std::nullopt;

  const DrawVertex& a = command.vertices[static_cast<std::size_t>(corner[0])];
  const DrawVertex& b = command.vertices[static_cast<std::size_t>(corner[2])];
  const glm::vec2 uvTopRight = command.vertices[static_cast<std::size_t>(corner[1])].uv;
  const glm::vec2 uvBottomLeft = command.vertices[static_cast<std::size_t>(corner[3])].uv;
  // u may change only from left to right and v only from top to bottom, so an image turned by 90
  // degrees is refused.
  if (uvTopRight != glm::vec2(b.uv.x, a.uv.y) || uvBottomLeft != glm::vec2(a.uv.x, b.uv.y)) return std::nullopt;
  for (const glm::vec2 uv : {a.uv, b.uv})
    if (!(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f)) return std::nullopt;
  const SDL_Color color = ToSdlColor(a.color);
  for (const DrawVertex& v : command.vertices) {
    const SDL_Color c = ToSdlColor(v.color);
    if (c.r != color.r || c.g != color.g || c.b != color.b || c.a != color.a) return std::nullopt;
  }
  const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  SDL_Rect from{static_cast<int>(a.uv.x * w), static_cast<int>(a.uv.y * h), 0, 0};
  // The width is measured from the truncated left edge. With edges at 10.6 and 20.4, from.x is 10
  // and from.w is int(20.4 - 10) = 10.
  from.w = static_cast<int>(b.uv.x * w - static_cast<float>(from.x));
  from.h = static_cast<int>(b.uv.y * h - static_cast<float>(from.y));
  if (from.w <= 0 || from.h <= 0) return std::nullopt;  // a mirrored image keeps SDL's own path
  const SDL_Rect to{static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                    static_cast<int>(hi.y - lo.y)};
  return RectCopy{from, to, color};
}

// SDL's software renderer reads two triangles in a row that make an upright
// rectangle of one colour as a rectangle fill, which has pixel rules of its
// own (at least one pixel wide, say). True when any two neighbouring
// triangles of the command lie on just two columns and two rows, so such
// commands keep going through SDL.
bool MayReadAsRectangles(const DrawCommand& command, const ListToPixels& map) {
  const std::size_t corners = command.indices.empty() ? command.vertices.size() : command.indices.size();
  const auto corner = [&](std::size_t i) {
    return map.Apply(command.vertices[command.indices.empty() ? i : command.indices[i]].position);
  };
  // Moves on by one triangle and looks at two each time, so a pair is found wherever it starts: 12
  // corners are checked from 0, 3 and 6.
  for (std::size_t first = 0; first + 5 < corners; first += 3) {
    float xs[2], ys[2];
    int xCount = 0, yCount = 0;
    bool upright = true;
    for (std::size_t i = first; i < first + 6 && upright; ++i) {
      const glm::vec2 p = corner(i);
      // Remembers up to two distinct values and fails on a third.
      const auto note = [](float* seen, int& n, float v) {
        for (int k = 0; k < n; ++k)
          if (seen[k] == v) return true;
        if (n == 2) return false;
        seen[n++] = v;
        return true;
      };
      upright = note(xs, xCount, p.x) && note(ys, yCount, p.y);
    }
    if (upright) return true;
  }
  return false;
}

}  // namespace

void FrameDrawer::Draw(const FrameDrawData& frame, glm::vec2 drawable) {
  m_calls = 0;
  m_filled = 0;
  // Asked for anew each frame, since a window's surface does not survive a resize.
  m_direct = DirectTarget(drawable);
  if (m_textures->Generation() != m_scaledGeneration) {
    // Copies are looked up by source pointer, and a new texture could reuse a freed one's address.
    m_scaled.clear();  // their sources are gone
    m_scaledGeneration = m_textures->Generation();
  }
  // Reset together with SDL's own clip, because SetClip skips the SDL call when m_clip already
  // matches.
  m_clip.reset();
  SDL_RenderSetClipRect(m_renderer, nullptr);
  const SDL_Color clear = ToSdlColor(frame.clearColor);
  SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(m_renderer);

  const ListToPixels world = ListToPixels::ForWorld(frame.camera, drawable);
  if (world.unitPixels > 0.f) DrawItems(frame.world, world);
  // The tint greys the field only: views and buttons drawn over it keep
  // their colours, or they would look disabled.
  if (frame.overlay.a > 0.f) {
    // DrawItems has flushed and lifted its clip by now, so the tint lies over the world and covers
    // the whole target.
    const SDL_Color tint = ToSdlColor(frame.overlay);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRect(m_renderer, nullptr);
  }
  DrawItems(frame.screen, ListToPixels::ForCanvas(frame.canvasSize, drawable));
}

std::optional<FillTarget> FrameDrawer::DirectTarget(glm::vec2 drawable) const {
  // SDL's software renderer draws into the window's framebuffer surface
  // unless a texture is its target; only that case is ours to share.
  if (!m_softwareWindow || SDL_GetRenderTarget(m_renderer) != nullptr) return std::nullopt;
  SDL_Surface* surface = SDL_GetWindowSurface(m_softwareWindow);
  // A surface that must be locked has pixels that may be touched only between lock and unlock.
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return std::nullopt;
  const SDL_PixelFormat* f = surface->format;
  // FillTarget carries just a shift per channel, so each channel must be a whole byte in a
  // four-byte pixel without alpha.
  if (f->BytesPerPixel != 4 || f->Amask != 0 || !EightBitChannel(f->Rmask, f->Rshift) ||
      !EightBitChannel(f->Gmask, f->Gshift) || !EightBitChannel(f->Bmask, f->Bshift))
    return std::nullopt;
  // Positions are mapped for the drawable size, so a surface of another size would put them in the
  // wrong place.
  if (surface->w != static_cast<int>(drawable.x) || surface->h != static_cast<int>(drawable.y)) return std::nullopt;
  return FillTarget{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
                    f->Rshift, f->Gshift, f->Bshift};
}

void FrameDrawer::DrawItems(const DrawList& list, const ListToPixels& map) {
  for (const DrawList::Item& item : list.Sorted()) {
    const bool clip = item.command ? item.command->clip : item.text->clip;
    std::optional<SDL_Rect> pixels;
    if (clip) {
      const glm::vec4 box = map.BoundsOf(item.command ? item.command->clipRect : item.text->clipRect);
      // Truncation can empty a thin box: a width of 0.6 becomes 0, and the item is dropped.
      pixels = SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.z),
                        static_cast<int>(box.w)};
      if (pixels->w <= 0 || pixels->h <= 0) continue;  // SDL would read an empty rect as "no clipping"
    }
    // Must come before the item is added, as a change of clip flushes what was gathered under the
    // old one.
    SetClip(pixels);
    if (item.command) {
      Append(*item.command, map);
    } else {
      Flush();  // text goes through its own calls, so what came before must be down first
      m_text->Draw(*item.text, map.Apply(item.text->position), map.unitPixels);
    }
  }
  Flush();
  // Leaves no clip behind for the tint or the next list.
  SetClip(std::nullopt);
}

void FrameDrawer::SetClip(const std::optional<SDL_Rect>& clip) {
  if (SameRect(clip, m_clip)) return;
  Flush();
  SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr);
  m_clip = clip;
}

void FrameDrawer::Append(const DrawCommand& command, const ListToPixels& map) {
  const std::size_t count = command.vertices.size();
  if (count == 0) return;
  // Has to come first: the rectangle test and Fill index the vertices directly, without a check of
  // their own.
  const bool indicesFit = std::all_of(command.indices.begin(), command.indices.end(),
                                      [count](std::uint32_t i) { return i < count; });
  if (!indicesFit) {
    if (!m_warnedIndices) LogWarning("skipping a draw command whose indices point past its vertices");
    m_warnedIndices = true;
    return;
  }
  if (m_direct && command.texture.empty() && !MayReadAsRectangles(command, map)) {
    Flush();
    Fill(command, map);
    return;
  }
  const CachedTexture* texture = command.texture.empty() ? nullptr : m_textures->Get(command.texture);
  // CopyScaled flushes only once the quad qualifies, so a refused command can still join the
  // current batch.
  if (m_softwareWindow && texture && CopyScaled(command, *texture, map)) return;

  Run run{texture ? texture->texture.get() : nullptr, ToSdlBlend(command.blend)};
  // Alpha blending an opaque colour gives that colour; SDL's software
  // renderer is much quicker when told so.
  if (m_softwareWindow && !run.texture && run.blend == SDL_BLENDMODE_BLEND && Opaque(command))
    run.blend = SDL_BLENDMODE_NONE;
  // Flush reads m_run, so the old batch must go out before the new run replaces it.
  if (!(run == m_run)) Flush();
  m_run = run;

  // Indices are relative to their command. With 4 vertices already in the batch, index 2 becomes
  // 6.
  const int first = static_cast<int>(m_vertices.size());
  for (const DrawVertex& v : command.vertices) {
    const glm::vec2 p = map.Apply(v.position);
    const glm::vec2 uv = ImageUv(command, texture, v.uv);
    m_vertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {uv.x, uv.y}});
  }
  if (command.indices.empty()) {
    for (std::size_t i = 0; i < count; ++i) m_indices.push_back(first + static_cast<int>(i));
  } else {
    for (std::uint32_t i : command.indices) m_indices.push_back(first + static_cast<int>(i));
  }
}

void FrameDrawer::Fill(const DrawCommand& command, const ListToPixels& map) {
  // What SDL still holds lies under these triangles; with nothing held,
  // the flush returns at once.
  SDL_RenderFlush(m_renderer);
  // Without a clip the whole surface is the limit.
  const FillClip clip = m_clip ? FillClip{m_clip->x, m_clip->y, m_clip->w, m_clip->h}
                               : FillClip{0, 0, m_direct->width, m_direct->height};
  m_corners.clear();
  bool opaque = true;
  for (const DrawVertex& v : command.vertices) {
    const glm::vec2 p = map.Apply(v.position);
    m_corners.push_back({p.x, p.y, ToFillColor(v.color)});
    opaque = opaque && m_corners.back().color.a == 255;
  }
  FillBlend blend = FillBlend::Additive;
  if (command.blend == BlendMode::Alpha) blend = opaque ? FillBlend::Replace : FillBlend::Alpha;
  if (command.indices.empty()) {
    // Leftover corners that make no full triangle are ignored: 7 corners give 2 triangles, which
    // is also what 7 / 3 adds to the count.
    for (std::size_t i = 0; i + 2 < m_corners.size(); i += 3)
      FillTriangle(*m_direct, clip, m_corners[i], m_corners[i + 1], m_corners[i + 2], blend);
    m_filled += m_corners.size() / 3;
  } else {
    const std::vector<std::uint32_t>& k = command.indices;
    for (std::size_t i = 0; i + 2 < k.size(); i += 3)
      FillTriangle(*m_direct, clip, m_corners[k[i]], m_corners[k[i + 1]], m_corners[k[i + 2]], blend);
    m_filled += k.size() / 3;
  }
}

bool FrameDrawer::CopyScaled(const DrawCommand& command, const CachedTexture& texture, const ListToPixels& map) {
  const std::optional<RectCopy> quad = AsRectCopy(command, texture, map);
  // The limit is on area, 65536 pixels: 300 x 200 = 60000 stays on the ordinary path, 320 x 240 =
  // 76800 goes on.
  if (!quad || quad->to.w * quad->to.h < kScaledCopyPixels) return false;
  if (quad->from.w == quad->to.w && quad->from.h == quad->to.h) return false;  // SDL copies that as it is
  // Also needed before ScaledCopy switches the render target, since the batch belongs to the
  // window.
  Flush();
  SDL_Texture* copy = ScaledCopy(texture.texture.get(), quad->from, quad->to.w, quad->to.h);
  if (!copy) return false;
  // Set on each use, because commands with different tints and blends can share one copy.
  SDL_SetTextureBlendMode(copy, ToSdlBlend(command.blend));
  SDL_SetTextureColorMod(copy, quad->color.r, quad->color.g, quad->color.b);
  SDL_SetTextureAlphaMod(copy, quad->color.a);
  SDL_RenderCopy(m_renderer, copy, nullptr, &quad->to);
  ++m_calls;
  return true;
}

SDL_Texture* FrameDrawer::ScaledCopy(SDL_Texture* source, const SDL_Rect& from, int width, int height) {
  for (auto it = m_scaled.begin(); it != m_scaled.end(); ++it) {
    if (it->source != source || it->width != width || it->height != height || !SameRect(it->from, from)) continue;
    // Moves the hit to the front and keeps the order of the rest, so the last entry is the one
    // unused for longest. The returned pointer stays owned by m_scaled.
    std::rotate(m_scaled.begin(), it, it + 1);
    return m_scaled.front().copy.get();
  }
  Uint32 format = 0;
  if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  TexturePtr copy(SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!copy) return nullptr;
  // Scaled the way SDL's own stretched copy scales: untinted, unblended.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // Tint and blend are applied when the copy is drawn; leaving them on here would apply them
  // twice. The source is shared with other commands, so its settings are put back below.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  const bool drawn = SDL_SetRenderTarget(m_renderer, copy.get()) == 0 &&
                     SDL_RenderCopy(m_renderer, source, &from, nullptr) == 0;
  // Done even after a failure, or later drawing would go into the copy instead of the window.
  SDL_SetRenderTarget(m_renderer, nullptr);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  // The copy is freed here, and the null sends the command back to the batched path.
  if (!drawn) return nullptr;
  m_scaled.insert(m_scaled.begin(), Scaled{source, from, width, height, std::move(copy)});
  // The new entry is at the front, so it is not the one removed.
  if (m_scaled.size() > kScaledCopies) m_scaled.pop_back();
  return m_scaled.front().copy.get();
}

void FrameDrawer::Flush() {
  if (m_indices.empty()) {
    m_vertices.clear();
    return;
  }
  // SDL keeps the blend mode on the texture for images and on the renderer for plain geometry.
  if (m_run.texture)
    SDL_SetTextureBlendMode(m_run.texture, m_run.blend);
  else
    SDL_SetRenderDrawBlendMode(m_renderer, m_run.blend);
  SDL_RenderGeometry(m_renderer, m_run.texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                     m_indices.data(), static_cast<int>(m_indices.size()));
  ++m_calls;
  m_vertices.clear();
  m_indices.clear();
}

}  // namespace engine
