#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/World.h"
#include "engine/core/resources/ResourceAssets.h"

namespace riftguard {

// What Load<T> asks for, by T:
//   std::string           text (tables, JSON documents)
//   engine::GameObject    a template: its builder, for Instantiate
//   engine::SpriteAsset   an image or texture
//   engine::FontAsset     a font
//   engine::AudioClipAsset a sound or music clip
//   engine::MaterialAsset a material
template <class T>
struct ResourceTypeOf;
template <>
struct ResourceTypeOf<std::string> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::Text;
  using Asset = std::string;
};
template <>
struct ResourceTypeOf<engine::GameObject> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::Template;
  using Asset = engine::TemplateBuilder;
};
template <>
struct ResourceTypeOf<engine::SpriteAsset> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::Sprite;
  using Asset = engine::SpriteAsset;
};
template <>
struct ResourceTypeOf<engine::FontAsset> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::Font;
  using Asset = engine::FontAsset;
};
template <>
struct ResourceTypeOf<engine::AudioClipAsset> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::AudioClip;
  using Asset = engine::AudioClipAsset;
};
template <>
struct ResourceTypeOf<engine::MaterialAsset> {
  static constexpr engine::ResourceKind kKind = engine::ResourceKind::Material;
  using Asset = engine::MaterialAsset;
};

template <class T>
using AssetOf = typename ResourceTypeOf<T>::Asset;

// One loaded asset of any kind; monostate means nothing was found.
using LoadedAsset = std::variant<std::monostate, std::string, engine::TemplateBuilder, engine::SpriteAsset,
                                 engine::FontAsset, engine::AudioClipAsset, engine::MaterialAsset>;

// The game's one entry for loading assets by resource path (PathUtil builds
// them). The static calls forward to the loader in use, by default a
// ResourcesLoader over the engine's resource store. Main thread only.
class ResLoader {
 public:
  using AsyncDone = std::function<void(const LoadedAsset& asset)>;

  virtual ~ResLoader() = default;

  // --- What a loader does ---
  // The asset of this kind at path, or monostate.
  virtual LoadedAsset LoadRes(std::string_view path, engine::ResourceKind kind) = 0;
  // Loads on a later frame and then calls callBack (when set) with the asset
  // or monostate.
  virtual void LoadResAsync(std::string path, engine::ResourceKind kind, AsyncDone callBack) = 0;

  // --- The game's calls ---
  template <class T>
  static std::optional<AssetOf<T>> Load(std::string_view path);
  // callBack gets the asset, or null when there is none; the pointer is
  // valid during the call only.
  template <class T>
  static void LoadAsync(std::string path, std::function<void(const AssetOf<T>* asset)> callBack);
  // A new copy of the template at path under parent, or null when the
  // template is missing (logged by the load).
  static engine::GameObject* LoadAndInstantiate(std::string_view path, engine::Transform* parent = nullptr);

  // Replaces the loader in use; null goes back to a ResourcesLoader.
  static void SetLoadMode(std::unique_ptr<ResLoader> loader);
  static ResLoader& CurrentLoader();

  // The component that runs deferred loads: the module root, made on first
  // use; null when there is none.
  static engine::Component* RoutineRunner();

 private:
  static inline std::unique_ptr<ResLoader> s_currentLoader;
  static inline engine::Handle<engine::Component> s_routineRunner;
};

template <class T>
std::optional<AssetOf<T>> ResLoader::Load(std::string_view path) {
  LoadedAsset asset = CurrentLoader().LoadRes(path, ResourceTypeOf<T>::kKind);
  if (auto* found = std::get_if<AssetOf<T>>(&asset)) return std::move(*found);
  return std::nullopt;
}

template <class T>
void ResLoader::LoadAsync(std::string path, std::function<void(const AssetOf<T>* asset)> callBack) {
  AsyncDone done;
  if (callBack)
    done = [callBack = std::move(callBack)](const LoadedAsset& asset) { callBack(std::get_if<AssetOf<T>>(&asset)); };
  CurrentLoader().LoadResAsync(std::move(path), ResourceTypeOf<T>::kKind, std::move(done));
}

}  // namespace riftguard
