/*
 * Loads a texture on the first request for its path and answers later requests from the map,
 * failures included. Get calls Load on a miss; Load asks the resource store for the sprite, makes
 * a surface from its pixels or its file and uploads that. A path requested before SetSources has
 * supplied a store stays marked as missing until the sources change.
 */
#include "engine/backends/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/resources/ResourceStore.h"

namespace engine {

void TextureCache::SetSources(ResourceStore* resources, const FileSystem* files) {
  m_resources = resources;
  m_files = files;
  // Pointers returned by Get end here; adding other paths leaves them valid, since map nodes do
  // not move.
  m_textures.clear();
  ++m_generation;
}

const CachedTexture* TextureCache::Get(const std::string& path) {
  auto it = m_textures.find(path);
  if (it == m_textures.end()) {
    CachedTexture entry;
    entry.texture = Load(path, entry.width, entry.height);
    if (!entry.texture) LogWarning("texture " + path + " is missing; drawing its colour only");
    it = m_textures.emplace(path, std::move(entry)).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

TexturePtr TextureCache::Load(const std::string& path, int& width, int& height) const {
  if (!m_resources) return nullptr;
  const std::optional<SpriteAsset> sprite = m_resources->LoadSprite(path);
  if (!sprite) return nullptr;

  SurfacePtr surface;
  // The surface borrows these pixels, so the sprite must stay alive until the upload below.
  if (sprite->rgbaPixels) {
    const std::vector<std::uint8_t>& pixels = *sprite->rgbaPixels;
    // Widening before multiplying avoids int overflow; a 2 by 2 sprite needs 16 bytes.
    if (sprite->width <= 0 || sprite->height <= 0 ||
        pixels.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4)
      return nullptr;
    // SDL only reads through the pointer while the texture is made.
    surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), sprite->width,
                                                     sprite->height, 32, sprite->width * 4, SDL_PIXELFORMAT_RGBA32));
  } else if (m_files) {
    const std::optional<std::filesystem::path> file = m_files->AssetPath(sprite->resolvedPath);
    if (file) surface.reset(IMG_Load(file->string().c_str()));
    if (!surface) LogError("cannot decode " + sprite->resolvedPath + ": " + IMG_GetError());
  }
  if (!surface) return nullptr;

  TexturePtr texture(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  width = surface->w;
  height = surface->h;
  return texture;
}

}  // namespace engine
