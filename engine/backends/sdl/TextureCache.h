#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

class FileSystem;
class ResourceStore;

struct CachedTexture {
  TexturePtr texture;
  int width = 0;
  int height = 0;
};

// Textures by resource path: an image file under the asset root decoded
// with SDL_image, or pixels generated in code, uploaded once and kept.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

  // Forgets what was loaded: the new store may answer differently.
  void SetSources(ResourceStore* resources, const FileSystem* files);
  // Null when the path gives no image; that is logged once per path.
  const CachedTexture* Get(const std::string& path);
  // Changes whenever the cache is emptied, so copies made from its
  // textures know to go too.
  std::uint64_t Generation() const { return m_generation; }

 private:
  TexturePtr Load(const std::string& path, int& width, int& height) const;

  SDL_Renderer* m_renderer;
  ResourceStore* m_resources = nullptr;
  const FileSystem* m_files = nullptr;
  std::map<std::string, CachedTexture, std::less<>> m_textures;  // a null texture marks a missing one
  std::uint64_t m_generation = 0;
};

}  // namespace engine
