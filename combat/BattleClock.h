#pragma once
#include <cstdint>

#include "combat/PauseOwner.h"

namespace riftguard {

class GameController;

// The battle's time: the speed the player chose (1x or 2x) and who holds the
// battle still. Pausing is owned: each view that stops the battle holds its
// own claim, and the battle runs again only once no claim is left.
class BattleClock {
 public:
  explicit BattleClock(GameController& battle) : m_battle(battle) {}

  float timeSpeed = 1.f;  // the player's choice; slow motion comes back to it

  // The speed the player last chose with the button, kept by the shell while
  // the game runs: the next battle starts at it (where the button is shown).
  static float ChosenSpeed();
  // Starts the battle at `speed` (1 or 2), its signs showing it.
  void StartAt(float speed);

  void Pause(PauseOwner owner);
  void Resume(PauseOwner owner);
  // Drops every claim at once (galleries stepping between pages).
  void ReleaseAllPauses();
  bool IsPausedBy(PauseOwner owner) const { return (m_pauseOwners & OwnerBit(owner)) != 0; }
  bool IsPaused() const;
  // The world's time scale (1: the chosen speed), and below 1 the music's
  // pitch with it. Ignored while paused.
  void SetTimeSpeed(float ts);
  void OnTimeSpeedButton();
  // Stops or restarts world time, the timers and a transformation's own
  // clock; a settled battle never starts again.
  void Apply(bool paused);

 private:
  static std::uint32_t OwnerBit(PauseOwner owner) { return 1u << static_cast<std::uint32_t>(owner); }

  GameController& m_battle;
  std::uint32_t m_pauseOwners = 0;
};

}  // namespace riftguard
