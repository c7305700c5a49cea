#pragma once
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace riftguard {

class BattleHudView;
class SelectedRogueLikeView;
class SettingView;
class SkillUI;

// The battle at a desk: keys 1 to 5 aim the skill on that button at the
// mouse pointer, letting the key go or a click releases it, Esc or a right
// click cancels; Space fires the big move; Esc with no aim closes the
// roguelike choice or pauses the battle (and resumes it). The buttons show
// their keys once a key or a mouse is used (a phone never shows them) and
// hide them after a touch. Sits on the HUD's canvas.
class DesktopControls : public engine::Component {
 public:
  static constexpr std::array<const char*, 5> kSkillKeys{"1", "2", "3", "4", "5"};
  static constexpr const char* kBigMoveKey = "Space";
  static constexpr const char* kCancelKey = "Escape";
  static constexpr const char* kPauseKey = "P";
  static constexpr const char* kRightClick = "Mouse Right";  // how the window reports the right button

  engine::Handle<BattleHudView> hud;
  engine::Handle<SelectedRogueLikeView> roguelike;
  engine::Handle<SettingView> settings;
  engine::Handle<engine::GameObject> pausePanel;
  engine::Handle<engine::GameObject> bigMoveKeyHint;

  bool ShowsKeyHints() const { return m_mouseInUse; }
  bool PausedByKey() const { return m_paused; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void FollowPointerKind(const engine::Input& input);
  void ShowKeyHints(bool shown);
  SkillUI* Slot(std::size_t slot) const;
  bool SteerAim(const engine::Input& input);
  void OnEscape();
  void OnPauseKey();
  void SetPaused(bool paused);

  std::int32_t m_aimSlot = -1;  // the slot whose key aims now
  bool m_mouseInUse = false;
  bool m_paused = false;
  glm::vec2 m_lastMouse{-1.f};
};

}  // namespace riftguard
