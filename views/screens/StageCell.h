#pragma once
#include "base/Subscription.h"
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/ui/UiEvent.h"
#include "data/save/PlayerData.h"
#include "meta/GoldMine.h"
#include "data/tables/StageData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace riftguard {

// One stage on the map, a medallion that shows whether it is cleared, the
// one to play next or locked, with its gold mine: a cleared stage's mine fills
// while the player is away and while the screen is open, and its button
// sends the gold flying to the gold counter "BarCoin".
class StageCell : public engine::Component {
 public:
  static constexpr float kCoinFlightSeconds = 0.5f;

  engine::Handle<engine::Button> iconBtn;
  engine::Handle<engine::GameObject> activeIcon;
  engine::Handle<engine::GameObject> currentHalo;  // round the stage to play next
  engine::Handle<engine::GameObject> clearedMark;
  engine::Handle<engine::GameObject> lockMark;     // a stage not reached yet
  engine::Handle<engine::GameObject> activeLine;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::GameObject> goldMineObj;
  engine::Handle<engine::GameObject> activeGoldMineIcon;
  engine::Handle<engine::GameObject> activeGoldMineLine;
  engine::Handle<engine::Image> countDown;
  engine::Handle<engine::Text> goldCount;
  engine::Handle<engine::GameObject> goldGetObj;
  engine::Handle<engine::Button> goldGetBtn;
  engine::Handle<engine::GameObject> coinAnimation;

  std::int32_t index = 0;
  bool isActiveGoldMine = false;
  float t = 0.f;
  float intervalTime = 0.f;
  std::int32_t numPerSec = 0;
  std::int32_t numLimit = 0;
  std::int32_t curGoldCount = 0;

  // isActive: the stage is cleared; isCurChapter: the stage to play next.
  void Init(std::int32_t chapterID, bool isActive, bool isCurChapter);
  // Sends the coin to the gold counter; the gold is paid when it lands.
  void OnGoldGetClick();
  bool CoinFlying() const { return m_coinFlying; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnIconClick();
  void OnCoinLanded();
  void ShowCount();

  std::optional<StageData> m_stage;
  engine::Handle<engine::Transform> goldMainTran;

  // Where a collected coin lands: the middle of the gold counter's coin.
  static glm::vec3 CounterCoinCentre(const engine::Transform& counter);
  glm::vec3 defaultCoinPos{0.f};
  bool m_coinFlying = false;
  engine::ListenerToken m_iconToken{}, m_goldToken{};
  Subscription m_guideSubscription;
};

}  // namespace riftguard
