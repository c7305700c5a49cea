#pragma once

namespace riftguard {

// One outside service behind the advertising facade (an ad network, the
// mediation network, the platform core). The facade drives every adapter
// through these three hooks; each does nothing unless the adapter says so.
class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual void Init() {}
  // Once a frame, on the main thread.
  virtual void OnUpdate() {}
  virtual void OnRelease() {}
};

}  // namespace riftguard
