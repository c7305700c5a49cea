#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class GameController;
class GameOverView;
class ReliveOfferView;
class SelectedRogueLikeView;

// The views the battle opens over its HUD.
struct BattleScreens {
  SelectedRogueLikeView* roguelike = nullptr;
  ReliveOfferView* relive = nullptr;
  GameOverView* result = nullptr;
};

// Builds the roguelike choice, the relive offer and the result view on
// `canvas` (the battle's 1920 x 1080 canvas with its view control centre;
// build them after the HUD so they lie over it) and hooks them to the
// controller's showRoguelikeChoice, showReliveOffer and showResult. The
// relive is asked by the shell's ad prompt ("ReliveBase") where it exists,
// else by the battle's own offer.
BattleScreens BuildBattleScreens(engine::World& world, engine::Transform& canvas, GameController& controller);
// The hooks alone, for views built elsewhere. The hooks hold the views
// weakly: a view that is gone answers as if unset (the choice closes, the
// relive is declined).
void ConnectBattleScreens(GameController& controller, const BattleScreens& screens);

}  // namespace riftguard
