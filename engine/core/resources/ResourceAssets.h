#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/DrawList.h"

namespace engine {

// What a resource path is asked for as; each kind has its own file
// extensions and its own registry of built-ins.
enum class ResourceKind { Text, Template, Sprite, Font, AudioClip, Material };

// An image the backend can upload: a file under the asset root, or pixels
// generated in code (placeholders).
struct SpriteAsset {
  std::string resolvedPath;  // file path relative to the asset root; the resource path when generated
  int width = 0;
  int height = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> rgbaPixels;  // generated only: width * height * 4 bytes, rows top first
};

// A font the backend opens. Without a file on disk the backend picks a
// system font for the path itself.
struct FontAsset {
  std::string path;        // resource path, e.g. "Fonts/Chinese"
  std::string fileOnDisk;  // may be empty
  // Without a file: the language ("cn", "en", "tc", "jp") whose system
  // faces should lead, so its own glyph forms are drawn; empty for the default.
  std::string language;
};

// A sound the audio device turns into a playable clip: an encoded file, or
// samples synthesised in code.
struct AudioClipAsset {
  std::string resourcePath;
  std::string fileOnDisk;  // empty for generated clips
  std::string bytes;       // the encoded .ogg/.wav as stored; empty for generated clips
  std::shared_ptr<const std::vector<float>> samples;  // generated only: mono, in [-1, 1]
  int sampleRate = 0;                                 // generated only
};

struct MaterialAsset {
  Color tint = Color::White();
  BlendMode blend = BlendMode::Alpha;
  friend bool operator==(const MaterialAsset&, const MaterialAsset&) = default;
};

// Synthesises a mono clip at the given sample rate.
using AudioGenerator = std::function<std::vector<float>(int sampleRate)>;

}  // namespace engine
