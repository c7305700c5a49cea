/*
 * Samples the running battle's hash at one-second marks of game time, starting the marks afresh
 * whenever the current GameController changes, and counts frames whether or not a battle runs.
 */
#include "app/BattleHashWatcher.h"

#include "combat/GameController.h"
#include "combat/TeleportationArray.h"
#include "engine/core/object/World.h"

namespace riftguard {

void BattleHashWatcher::LateUpdate() {
  ++watched->frames;
  GameController* controller = GameController::Instance();
  if (!controller) {
    m_battle = nullptr;
    return;
  }
  const double now = GetWorld().GetTime().GameTime();
  if (controller != m_battle) {
    m_battle = controller;
    ++watched->battles;
    m_battleStart = now;
    m_nextSample = 1.0;
  }
  // A long frame can pass several marks: going from 0.9 to 3.2 seconds takes the samples for 1, 2
  // and 3 at once, all from the same state.
  while (now - m_battleStart >= m_nextSample) {
    watched->hash.Sample(*controller, GetWorld().FindObjectOfType<TeleportationArray>());
    m_nextSample += 1.0;
  }
}

}  // namespace riftguard
