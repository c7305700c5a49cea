#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ui/UiEvent.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class CollegeView;
class TransformSkillCell;

// The skill choice "SelectSkillUI": every big move, or every passive, of
// the skill table; a press on one makes it the hero's.
class SelectSkillView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "SelectSkillUI";

  std::vector<engine::Handle<TransformSkillCell>> transformSkillCell;
  std::vector<engine::Handle<engine::Button>> cellButtons;  // the choice of cell i
  engine::Handle<engine::Button> adBtn;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Text> titleText;

  void Init(bool isPassive);
  void OnSelectSkillClick(int idx);
  bool IsPassive() const { return m_isPassive; }
  // The skill ids listed, in table order.
  const std::vector<std::int32_t>& SkillIds() const { return m_ids; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCloseClick();

  int curIndex = -1;
  bool m_isPassive = false;
  bool m_bannerShown = false;
  std::vector<std::int32_t> m_ids;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerToken>> m_tokens;
};

// The skill choice over the whole `parent` canvas, hidden until shown.
SelectSkillView& BuildSelectSkillView(engine::World& world, engine::Transform& parent, CollegeView* college);

}  // namespace riftguard
