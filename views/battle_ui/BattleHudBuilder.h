#pragma once

namespace engine {
class World;
}

namespace riftguard {

class BattleHudView;
class GameController;

// The battle's screen HUD on its own canvas (1920×1080, landscape): the
// hero's portrait and bars top left, wave and experience top centre, the
// time speed button top right, the skill column on the right edge with the
// big move below it, the wave countdown and its hint bottom centre and the
// relive countdown in the middle. The buttons act on `controller`.
BattleHudView& BuildBattleHud(engine::World& world, GameController& controller);

}  // namespace riftguard
