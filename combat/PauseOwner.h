#pragma once
#include <cstdint>

namespace riftguard {

// Who holds the battle still. Each view that pauses names itself, so one
// closing never restarts a battle that another still holds.
enum class PauseOwner : std::uint8_t {
  WaveChoice,   // the roguelike choice between waves
  ReliveOffer,  // the offer to rise again
  Result,       // the victory or defeat view
  Settings,     // the settings screen
  Guide,        // a tutorial step
  PlayerPause,  // the desktop pause key
  Script,       // galleries, tests and benches
};

}  // namespace riftguard
