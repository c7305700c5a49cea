#pragma once
#include <cstdint>
#include <string>

#include "combat/BattleRewards.h"
#include "combat/EndlessRewards.h"
#include "engine/core/time/Routine.h"

namespace riftguard {

class GameController;

// How the battle ends: victory, give-up or the array's fall. The first fall
// brings the one relive offer instead; settling waits for the hero's pose,
// then pays a victory's rewards and shows the result.
class BattleOutcome {
 public:
  // The toast's text for a stage that has no waves.
  static constexpr std::int32_t kNoWavesLangID = 941;
  // ... and for one with a wave that cannot be fought.
  static constexpr std::int32_t kBrokenWaveLangID = 943;
  // How long that text shows before the way home (the toast's own time).
  static constexpr float kNoWavesToastSeconds = 1.f;

  explicit BattleOutcome(GameController& battle) : m_battle(battle) {}

  bool isGameOver = false;
  bool isOnceLose = false;  // the relive offer was made
  bool isVictory = false;   // how the battle was settled
  bool resultShown = false;
  std::int32_t goldPaid = 0;
  VictoryPayout payout;  // of a victory; zero after a defeat
  EndlessPayout endlessPayout;  // of a rift run once it has ended

  // Ignored while the relive offer is open and once settled.
  void StartGameOverMode(bool ifWin, bool ifGiveUp);
  // A stage the wave table has nothing for ends at once as an error.
  void EndWithoutWaves();
  // So does one with a wave that cannot be fought (`problem` says which, in English).
  void EndOnUnplayableWave(const std::string& problem);
  bool IsReliveOfferPending() const { return m_reliveOfferPending; }

 private:
  void Settle(bool ifWin);
  engine::Routine ReturnHomeLater(std::int32_t textId);

  GameController& m_battle;
  bool m_reliveOfferPending = false;
};

}  // namespace riftguard
