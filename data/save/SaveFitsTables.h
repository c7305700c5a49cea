#pragma once
#include <string>
#include <vector>

#include "data/save/PlayerData.h"

namespace riftguard {

// Puts the values of a save that the tables cannot serve to the nearest
// value they can: a current hero the hero table lacks becomes an owned hero
// it has (else its first one), a hero level or a skill level beyond its table
// becomes the nearest level there. Such a save would otherwise fight with no
// hero at all. Returns one warning per change (nothing when all fits, or
// when the tables are not loaded: that is reported on its own).
std::vector<std::string> FitSaveToTables(PlayerData& data);

}  // namespace riftguard
