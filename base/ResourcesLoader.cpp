/*
 * Turns a path and a kind into a LoadedAsset from the running game's resource store, in two ways.
 * LoadRes() answers at once through LoadFromStore() and reports what is missing. LoadResAsync()
 * starts the LoadLater() routine on the shared runner, which waits, fills a shared result and
 * hands it to the callback. In both, monostate stands for an asset that was not found.
 */
#include "base/ResourcesLoader.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/resources/ResourceStore.h"
#include "engine/core/time/Routine.h"
#include "base/ContentFailures.h"
#include "base/DLog.h"
#include "base/GameHost.h"

namespace riftguard {
namespace {

template <class Optional>
LoadedAsset FromOptional(Optional asset) {
  // An empty optional becomes monostate, the variant's first alternative and so what a default
  // LoadedAsset holds.
  if (!asset) return {};
  return LoadedAsset(std::move(*asset));
}

LoadedAsset LoadFromStore(engine::ResourceStore& store, std::string_view path, engine::ResourceKind kind) {
  switch (kind) {
    case engine::ResourceKind::Text: return FromOptional(store.LoadText(path));
    case engine::ResourceKind::Template: {
      const engine::TemplateBuilder* builder = store.LoadTemplate(path);
      if (!builder || !*builder) return {};
      return LoadedAsset(*builder);
    }
    case engine::ResourceKind::Sprite: return FromOptional(store.LoadSprite(path));
    case engine::ResourceKind::Font: return FromOptional(store.LoadFont(path));
    case engine::ResourceKind::AudioClip: return FromOptional(store.LoadAudioClip(path));
    case engine::ResourceKind::Material: return FromOptional(store.LoadMaterial(path));
  }
  return {};
}

template <engine::AsyncLoadable T>
std::shared_ptr<engine::IAsyncOperation> Request(engine::ResourceStore& store, std::string path,
                                                 std::shared_ptr<LoadedAsset> result) {
  return store.LoadAsync<T>(std::move(path), [result](const T* asset) {
    // A null asset leaves the result as it was made, at monostate, so LoadLater() needs no
    // separate failure flag.
    if (asset) *result = *asset;
  });
}

std::shared_ptr<engine::IAsyncOperation> RequestFromStore(engine::ResourceStore& store, std::string path,
                                                          engine::ResourceKind kind,
                                                          std::shared_ptr<LoadedAsset> result) {
  switch (kind) {
    case engine::ResourceKind::Text: return Request<std::string>(store, std::move(path), std::move(result));
    case engine::ResourceKind::Sprite:
      return Request<engine::SpriteAsset>(store, std::move(path), std::move(result));
    case engine::ResourceKind::Font: return Request<engine::FontAsset>(store, std::move(path), std::move(result));
    case engine::ResourceKind::AudioClip:
      return Request<engine::AudioClipAsset>(store, std::move(path), std::move(result));
    case engine::ResourceKind::Material:
      return Request<engine::MaterialAsset>(store, std::move(path), std::move(result));
    case engine::ResourceKind::Template: break;  // the store has no deferred template load
  }
  return nullptr;
}

// path and callBack are taken by value because the coroutine frame must own them across its
// suspensions; references could dangle once LoadResAsync() has returned.
engine::Routine LoadLater(std::string path, engine::ResourceKind kind, ResLoader::AsyncDone callBack) {
  co_await engine::EndOfFrame{};
  // Both this routine and the store's callback hold the result, so it outlives whichever lets go
  // first.
  auto result = std::make_shared<LoadedAsset>();
  if (kind == engine::ResourceKind::Template) {
    // Templates are code-registered builders: answer on the next frame,
    // like the store's own deferred loads.
    co_await engine::NextFrame{};
    *result = LoadFromStore(GameHost::Resources(), path, kind);
  } else {
    co_await RequestFromStore(GameHost::Resources(), path, kind, result);
  }
  if (callBack) callBack(*result);
}

}  // namespace

LoadedAsset ResourcesLoader::LoadRes(std::string_view path, engine::ResourceKind kind) {
  try {
    LoadedAsset asset = LoadFromStore(GameHost::Resources(), path, kind);
    if (std::holds_alternative<std::monostate>(asset)) {
      DLog::Error("资源加载内容出错：" + std::string(path));
      ContentFailures::Note(std::string(path));
    }
    return asset;
  } catch (const std::exception& e) {
    // A std::exception from the store ends here as a missing asset, so callers of LoadRes() have
    // one kind of failure to handle.
    DLog::Error(std::string(e.what()) + " 加载内容出错：" + std::string(path));
    ContentFailures::Note(std::string(path));
    return {};
  }
}

void ResourcesLoader::LoadResAsync(std::string path, engine::ResourceKind kind, AsyncDone callBack) {
  engine::Component* runner = RoutineRunner();
  if (!runner || !runner->IsActiveAndEnabled()) {
    // Here the callback runs inside this call, before LoadResAsync() returns, so a caller must
    // have its state ready first.
    if (callBack) callBack(LoadedAsset{});
    return;
  }
  runner->StartRoutine(LoadLater(std::move(path), kind, std::move(callBack)));
}

}  // namespace riftguard
