#pragma once
#include <string>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ui/UiEvent.h"
#include "meta/SkillUpgrade.h"
#include "ui/view/BaseView.h"
#include "views/guide/GuideController.h"
#include "views/screens/UpgradeBurst.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class CollegeView;
class IconTile;
class TalentSkillCell;
class UISkill;

// The upgrade view "UpgradeSkillUI" of one skill: its card, its figures
// with what the next level adds, its talents, and the purchase of the next
// level with pieces and gold, or the way to the college for more pieces.
class UpgradeSkillView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "UpgradeSkillUI";

  engine::Handle<engine::Button> upgradeBtn;  // "UpgradeSkillBtn"
  engine::Handle<engine::Text> upgradeRequiredGoldText;
  engine::Handle<engine::GameObject> upgradeAnimation;
  engine::Handle<engine::Button> goCollegeBtn;
  engine::Handle<engine::Button> adBtn;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<CollegeView> collegeView;
  engine::Handle<UISkill> uiSkill;
  engine::Handle<engine::Image> propertyIcon;
  engine::Handle<IconTile> propertyMark;  // on propertyIcon
  engine::Handle<engine::Text> mpText;
  engine::Handle<engine::Text> damageText;
  engine::Handle<engine::Text> addDamageText;
  engine::Handle<engine::Text> rangTipText;
  engine::Handle<engine::Text> rangText;
  engine::Handle<engine::Text> cdText;
  engine::Handle<engine::Text> addCDText;
  std::vector<engine::Handle<TalentSkillCell>> talentSkillCell;

  void Init(std::int32_t skillID);
  // The purchase; a press the tutorial drives (guideClick) is not held
  // back by pieces or gold (see UpgradeSkill).
  SkillUpgradeOutcome UpgradeSkillClick(bool guideClick = false);
  void GoToCollege();

  std::int32_t SkillID() const { return m_skillID; }
  std::int32_t CurSkillLv() const { return curSkillLv; }
  std::int32_t UpgradeNeedGold() const { return upgradeNeedGold; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnUpgradeClick() { UpgradeSkillClick(GuideController::IsGuideClick()); }
  void OnCloseClick();

  std::int32_t m_skillID = 0;
  std::int32_t upgradeNeedGold = 0;
  std::int32_t curSkillLv = 1;
  std::int32_t m_shownGold = -1;  // the gold the button's readiness was worked out for
  UpgradeBurst m_burst;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerToken>> m_tokens;
};

// Shows the tip (and for gold the video offer) of a refused upgrade.
void ShowUpgradeRefusal(SkillUpgradeOutcome outcome);

// The words of a refusal for the button that would be refused (empty for
// an upgrade that would go through).
std::string UpgradeRefusalText(SkillUpgradeOutcome outcome);

// Greys an upgrade button whose press would be refused and writes the
// reason as its caption; it stays pressable, so the press still shows the
// tip (and for gold the video offer). Lit with its own caption otherwise.
void ShowUpgradeReadiness(engine::Button& button, SkillUpgradeOutcome refusal);

// Leaves the two skill screens in front for the college.
void OpenCollegeFrom(BaseView& view, CollegeView* college);

// The upgrade view over the whole `parent` canvas, hidden until shown.
UpgradeSkillView& BuildUpgradeSkillView(engine::World& world, engine::Transform& parent, CollegeView* college);

}  // namespace riftguard
