#pragma once
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/files/FileSystem.h"
#include "engine/core/object/World.h"
#include "engine/core/resources/ResourceAssets.h"
#include "engine/core/time/Routine.h"
#include "engine/core/time/Time.h"

namespace engine {

// What LoadAsync can load; templates go through InstantiateAsync.
template <class T>
concept AsyncLoadable = std::same_as<T, std::string> || std::same_as<T, SpriteAsset> ||
                        std::same_as<T, FontAsset> || std::same_as<T, AudioClipAsset> ||
                        std::same_as<T, MaterialAsset>;

// Loads game assets by resource path: a '/'-separated path under the asset
// root, written without extension ("Tables/HeroData", "Texture/Skill/3").
//
// Each load first looks for a file with the path plus one of the kind's
// extensions, tried in this order, and takes the first regular file found:
//   text      .txt .json .bytes, then the exact name
//   sprite    .png .jpg .jpeg
//   font      .ttf .otf .ttc
//   audio     .ogg .wav
//   material  .mat.json
// Only then does it look in the registry of built-ins that code registered
// (templates are registry only), so a file always wins over a built-in.
// A path is used literally. One that is empty or would leave the asset root
// (absolute, "..", backslash, NUL) is refused with a warning and gives
// nothing, as does a path nothing matches (without a log: callers report
// missing assets in their own words).
//
// File contents are cached until UnloadUnused(); loads return copies.
// Main thread only.
class ResourceStore {
 public:
  // With the world's frame time, an asynchronous load is answered by the
  // first Update() of a later frame than the request; without it (tools,
  // tests), by the next Update() call.
  explicit ResourceStore(FileSystem& files, const Time* frameTime = nullptr);
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  // --- Built-ins. Registering a path again replaces the earlier entry. ---
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  // rgbaPixels holds width * height * 4 bytes, rows top first.
  void RegisterGeneratedImage(std::string path, int width, int height, std::vector<std::uint8_t> rgbaPixels);
  // The same, the pixels shared with whoever made them, not copied (a battle's ground is 5 MB).
  void ShareGeneratedImage(std::string path, int width, int height,
                           std::shared_ptr<const std::vector<std::uint8_t>> rgbaPixels);
  // Makes path a known font; fileOnDisk names the font file when the
  // platform found one, empty leaves the choice to the backend (led by
  // `language`'s faces when one is given).
  void RegisterFontAlias(std::string path, std::string fileOnDisk = {}, std::string language = {});
  // The generator runs on the first load; its samples are kept from then on.
  void RegisterGeneratedAudio(std::string path, AudioGenerator generator, int sampleRate);
  void RegisterGeneratedAudio(std::string path, std::vector<float> samples, int sampleRate);
  void RegisterMaterial(std::string path, MaterialAsset material);

  // --- Loading now ---
  std::optional<std::string> LoadText(std::string_view path);
  // The registered builder; valid until that path is registered again.
  const TemplateBuilder* LoadTemplate(std::string_view path);
  // Builds the template under parent (may be null); nullptr when missing.
  GameObject* Instantiate(World& world, std::string_view path, Transform* parent = nullptr);
  // A file's size is read from its header; a file that is not a readable
  // PNG or JPEG is logged and gives nothing (no fallback to a built-in).
  std::optional<SpriteAsset> LoadSprite(std::string_view path);
  std::optional<FontAsset> LoadFont(std::string_view path);
  std::optional<AudioClipAsset> LoadAudioClip(std::string_view path);
  // A file that does not parse is logged and gives nothing.
  std::optional<MaterialAsset> LoadMaterial(std::string_view path);

  template <AsyncLoadable T>
  std::optional<T> Load(std::string_view path);

  // Whether a load would find a file or a built-in right now. Reads no file,
  // so a broken file still counts; the cache is not consulted.
  bool Exists(std::string_view path, ResourceKind kind) const;

  // --- Loading later ---
  // The load itself runs in Update(), which then calls done with the asset,
  // or with nullptr when there is none; the pointer is valid during the call
  // only. The returned operation is done once done has returned.
  template <AsyncLoadable T>
  std::shared_ptr<IAsyncOperation> LoadAsync(std::string path, std::type_identity_t<std::function<void(const T*)>> done);
  // done gets the new root, or nullptr when the template is missing or the
  // parent was destroyed in the meantime (then nothing is built).
  std::shared_ptr<IAsyncOperation> InstantiateAsync(World& world, std::string path, Transform* parent,
                                                    std::function<void(GameObject*)> done);

  // Answers the due asynchronous loads in request order. The application
  // calls it once per frame, in the routines step.
  void Update();

  // Drops every cached file content; built-ins stay.
  void UnloadUnused();

 private:
  template <class T>
  using PathMap = std::map<std::string, T, std::less<>>;

  struct FoundFile {
    std::string relativePath;  // path plus extension
    std::filesystem::path fullPath;
  };
  struct GeneratedAudio {
    AudioGenerator generator;
    int sampleRate = 0;
    std::shared_ptr<const std::vector<float>> samples;  // filled on first load
  };
  struct PendingLoad {
    std::uint64_t dueTick;
    std::function<void()> answer;
  };

  // Logs a warning and returns false for a path that is unsafe to join.
  bool CheckPath(std::string_view path) const;
  std::optional<FoundFile> FindFile(std::string_view path, std::span<const std::string_view> extensions) const;
  bool IsRegistered(std::string_view path, ResourceKind kind) const;
  std::shared_ptr<IAsyncOperation> Defer(std::function<void()> answer);
  std::uint64_t Tick() const { return m_frameTime ? m_frameTime->FrameCount() : m_updateCount; }

  FileSystem& m_files;
  const Time* m_frameTime;
  std::uint64_t m_updateCount = 0;
  std::vector<PendingLoad> m_pending;  // request order

  PathMap<TemplateBuilder> m_templates;
  PathMap<SpriteAsset> m_generatedImages;
  PathMap<FontAsset> m_fontAliases;
  PathMap<GeneratedAudio> m_generatedAudio;
  PathMap<MaterialAsset> m_builtinMaterials;

  PathMap<std::string> m_textCache;
  PathMap<SpriteAsset> m_spriteCache;
  PathMap<AudioClipAsset> m_clipCache;
  PathMap<MaterialAsset> m_materialCache;
};

template <AsyncLoadable T>
std::optional<T> ResourceStore::Load(std::string_view path) {
  if constexpr (std::same_as<T, std::string>) {
    return LoadText(path);
  } else if constexpr (std::same_as<T, SpriteAsset>) {
    return LoadSprite(path);
  } else if constexpr (std::same_as<T, FontAsset>) {
    return LoadFont(path);
  } else if constexpr (std::same_as<T, AudioClipAsset>) {
    return LoadAudioClip(path);
  } else {
    return LoadMaterial(path);
  }
}

template <AsyncLoadable T>
std::shared_ptr<IAsyncOperation> ResourceStore::LoadAsync(std::string path,
                                                          std::type_identity_t<std::function<void(const T*)>> done) {
  return Defer([this, path = std::move(path), done = std::move(done)] {
    const std::optional<T> asset = Load<T>(path);
    if (done) done(asset ? &*asset : nullptr);
  });
}

}  // namespace engine
