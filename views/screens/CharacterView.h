#pragma once
#include <string_view>

#include "engine/core/ui/UiEvent.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BaseViewControlCenter;
class HeroPanel;
class SelectSkillView;
class SkillCollectionView;

// The hero screen "HeroUI": the hero panel with its level purchase, the
// normal attack's card on a tap, and the doors to the skill choice and the
// collection.
class CharacterView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "HeroUI";

  engine::Handle<engine::Button> closeBtnObj;  // "HeroCloseBtn"
  engine::Handle<engine::GameObject> normalSkillDetailObj;
  engine::Handle<engine::Button> normalSkillBtn;
  engine::Handle<engine::Button> bigMoveSkillBtn;
  engine::Handle<engine::Button> passiveSkillBtn;
  engine::Handle<engine::Button> skillCollectionBtn;  // "HeroSkillBtn"
  engine::Handle<engine::Button> adBtn;
  engine::Handle<HeroPanel> heroPanel;
  engine::Handle<SelectSkillView> selectSkillView;  // the big-move and passive slots open it
  engine::Handle<SkillCollectionView> skillCollectionView;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnCloseClick();
  void OnNormalSkillClick();
  void OnBigMoveClick() { OpenSkillChoice(false); }
  void OnPassiveClick() { OpenSkillChoice(true); }
  void OpenSkillChoice(bool isPassive);
  void OnSkillCollectionClick();

  engine::Handle<BaseViewControlCenter> m_center;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerToken>> m_tokens;
};

// The hero screen over the whole `parent` canvas, hidden until shown.
CharacterView& BuildCharacterView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
