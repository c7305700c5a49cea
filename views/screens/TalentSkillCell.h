#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace riftguard {

class UISkill;

// A talent of the skill in the upgrade view: its card and figures when the
// player owns it, a locked face when not.
class TalentSkillCell : public engine::Component {
 public:
  engine::Handle<UISkill> uiSkill;
  engine::Handle<engine::GameObject> activePanel;
  engine::Handle<engine::GameObject> noActivePanel;
  engine::Handle<engine::Text> figuresText;  // damage and range at the talent's own level; may be absent

  // Id 0: a place without a talent.
  void Init(std::int32_t skillID);
  std::int32_t SkillID() const { return m_skillID; }

 private:
  std::int32_t m_skillID = 0;
};

}  // namespace riftguard
