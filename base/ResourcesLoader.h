#pragma once
#include <string>
#include <string_view>

#include "base/ResLoader.h"

namespace riftguard {

// The default loader: asks the engine's resource store of the running game
// (GameHost::Resources()) and logs what it cannot find.
class ResourcesLoader final : public ResLoader {
 public:
  // A missing asset is logged as an error and gives monostate.
  LoadedAsset LoadRes(std::string_view path, engine::ResourceKind kind) override;
  // Runs on RoutineRunner(): waits for the end of this frame, then loads
  // through the store's deferred loads, so callBack runs on a later frame.
  // A missing asset calls back with monostate, without a log; so does a
  // load for which there is no active runner, at once.
  void LoadResAsync(std::string path, engine::ResourceKind kind, AsyncDone callBack) override;
};

}  // namespace riftguard
