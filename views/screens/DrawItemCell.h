#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace riftguard {

class IconTile;
class RoundedImage;

// One card of a draw result: the skill's tile, "x" and the pieces for a
// duplicate, a badge for a new skill or a new talent. It scales in each
// time it is filled.
class DrawItemCell : public engine::Component {
 public:
  static constexpr float kScaleInTime = 0.2f;

  engine::Handle<RoundedImage> tile;
  engine::Handle<IconTile> icon;
  engine::Handle<engine::Text> glyphText;  // the icon's letter
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> pieceCountText;  // its parent is the pieces' pill
  engine::Handle<engine::GameObject> newSkillImgObj;
  engine::Handle<engine::GameObject> newTalentImgObj;

  void Init(std::int32_t skillID, std::int32_t pieceCount, bool isNew);

 protected:
  void Update() override;

 private:
  float m_scaleTime = kScaleInTime;
};

}  // namespace riftguard
