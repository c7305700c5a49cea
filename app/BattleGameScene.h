#pragma once
#include <cstdint>
#include <optional>

#include "combat/TrialLoadout.h"

namespace engine {
class World;
}

namespace riftguard {

// How the command line asks the battle scene to start.
struct BattleLaunch {
  std::optional<std::int32_t> stage;      // else the stage the player selected
  std::optional<std::int32_t> heroLevel;  // try a level: the save is then not written
  bool autoPlayer = false;                // the automatic player fights
  TrialLoadout loadout;                   // try skills: the save is then not written
  std::int32_t showcase = 0;              // a skill shown at work on a crowd (with the automatic player)
  bool endless = false;                   // the endless rift instead of a stage
};
void SetBattleLaunch(const BattleLaunch& launch);

// After a trial battle (a tried level or loadout) the save in memory
// holds the trial's figures: put back the save as it was before the trial,
// and let it be written again. Nothing happens when no trial ran.
void RestoreSaveAfterTrial();

// The battle scene "Game": the battlefield, its controller and the HUD.
void BuildGameScene(engine::World& world);

}  // namespace riftguard
