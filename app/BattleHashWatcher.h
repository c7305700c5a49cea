#pragma once
#include <cstdint>
#include <memory>

#include "combat/BattleHash.h"
#include "engine/core/object/Component.h"

namespace riftguard {

// What the watcher saw; outlives the world, so the program can print it
// after the last frame.
struct WatchedBattles {
  BattleHash hash;
  std::int32_t battles = 0;  // battle scenes that were running while watched
  std::int64_t frames = 0;
};

// Hashes every battle the game plays, the way the headless stage runs do:
// one sample per simulated second of each battle. Recordings and their
// replays print it to show they played alike.
class BattleHashWatcher : public engine::Component {
 public:
  std::shared_ptr<WatchedBattles> watched = std::make_shared<WatchedBattles>();

 protected:
  void LateUpdate() override;

 private:
  const void* m_battle = nullptr;  // the controller being sampled
  double m_battleStart = 0.0;
  double m_nextSample = 1.0;
};

}  // namespace riftguard
