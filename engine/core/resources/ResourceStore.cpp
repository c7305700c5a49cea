/*
 * Resolves resource paths, usually given without an extension, to files under the asset root or to
 * built-ins registered in code. Text, sprite, clip and material loads check the path, then try
 * their cache, then the disk, and keep what a file gave until UnloadUnused. Fonts follow the same
 * order without a cache. A file wins over a built-in of the same path, but a file that is found
 * and cannot be used makes the load fail rather than fall back. Text has no built-ins, and
 * templates have no files.
 */
#include "engine/core/resources/ResourceStore.h"
#include "engine/core/files/Quoted.h"

#include <array>
#include <system_error>

#include "engine/core/app/Log.h"
#include "engine/core/resources/ImageHeader.h"
#include "engine/core/resources/MaterialFormat.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// Search order per kind; the empty extension is the exact name.
constexpr std::array kTextExtensions = {".txt"sv, ".json"sv, ".bytes"sv, ""sv};
// The first match wins, so a .png hides a .jpg of the same name.
constexpr std::array kImageExtensions = {".png"sv, ".jpg"sv, ".jpeg"sv};
constexpr std::array kFontExtensions = {".ttf"sv, ".otf"sv, ".ttc"sv};
constexpr std::array kAudioExtensions = {".ogg"sv, ".wav"sv};
constexpr std::array kMaterialExtensions = {".mat.json"sv};

// The spans view the constant arrays above, so they stay valid after the return. A template's
// empty span makes FindFile find nothing.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return kTextExtensions;
    case ResourceKind::Template: return {};
    case ResourceKind::Sprite: return kImageExtensions;
    case ResourceKind::Font: return kFontExtensions;
    case ResourceKind::AudioClip: return kAudioExtensions;
    case ResourceKind::Material: return kMaterialExtensions;
  }
  return {};
}


// The error_code overload reports a missing or inaccessible path as false, where the other one
// would throw.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The pointer is const only when the map is, which lets LoadAudioClip write samples into the entry
// it finds.
template <class Map>
auto* FindIn(Map& map, std::string_view path) {
  const auto found = map.find(path);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

ResourceStore::ResourceStore(FileSystem& files, const Time* frameTime) : m_files(files), m_frameTime(frameTime) {}

// --- Built-ins -----------------------------------------------------------

void ResourceStore::RegisterTemplate(std::string path, TemplateBuilder builder) {
  if (CheckPath(path)) m_templates.insert_or_assign(std::move(path), std::move(builder));
}

// Wraps the pixels in a shared pointer, so the copies of the asset that LoadSprite hands out share
// one buffer.
void ResourceStore::RegisterGeneratedImage(std::string path, int width, int height,
                                           std::vector<std::uint8_t> rgbaPixels) {
  ShareGeneratedImage(std::move(path), width, height,
                      std::make_shared<const std::vector<std::uint8_t>>(std::move(rgbaPixels)));
}

void ResourceStore::ShareGeneratedImage(std::string path, int width, int height,
                                        std::shared_ptr<const std::vector<std::uint8_t>> rgbaPixels) {
  if (!CheckPath(path)) return;
  const std::size_t bytes = rgbaPixels ? rgbaPixels->size() : 0;
  // The sign tests come first because a negative size cast to size_t turns huge. A 16x16 image
  // needs exactly 1024 bytes, and null pixels count as 0 and are refused.
  if (width <= 0 || height <= 0 || bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogError("Not registering generated image " + Quoted(path) + ": " + std::to_string(bytes) +
             " bytes do not make a " + std::to_string(width) + "x" + std::to_string(height) + " RGBA image");
    return;
  }
  // Copies the path into the asset, since the next line moves it into the map key.
  SpriteAsset sprite{path, width, height, std::move(rgbaPixels)};
  m_generatedImages.insert_or_assign(std::move(path), std::move(sprite));
}

void ResourceStore::RegisterFontAlias(std::string path, std::string fileOnDisk, std::string language) {
  if (!CheckPath(path)) return;
  FontAsset font{path, std::move(fileOnDisk), std::move(language)};
  m_fontAliases.insert_or_assign(std::move(path), std::move(font));
}

void ResourceStore::RegisterGeneratedAudio(std::string path, AudioGenerator generator, int sampleRate) {
  if (!CheckPath(path)) return;
  if (!generator || sampleRate <= 0) {
    LogError("Not registering generated audio " + Quoted(path) + ": it needs a generator and a positive sample rate");
    return;
  }
  // The generator does not run here; the null samples tell LoadAudioClip to call it on first use.
  // Registering a path again also drops samples already made.
  m_generatedAudio.insert_or_assign(std::move(path), GeneratedAudio{std::move(generator), sampleRate, nullptr});
}

void ResourceStore::RegisterGeneratedAudio(std::string path, std::vector<float> samples, int sampleRate) {
  if (!CheckPath(path)) return;
  if (sampleRate <= 0) {
    LogError("Not registering generated audio " + Quoted(path) + ": it needs a positive sample rate");
    return;
  }
  // Even an empty vector gives a non-null pointer here, so LoadAudioClip never calls the null
  // generator stored with it.
  auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
  m_generatedAudio.insert_or_assign(std::move(path), GeneratedAudio{nullptr, sampleRate, std::move(shared)});
}

void ResourceStore::RegisterMaterial(std::string path, MaterialAsset material) {
  if (CheckPath(path)) m_builtinMaterials.insert_or_assign(std::move(path), material);
}

// --- Loading -------------------------------------------------------------

std::optional<std::string> ResourceStore::LoadText(std::string_view path) {
  if (!CheckPath(path)) return std::nullopt;
  if (const auto* cached = FindIn(m_textCache, path)) return *cached;
  const auto file = FindFile(path, kTextExtensions);
  if (!file) return std::nullopt;
  auto text = m_files.ReadAll(file->fullPath);
  // Only a successful read is kept, so a missing file is looked for again on the next call.
  if (text) m_textCache.emplace(path, *text);
  return text;
}

// The store keeps ownership of the builder; nullptr means a refused path or one with no template
// registered.
const TemplateBuilder* ResourceStore::LoadTemplate(std::string_view path) {
  if (!CheckPath(path)) return nullptr;
  return FindIn(m_templates, path);
}

GameObject* ResourceStore::Instantiate(World& world, std::string_view path, Transform* parent) {
  const TemplateBuilder* builder = LoadTemplate(path);
  return builder ? &world.Instantiate(*builder, parent) : nullptr;
}

std::optional<SpriteAsset> ResourceStore::LoadSprite(std::string_view path) {
  if (!CheckPath(path)) return std::nullopt;
  if (const auto* cached = FindIn(m_spriteCache, path)) return *cached;
  if (const auto file = FindFile(path, kImageExtensions)) {
    const auto bytes = m_files.ReadAll(file->fullPath);
    if (!bytes) return std::nullopt;
    // Only the dimensions are taken from the file. The asset's pixels stay null, which sets it
    // apart from a generated image.
    const auto size = ReadImageSize(*bytes);
    if (!size) {
      LogError("Image " + Quoted(file->fullPath.string()) + " has no readable PNG or JPEG header");
      return std::nullopt;
    }
    // The relative path includes the extension that matched, so "Icons/a" may become
    // "Icons/a.png", while the cache key stays the path as asked for.
    SpriteAsset sprite{file->relativePath, size->width, size->height, nullptr};
    m_spriteCache.emplace(path, sprite);
    return sprite;
  }
  if (const auto* generated = FindIn(m_generatedImages, path)) return *generated;
  return std::nullopt;
}

std::optional<FontAsset> ResourceStore::LoadFont(std::string_view path) {
  if (!CheckPath(path)) return std::nullopt;
  // The asset keeps the path as requested and puts the matched file beside it. The disk is
  // searched on each call, so a font file added later takes over from an alias.
  if (const auto file = FindFile(path, kFontExtensions)) return FontAsset{std::string(path), file->fullPath.string(), {}};
  if (const auto* alias = FindIn(m_fontAliases, path)) return *alias;
  return std::nullopt;
}

std::optional<AudioClipAsset> ResourceStore::LoadAudioClip(std::string_view path) {
  if (!CheckPath(path)) return std::nullopt;
  if (const auto* cached = FindIn(m_clipCache, path)) return *cached;
  if (const auto file = FindFile(path, kAudioExtensions)) {
    auto bytes = m_files.ReadAll(file->fullPath);
    if (!bytes) return std::nullopt;
    // A file clip carries encoded bytes with null samples and rate 0; a generated one has samples
    // and a rate but no bytes.
    AudioClipAsset clip{std::string(path), file->fullPath.string(), std::move(*bytes), nullptr, 0};
    m_clipCache.emplace(path, clip);
    return clip;
  }
  if (auto* generated = FindIn(m_generatedAudio, path)) {
    // Synthesises once and keeps the result in the registry entry, not in the clip cache, so
    // UnloadUnused does not make the generator run again.
    if (!generated->samples) {
      generated->samples = std::make_shared<const std::vector<float>>(generated->generator(generated->sampleRate));
    }
    return AudioClipAsset{std::string(path), {}, {}, generated->samples, generated->sampleRate};
  }
  return std::nullopt;
}

std::optional<MaterialAsset> ResourceStore::LoadMaterial(std::string_view path) {
  if (!CheckPath(path)) return std::nullopt;
  if (const auto* cached = FindIn(m_materialCache, path)) return *cached;
  if (const auto file = FindFile(path, kMaterialExtensions)) {
    const auto text = m_files.ReadAll(file->fullPath);
    if (!text) return std::nullopt;
    std::string error;
    const auto material = ParseMaterial(*text, error);
    // A failed parse is not cached, so each further load reads the file again and logs the error
    // again.
    if (!material) {
      LogError("Material " + Quoted(file->fullPath.string()) + " is unusable: " + error);
      return std::nullopt;
    }
    m_materialCache.emplace(path, *material);
    return material;
  }
  if (const auto* builtin = FindIn(m_builtinMaterials, path)) return *builtin;
  return std::nullopt;
}

// Tests only that a file or built-in is there, without reading it. An image with a broken header
// exists here although LoadSprite returns nothing for it.
bool ResourceStore::Exists(std::string_view path, ResourceKind kind) const {
  if (!CheckPath(path)) return false;
  return FindFile(path, ExtensionsOf(kind)) || IsRegistered(path, kind);
}

// Empties the four file caches whether or not their assets are in use. Assets already returned are
// copies and stay valid, registered built-ins remain, and the next load reads the disk again.
void ResourceStore::UnloadUnused() {
  m_textCache.clear();
  m_spriteCache.clear();
  m_clipCache.clear();
  m_materialCache.clear();
}

// --- Helpers -------------------------------------------------------------

bool ResourceStore::CheckPath(std::string_view path) const {
  // Joined against any root: only the shape of the path matters here.
  if (FileSystem::SafeJoin(".", path)) return true;
  LogWarning("Refused resource path " + Quoted(path) + ": it is empty, absolute, or could leave the asset folder");
  return false;
}

std::optional<ResourceStore::FoundFile> ResourceStore::FindFile(std::string_view path,
                                                                std::span<const std::string_view> extensions) const {
  // Without an asset root only registered built-ins can be found.
  if (m_files.AssetRoot().empty()) return std::nullopt;
  for (const std::string_view extension : extensions) {
    std::string relative = std::string(path) + std::string(extension);
    // Joined again with the real root and the extension, since CheckPath judged only the bare
    // path. "Audio/hit" tries "Audio/hit.ogg", then "Audio/hit.wav".
    auto full = FileSystem::SafeJoin(m_files.AssetRoot(), relative);
    if (full && IsRegularFile(*full)) return FoundFile{std::move(relative), std::move(*full)};
  }
  return std::nullopt;
}

// Covers the registries only; Exists combines it with the file search.
bool ResourceStore::IsRegistered(std::string_view path, ResourceKind kind) const {
  switch (kind) {
    case ResourceKind::Text: return false;
    case ResourceKind::Template: return m_templates.contains(path);
    case ResourceKind::Sprite: return m_generatedImages.contains(path);
    case ResourceKind::Font: return m_fontAliases.contains(path);
    case ResourceKind::AudioClip: return m_generatedAudio.contains(path);
    case ResourceKind::Material: return m_builtinMaterials.contains(path);
  }
  return false;
}

}  // namespace engine
