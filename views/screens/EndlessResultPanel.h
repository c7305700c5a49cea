#pragma once

#include "combat/EndlessRewards.h"
#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace riftguard {

// The result view's panel for a run of the endless rift: the wave reached,
// the best wave (with a badge when this run set it), the gold paid and what
// of today's rift gold is used.
class EndlessResultPanel : public engine::Component {
 public:
  engine::Handle<engine::Text> waveText;
  engine::Handle<engine::Text> bestText;
  engine::Handle<engine::GameObject> newBestObj;
  engine::Handle<engine::Text> goldText;
  engine::Handle<engine::Text> todayText;

  void Show(const EndlessPayout& payout);
};

// The panel over the result view's content, hidden until shown.
EndlessResultPanel& BuildEndlessResultPanel(engine::World& world, engine::RectTransform& content);

}  // namespace riftguard
