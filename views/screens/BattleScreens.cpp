/*
 * Builds the three views a battle opens and installs the controller's hooks that open them. Each
 * hook that is handed a callback passes it on to a view or, when the view is gone, answers it on
 * the spot, so the controller is not left waiting.
 */
#include "views/screens/BattleScreens.h"

#include "services/ads/AdPositionID.h"
#include "combat/GameController.h"
#include "views/screens/AdView.h"
#include "views/screens/GameOverView.h"
#include "views/screens/ReliveOfferView.h"
#include "views/screens/TipsView.h"
#include "views/screens/SelectedRogueLikeView.h"

namespace riftguard {

BattleScreens BuildBattleScreens(engine::World& world, engine::Transform& canvas, GameController& controller) {
  BattleScreens screens;
  screens.roguelike = &BuildSelectedRogueLikeView(world, canvas);
  screens.relive = &BuildReliveOfferView(world, canvas);
  screens.result = &BuildGameOverView(world, canvas);
  ConnectBattleScreens(controller, screens);
  return screens;
}

void ConnectBattleScreens(GameController& controller, const BattleScreens& screens) {
  // The hooks capture these handles by value, so they do not depend on the BattleScreens struct,
  // which may be gone by the time they run.
  const engine::Handle<SelectedRogueLikeView> roguelike(screens.roguelike);
  const engine::Handle<ReliveOfferView> relive(screens.relive);
  const engine::Handle<GameOverView> result(screens.result);
  controller.showRoguelikeChoice = [roguelike](GameController::CloseCallback close) {
    if (SelectedRogueLikeView* view = roguelike.Get())
      view->ShowDetail(std::move(close));
    else if (close)
      close();
  };
  controller.showReliveOffer = [relive](GameController::ReliveAnswer answer) {
    // An empty answer skips the shared prompt, whose two callbacks would call it unchecked. The
    // answer is copied into both, as either button may be the one that ends the offer.
    if (AdView::Instance() && answer) {
      // The shell's prompt: a watched video relives, closing it settles the defeat.
      AdView::ShowAdView(std::string(AdPositionID::SPACE_REWARD_RELIVEBASE), [answer] { answer(true); },
                         [answer] { answer(false); });
      return;
    }
    if (ReliveOfferView* view = relive.Get())
      view->ShowOffer(std::move(answer));
    else if (answer)
      answer(false);
  };
  controller.showResult = [result](bool isWin, std::int32_t) {
    if (GameOverView* view = result.Get()) view->ShowDetail(isWin);
  };
  controller.showToast = [](const std::string& text) { TipsView::ShowTipsView(text); };
}

}  // namespace riftguard
