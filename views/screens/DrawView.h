#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ui/UiEvent.h"
#include "meta/CollegeDraw.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class DrawItemCell;

// The result of a draw "DrawResultUI": one card or ten, revealed one by one
// (each flips over with its rank's burst; an epic or legendary card holds the
// next one back a moment), then each new skill on its own panel. The close button is held until the
// reveal is over; a tap on it during the reveal finishes the reveal at once
// (every card face up, the first new skill on its panel). After the reveal
// it steps through the new skills and closes.
class DrawView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "DrawResultUI";
  static constexpr float kRevealStep = 0.1f;     // between two cards
  static constexpr float kNewSkillDelay = 1.f;  // after the last card, before the first new skill
  static constexpr float kRarePause = 0.6f;     // more after an epic or legendary card, while it turns

  engine::Handle<engine::GameObject> oneDrawPanel;
  engine::Handle<engine::GameObject> tenDrawPanel;
  engine::Handle<DrawItemCell> oneDrawSkillCell;
  std::vector<engine::Handle<DrawItemCell>> tenDrawSkillCells;
  engine::Handle<engine::GameObject> newSkillPanel;
  engine::Handle<engine::GameObject> newTalentSkillPanel;
  engine::Handle<DrawItemCell> newSkillCell;
  engine::Handle<DrawItemCell> newTalentSkillCell;
  engine::Handle<engine::Button> closeBtn;

  void Init(std::vector<DrawItem> items);
  // True while the reveal runs: the close button then finishes it rather than closing.
  bool IsCloseHeld() const { return delayClose; }
  const std::vector<std::int32_t>& NewSkillIDs() const { return newSkillIDList; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class Reveal { Idle, Cards, WaitNewSkill };

  void RevealNext();
  void FinishReveal();
  void PresentNewSkill(std::size_t k);
  void OnCloseClick();
  DrawItemCell* CellFor(std::size_t i) const;

  std::vector<DrawItem> m_items;
  std::vector<std::int32_t> newSkillIDList;
  std::size_t index = 0;
  bool delayClose = false;
  // The reveal's clock belongs to the view: closing it stops the reveal.
  Reveal m_reveal = Reveal::Idle;
  std::size_t m_revealed = 0;
  float m_wait = 0.f;
  engine::ListenerToken m_closeToken{};
};

// The results view over the whole `parent` canvas, hidden until shown.
DrawView& BuildDrawView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
