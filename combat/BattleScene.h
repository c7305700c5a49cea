#pragma once

namespace engine {
class World;
}

namespace riftguard {

class GameController;

// The battlefield: camera, the teleportation array at the centre, the hero's
// place, four spawn anchors, the aim marker and the battle controller (its
// stage comes from the shell; set `levels` before the first frame to choose
// another). Adds a timer service when none runs yet.
GameController& BuildBattleScene(engine::World& world);

}  // namespace riftguard
