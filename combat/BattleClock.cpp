/*
 * Turns pause claims and the chosen speed into the world's time scale. Claims sit in a bit mask,
 * and its change between empty and non-empty is what makes Pause and Resume call Apply, which also
 * halts or restarts the timers. A speed picked during a pause is kept in timeSpeed and takes
 * effect when the last claim goes.
 */
#include "combat/BattleClock.h"

#include "base/GameManager.h"
#include "base/TimerMgr.h"
#include "combat/GameController.h"
#include "engine/core/object/World.h"
#include "services/audio/BGMController.h"

namespace riftguard {

bool BattleClock::IsPaused() const { return m_battle.GetWorld().GetTime().TimeScale() == 0.f; }

void BattleClock::Pause(PauseOwner owner) {
  // Read before the bit is set, so a second owner adds its claim without stopping the world again.
  const bool wasRunning = m_pauseOwners == 0;
  m_pauseOwners |= OwnerBit(owner);
  if (wasRunning) Apply(true);
}

void BattleClock::Resume(PauseOwner owner) {
  if (!IsPausedBy(owner)) return;
  m_pauseOwners &= ~OwnerBit(owner);
  if (m_pauseOwners == 0) Apply(false);
}

void BattleClock::ReleaseAllPauses() {
  if (m_pauseOwners == 0) return;
  m_pauseOwners = 0;
  Apply(false);
}

void BattleClock::Apply(bool paused) {
  // Dropping the last claim after the battle is over leaves the time scale as it is.
  if (!paused && m_battle.isGameOver) return;
  m_battle.GetWorld().GetTime().SetTimeScale(paused ? 0.f : timeSpeed);
  if (TimerMgr* timers = TimerMgr::Instance()) timers->IsPauseAllTimer(paused);
  if (Hero* h = m_battle.hero.Get(); h && h->isTransformed && h->transModel) h->ifGuiding = paused;
}

void BattleClock::SetTimeSpeed(float ts) {
  if (IsPaused()) return;
  // 1 stands for the player's choice: with timeSpeed at 2, SetTimeSpeed(1) sets the scale to 2.
  if (ts == 1.f) ts = timeSpeed;
  m_battle.GetWorld().GetTime().SetTimeScale(ts);
  if (ts <= 1.f) {
    m_battle.hud.musicPitch = ts;
    BGMController::SetPitch(ts);
  }
}

void BattleClock::OnTimeSpeedButton() {
  timeSpeed = timeSpeed == 1.f ? 2.f : 1.f;
  if (GameManager::Instance) GameManager::Instance->chosenTimeSpeed = timeSpeed;
  SetTimeSpeed(timeSpeed);
  m_battle.hud.oneSpeedShown = timeSpeed == 1.f;
  m_battle.hud.twoSpeedShown = timeSpeed == 2.f;
}

float BattleClock::ChosenSpeed() { return GameManager::Instance ? GameManager::Instance->chosenTimeSpeed : 1.f; }

void BattleClock::StartAt(float speed) {
  timeSpeed = speed;
  m_battle.hud.oneSpeedShown = timeSpeed == 1.f;
  m_battle.hud.twoSpeedShown = timeSpeed == 2.f;
  if (timeSpeed != 1.f) SetTimeSpeed(timeSpeed);
}

}  // namespace riftguard
