/*
 * Polls the keyboard, mouse and touches once a frame and turns them into calls on the HUD's
 * buttons, the settings view and the battle's pause. Each update first settles whether key hints
 * show, then lets a running key aim take the input, then handles Esc and the pause key, and only
 * then reads skill keys and the big move. The order matters, because an earlier step that uses the
 * input ends the frame for the later ones. The aimed slot and the player's own pause are
 * remembered between frames.
 */
#include "views/battle_ui/DesktopControls.h"

#include "combat/GameController.h"
#include "combat/Hero.h"
#include "views/battle_ui/BattleHudView.h"
#include "views/battle_ui/SkillUI.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/screens/SettingView.h"

namespace riftguard {

void DesktopControls::OnStart() { ShowKeyHints(m_mouseInUse); }

// Null covers a missing HUD, a slot past the last button and a button hidden in the hierarchy, so
// callers need one check.
SkillUI* DesktopControls::Slot(std::size_t slot) const {
  const BattleHudView* view = hud.Get();
  if (!view || slot >= view->skillUIs.size()) return nullptr;
  SkillUI* button = view->skillUIs[slot].Get();
  return button && button->GetGameObject().ActiveInHierarchy() ? button : nullptr;
}

// A real finger has an id from 1 up; the mouse is finger 0 and moves without a press.
void DesktopControls::FollowPointerKind(const engine::Input& input) {
  bool touched = false;
  for (std::size_t i = 0; i < input.TouchCount(); ++i) touched = touched || input.GetTouch(i).fingerId > 0;
  const glm::vec2 mouse = input.MousePosition();
  // The stored position starts at -1, so the first frame only records the pointer and does not
  // count as movement.
  const bool mouseMoved = m_lastMouse.x >= 0.f && mouse != m_lastMouse;
  m_lastMouse = mouse;
  if (touched && m_mouseInUse) ShowKeyHints(false);
  else if (!touched && (mouseMoved || input.AnyKeyDown()) && !m_mouseInUse) ShowKeyHints(true);
}

void DesktopControls::ShowKeyHints(bool shown) {
  m_mouseInUse = shown;
  if (const BattleHudView* view = hud.Get())
    for (const auto& handle : view->skillUIs)
      if (const SkillUI* button = handle.Get())
        if (engine::GameObject* hint = button->keyHint.Get()) hint->SetActive(shown);
  if (engine::GameObject* hint = bigMoveKeyHint.Get()) hint->SetActive(shown);
}

// True while a key aim is under way (it takes the keys and clicks).
bool DesktopControls::SteerAim(const engine::Input& input) {
  if (m_aimSlot < 0) return false;
  SkillUI* button = Slot(static_cast<std::size_t>(m_aimSlot));
  // The aim may have ended without this class, so the slot is dropped and false lets this frame's
  // keys be read as usual.
  if (!button || !button->IsKeyAiming()) {
    m_aimSlot = -1;
    return false;
  }
  const GameController* controller = GameController::Instance();
  const Hero* hero = controller ? controller->hero.Get() : nullptr;
  const engine::Touch* click = input.FindTouch(0);
  // Cancelling is tested before releasing, so if Esc and the skill key's release fall in one
  // frame, nothing is cast.
  if (!hero || hero->IsDead() || input.GetKeyDown(kCancelKey) || input.GetKeyDown(kRightClick)) {
    button->CancelKeyAim();
  } else if (input.GetKeyUp(kSkillKeys[static_cast<std::size_t>(m_aimSlot)]) ||
             (click && click->phase == engine::TouchPhase::Began)) {
    button->ReleaseKeyAim();
  } else {
    return true;
  }
  m_aimSlot = -1;
  // Still true in the frame the aim ends; otherwise the Esc that cancelled it would go on to
  // OnEscape and open the settings.
  return true;
}

void DesktopControls::Update() {
  const engine::Input* input = GetWorld().Service<engine::Input>();
  if (!input) return;
  FollowPointerKind(*input);
  if (SteerAim(*input)) return;
  // Esc and the pause key come before the paused check below, since both must also work while the
  // battle is held.
  if (input->GetKeyDown(kCancelKey)) {
    OnEscape();
    return;
  }
  if (input->GetKeyDown(kPauseKey)) {
    OnPauseKey();
    return;
  }
  GameController* controller = GameController::Instance();
  if (!controller || controller->isGameOver || controller->IsPaused()) return;
  for (std::size_t slot = 0; slot < kSkillKeys.size(); ++slot) {
    if (!input->GetKeyDown(kSkillKeys[slot])) continue;
    if (SkillUI* button = Slot(slot); button && button->BeginKeyAim()) m_aimSlot = static_cast<std::int32_t>(slot);
    // One skill key is handled per frame, the lowest slot first, even when its button refuses the
    // aim.
    return;
  }
  if (input->GetKeyDown(kBigMoveKey))
    if (const BattleHudView* view = hud.Get())
      if (engine::Button* bigMove = view->bigMoveBtn.Get(); bigMove && bigMove->IsInteractable()) bigMove->Invoke();
}

void DesktopControls::OnEscape() {
  SettingView* view = settings.Get();
  if (view && view->IsOpen()) {
    view->OnContinueClick();
    return;
  }
  if (SelectedRogueLikeView* choice = roguelike.Get(); choice && choice->GetGameObject().ActiveInHierarchy()) {
    choice->Close();
    return;
  }
  const GameController* controller = GameController::Instance();
  // The relive offer, the result or a tutorial step hold the battle: their buttons decide.
  if (!view || !controller || controller->isGameOver || controller->IsPausedBy(PauseOwner::ReliveOffer) ||
      controller->IsPausedBy(PauseOwner::Result) || controller->IsPausedBy(PauseOwner::Guide))
    return;
  view->Open();
}

void DesktopControls::OnPauseKey() {
  // Only a pause made by this key is lifted here, whatever else holds the battle.
  if (m_paused) {
    SetPaused(false);
    return;
  }
  const GameController* controller = GameController::Instance();
  // Another view has paused the battle: its buttons decide.
  if (controller && !controller->isGameOver && !controller->IsPaused()) SetPaused(true);
}

void DesktopControls::SetPaused(bool paused) {
  GameController* controller = GameController::Instance();
  if (!controller) return;
  // Flag, pause owner and panel change together; without a controller none of them does.
  m_paused = paused;
  if (paused)
    controller->Pause(PauseOwner::PlayerPause);
  else
    controller->Resume(PauseOwner::PlayerPause);
  if (engine::GameObject* panel = pausePanel.Get()) panel->SetActive(paused);
}

}  // namespace riftguard
