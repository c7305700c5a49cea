#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace riftguard {

class SkeletonGraphic;
class UISkill;

// One offer slot of the roguelike choice: the skill card, its price in
// roguelike experience and the buy button.
class RogueLikeSkillCell : public engine::Component {
 public:
  engine::Handle<UISkill> uiSkill;
  engine::Handle<engine::Button> buyBtn;
  engine::Handle<engine::Text> costXpText;
  engine::Handle<SkeletonGraphic> _levelupAnimation;
  std::int32_t skillID = 0;
  std::int32_t skillLevel = 0;
  std::int32_t needXp = 0;
  std::function<void(std::int32_t price)> action;  // told the price after a purchase
  // Pays for the offer and strengthens the hero; false when it was refused.
  // The view hands in its offers' purchase.
  std::function<bool()> buyOffer;

  // Shows an offer and makes it buyable again.
  void ShowUI(std::int32_t skillId, std::int32_t skillLv, std::function<void(std::int32_t)> cb);
  // Bought and not yet shown again: further taps are ignored.
  bool IsSold() const { return m_sold; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuyBtnClickEvent();

  bool m_sold = false;
  engine::ListenerToken m_buyToken{};
};

}  // namespace riftguard
