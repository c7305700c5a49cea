#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "combat/RoguelikeOffers.h"
#include "engine/core/time/Routine.h"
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
class Hero;
class RogueLikeSkillCell;

// The roguelike choice between two waves: three offers bought with the
// battle's roguelike experience, a paid re-draw of all three, and once per
// opening a video for more experience. The pool, the draws and the
// purchase are the battle's RoguelikeOffers, the same rules the automatic
// player buys by; this view shows them and animates the purchases.
class SelectedRogueLikeView : public BaseView {
 public:
  static constexpr std::size_t kSlots = 3;
  static constexpr float kRedrawDelay = 0.2f;  // real seconds between a bought card leaving and the next

  engine::Handle<engine::Button> adBtn;
  engine::Handle<engine::Button> refreshBtn;
  engine::Handle<engine::Text> refreshNextXpVal;
  engine::Handle<engine::Text> xpText;
  std::vector<engine::Handle<RogueLikeSkillCell>> skillCellList;
  std::vector<std::int32_t> selectedSkillIds;  // the skill shown in each slot; 0 = empty
  engine::Handle<Hero> hero;
  engine::Handle<BaseViewControlCenter> currentViewController;
  std::int32_t xpVal = 0;  // kept equal to the battle's XpValue

  // Opens the view over the paused battle with new offers; `action` runs
  // once the view has closed (the battle then resumes with the next wave).
  void ShowDetail(std::function<void()> action);
  // The close control: back on the control centre that opened the view.
  void Close();
  const RoguelikeOffers& Offers() const { return m_offers; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnAdBtnClick();
  void RefreshBtnClick();
  // Shows the slot's current offer; an empty slot hides its card.
  void ShowSlot(std::size_t slot);
  void OnPurchased(std::size_t slot, std::int32_t price);
  engine::Routine RedrawAfterDelay(std::size_t slot);
  void ResetSlots();
  void ShowXp();

  RoguelikeOffers m_offers;
  std::array<bool, kSlots> m_leaving{};  // the slot's bought card is sliding away
  std::array<engine::ListenerToken, kSlots> m_slideTokens{};
  std::array<engine::ListenerToken, kSlots> m_scaleTokens{};
  bool m_adRewarded = false;
  engine::ListenerToken m_adToken{}, m_refreshToken{};
};

// Lays the view out over the whole of `parent` (a canvas of 1920 x 1080
// under its view control centre): a dim backdrop, the title, three offer
// cards with price and buy button, the experience, the re-draw button with
// its price, the video button and the continue button. Hidden until shown.
SelectedRogueLikeView& BuildSelectedRogueLikeView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
