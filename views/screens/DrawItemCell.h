#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace riftguard {

class IconTile;
class RoundedImage;
class ShapeGraphic;

// One card of a draw result: the skill's tile, "x" and the pieces for a
// duplicate, a badge for a new skill or a new talent. Each time it is filled
// it drops in face down and flips over with a burst in its rank's colour; an
// epic or legendary card first trembles face down, bursts wider and keeps a
// glow behind it.
class DrawItemCell : public engine::Component {
 public:
  static constexpr float kLandTime = 0.12f;
  static constexpr float kRareHoldTime = 0.36f;
  static constexpr float kTurnTime = 0.09f;  // each half of the flip
  static constexpr std::int32_t kFirstRareRank = 2;  // epic, then legendary
  static constexpr std::uint16_t kTweenGroup = 7;    // apart from the view's own opening tweens

  engine::Handle<RoundedImage> tile;
  engine::Handle<IconTile> icon;
  engine::Handle<engine::Text> glyphText;  // the icon's letter
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> pieceCountText;  // its parent is the pieces' pill
  engine::Handle<engine::GameObject> newSkillImgObj;
  engine::Handle<engine::GameObject> newTalentImgObj;
  engine::Handle<engine::GameObject> face;  // what flips: the card and its badges
  engine::Handle<engine::GameObject> back;  // the face-down side, over the face until the flip's middle
  engine::Handle<engine::GameObject> front;  // what is written on the face, shown once it lies face up
  engine::Handle<ShapeGraphic> burst;
  engine::Handle<ShapeGraphic> glow;

  void Init(std::int32_t skillID, std::int32_t pieceCount, bool isNew);
  static bool IsRare(std::int32_t rank) { return rank >= kFirstRareRank; }
  std::int32_t Rank() const { return m_rank; }
  // Still face down or turning.
  bool Flipping() const { return m_step != Step::Shown; }

 protected:
  void OnDestroy() override;

 private:
  enum class Step { Landing, Trembling, Closing, Opening, Shown };

  void Begin(Step step);
  void OnStepFinished();
  void PlayBurst();

  std::int32_t m_rank = 0;
  Step m_step = Step::Shown;
  engine::ListenerToken m_flipToken{};
  bool m_bound = false;
};

}  // namespace riftguard
