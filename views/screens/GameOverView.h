#pragma once
#include <cstdint>

#include "engine/core/ui/UiEvent.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BaseViewControlCenter;
class CoinShower;
class EndlessResultPanel;
class GoldListener;
class SkeletonGraphic;

// The result of a battle: the victory panel with the gold the battle paid,
// the first-win tip and the video that doubles the gold, or the defeat
// panel. The gold flies from the payout figure to the purse in coins, and
// the purse counts up as they land. The battle controller pays when it settles; this view only shows
// what was paid (and pays the doubling). Continue returns to "Start".
class GameOverView : public BaseView {
 public:
  engine::Handle<engine::GameObject> winPanel;
  engine::Handle<engine::GameObject> losePanel;
  engine::Handle<engine::Button> continueBtn;
  engine::Handle<engine::Button> adBtn;
  engine::Handle<engine::Text> goldCntText;
  engine::Handle<engine::Text> doubleGoldCntText;
  engine::Handle<engine::GameObject> doubleTipObj;
  engine::Handle<SkeletonGraphic> _winAnimation;
  engine::Handle<SkeletonGraphic> _lostAnimation;
  engine::Handle<GoldListener> goldCounter;
  engine::Handle<CoinShower> coinShower;
  engine::Handle<EndlessResultPanel> endlessPanel;  // a run of the endless rift shows this instead
  std::int32_t getGoldCount = 0;  // this result's gold before any doubling
  engine::Handle<BaseViewControlCenter> currentViewController;

  // Opens the view over the paused battle for its result.
  void ShowDetail(bool isWin);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnContinueClick();
  void OnAdBtnClick();
  void ShowGold(std::int32_t total, std::int32_t bonus);
  void PlaceButtons();

  std::int32_t m_paid = 0;  // all the battle paid, first-win share included
  bool m_doubled = false;
  bool m_leaving = false;
  engine::ListenerToken m_continueToken{}, m_adToken{};
};

// Lays the view out over the whole of `parent` (a 1920 x 1080 canvas under
// its view control centre): a dim backdrop, the banner, the gold, the
// first-win tip, the doubling video and continue, the purse top right. Hidden until shown.
GameOverView& BuildGameOverView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
