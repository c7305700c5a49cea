/*
 * Takes one skill button from press to cooldown. The drag callbacks check the energy, start an aim
 * once the finger has left the button, and on release either cancel it or hand the skill's index
 * to the hero; a key aim enters through the same OnDragStart and OnDragEnd. The hero's status
 * SelectedSkill marks an aim under way and is what keeps two buttons from aiming at once. Letting
 * go costs nothing: payment and cooldown wait for the hero's release event, which OnRelease
 * matches by skill ID. Init has to run first, since without a skill and hero the aim is refused.
 */
#include "views/battle_ui/SkillUI.h"
#include "views/kit/IconTile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/audio/VibrateManager.h"
#include "combat/GameController.h"
#include "combat/Hero.h"
#include "combat/WarningMarker.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/battle_ui/WarningUI.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/TipsView.h"
#include "base/DLog.h"
#include "base/Timer.h"
#include "combat/Skill.h"
#include "ui/widget/SkeletonGraphic.h"

namespace riftguard {
namespace {

void VibrateIfOn() {
  if (VibrateManager* vibrate = VibrateManager::Instance; vibrate && vibrate->Shock()) vibrate->Virate();
}

// Null when the object's transform is not a RectTransform, so callers check the result before
// measuring.
engine::RectTransform* RectOfObject(const engine::GameObject& object) {
  return dynamic_cast<engine::RectTransform*>(&object.GetTransform());
}

}  // namespace

// --- Set-up ---

void SkillUI::OnCreate() {
  dragStartAction = [this] { CheckReady(); };
  dragAction = [this] { AimStep(); };
  dragEndAction = [this] { OnDragEnd(); };
  dragGiveUpAction = [this] { GiveUp(); };
  longPressAction = [this] {
    if (HeroAlive()) ShowDetail();
  };
  pressUpAction = [this] { HideDetail(); };
  const engine::Handle<SkillUI> self(this);
  // The event lives outside the button, so the callback holds a handle and looks the button up at
  // each call instead of keeping a raw pointer that could outlive it.
  m_releaseSubscription = GameController::OnHeroAttackSkillIDEvent.Add([self](std::int32_t id) {
    if (SkillUI* button = self.Get()) button->OnRelease(id);
  });
  m_mpSubscription = GameController::OnHeroMpChangedEvent.Add([self] {
    if (SkillUI* button = self.Get()) button->CheckGlow();
  });
}

void SkillUI::OnDestroy() {
  m_releaseSubscription.Reset();
  m_mpSubscription.Reset();
}

void SkillUI::Init(std::shared_ptr<Skill> sk, std::int32_t inx) {
  // A null skill changes nothing. On a fresh button isClick then stays false, and no aim can
  // start.
  if (!sk) return;
  skill = std::move(sk);
  index = inx;
  isClick = true;
  const engine::Color picture = PropertyColor(static_cast<std::int32_t>(skill->skillProperty));
  if (engine::Image* frame = rankImg.Get()) frame->color = RankColor(static_cast<std::int32_t>(skill->quality));
  const std::string name = LanguageManager::GetLanguage(skill->nameID);
  if (IconTile* tile = iconTile.Get())
    tile->Show({skill->iconPath, IconLook::kNone, static_cast<std::int32_t>(skill->skillProperty), SkillSign(name)});
  // The picture in the property's colour; a missing one is a tile of it.
  if (engine::Image* image = icon.Get()) image->color = picture;
  if (engine::Text* label = nameTxt.Get()) label->text = name;
  if (engine::Text* sign = iconSign.Get()) sign->text = SkillSign(name);
  if (engine::Text* cost = costTxt.Get()) cost->text = std::to_string(skill->costEnergy);
  const engine::Image* source = icon.Get();
  // The mask and the grey copy take the sprite the icon holds at this moment, so a later change of
  // icon needs another Init. A fill of 1 is the ready state; the cooldown runs it from 0 back to
  // 1.
  if (engine::Image* mask = maskImg.Get()) {
    mask->SetFillAmount(1.f);
    if (source) mask->sprite = source->sprite;
    mask->color = picture;
  }
  if (engine::Image* grey = icon_gray.Get()) {
    if (source) grey->sprite = source->sprite;
    grey->color = picture;
    grey->materialTint = kGreyMaterial;
  }
  // An early lookup whose result may be null; OnDragStart tries again.
  Marker();
  GameController* controller = GameController::Instance();
  hero = controller ? controller->hero : engine::Handle<Hero>();
  if (controller) controller->skillButtonsPay = true;
  if (const engine::RectTransform* rect = RectOfObject(GetGameObject())) {
    // Both sides use the x scale, which presumes a uniformly scaled button: 130 by 130 at scale
    // 0.5 is stored as 65 by 65. AimStep reuses these sizes, so a later resize is not noticed.
    const float scaleX = rect->LocalScale().x;
    skillPanelWidth = rect->Size().x * scaleX;
    skillPanelHeight = rect->Size().y * scaleX;
  }
  CheckGlow();
}

// A dead hero casts nothing: the button says so and counts down to the revive.
void SkillUI::LateUpdate() {
  const Hero* h = hero.Get();
  const bool down = h && h->IsDead();
  // Switches the veil only when its state differs from the hero's, not on each frame.
  if (engine::GameObject* veil = downVeil.Get(); veil && veil->ActiveSelf() != down) veil->SetActive(down);
  if (!down) return;
  // Rounded up, so 2.3 seconds left reads 3 and 0 appears only once the time has run out.
  if (engine::Text* count = downCountTxt.Get())
    count->text = std::to_string(static_cast<int>(std::ceil(std::max(h->rebirthTime, 0.f))));
}

// --- Dragging ---

void SkillUI::CheckReady() {
  // Leaving here keeps isEnough from the previous drag, which is why AimStep repeats the same
  // three checks.
  if (!skill || !isClick || !HeroAlive()) return;
  ShowDetail();
  if (IsFree()) {
    isEnough = true;
    return;
  }
  // HeroAlive above has proved the handle is not empty. Energy equal to the cost is enough.
  isEnough = hero.Get()->Mp() >= static_cast<float>(skill->costEnergy);
  if (!isEnough) TipsView::ShowTipsView(LanguageManager::GetLanguage(kNotEnoughEnergyTextId));
}

// Works in canvas units: the finger is compared with the button's rectangle to start the aim, then
// with the cancel zone to set the highlight and the flag that OnDragEnd reads.
void SkillUI::AimStep() {
  if (!isEnough) return;
  if (!skill || !isClick || !HeroAlive()) {
    if (WarningUI* marker = warning.Get()) marker->SetSwitch(false);
    ShowCancelPanel(false);
    return;
  }
  const glm::vec2 p = FingerPosition();
  const CanvasRect button = RectOf(CanvasPosition(), skillPanelWidth, skillPanelHeight);
  const bool insideButton = p.x >= button.left && p.x <= button.right && p.y >= button.bottom && p.y <= button.top;
  // The aim begins once the finger has left the button.
  if (hero.Get()->status != Status::SelectedSkill && !insideButton) OnDragStart();
  // Edges do not count as inside. That makes the all-zero rectangle of a missing zone contain
  // nothing, not even the (0, 0) that FingerPosition returns without a touch.
  isContainCancel = CancelRect().StrictlyContains(p);
  if (engine::GameObject* zone = cancelPanel.Get(); zone && zone->GetTransform().ChildCount() > 0)
    zone->GetTransform().GetChild(0)->GetGameObject().SetActive(isContainCancel);
}

void SkillUI::OnDragStart() {
  Hero* h = hero.Get();
  // The status doubles as the entry guard: an aim begun by this button or another one with the
  // same hero is not started twice.
  if (!h || h->status == Status::SelectedSkill) return;
  HideDetail();
  if (!isEnough) return;
  // The marker is shaped for the skill before it is switched on. Without a marker the aim still
  // goes ahead, just with nothing drawn.
  if (WarningUI* marker = Marker()) {
    VibrateIfOn();
    marker->ShowWarningCircle(*skill);
    marker->SetSwitch(true);
  }
  h->status = Status::SelectedSkill;
  ShowCancelPanel(true);
  // Clears the result of an earlier aim, which may have ended inside the zone.
  isContainCancel = false;
  SetTimeSpeed(kAimTimeSpeed);
  // Hides the first child of the buttons, not the buttons themselves, so this one stays active
  // during its own drag.
  ShowOrHideSkillUI(GetWorld(), false);
}

void SkillUI::OnDragEnd() {
  HideDetail();
  Hero* h = hero.Get();
  // A press that never left the button has not set the status, so it ends here with just the card
  // hidden.
  if (!h || h->status != Status::SelectedSkill || !isEnough) return;
  WarningUI* marker = warning.Get();
  // The marker, zone, speed and buttons are put back before the outcome is chosen, so the
  // cancelled, refused and accepted cases share one clean-up.
  if (marker) marker->SetSwitch(false);
  ShowCancelPanel(false);
  SetTimeSpeed(1.f);
  ShowOrHideSkillUI(GetWorld(), true);
  // Cancelling is tested first: letting go in the zone shows no refusal tip, even when the marker
  // stands on forbidden ground.
  if (isContainCancel) {
    h->status = Status::Idle;
  } else if (marker && marker->unableReleaseSkill) {
    h->status = Status::Idle;
    TipsView::ShowTipsView(LanguageManager::GetLanguage(kRefusedSpotTextId));
  } else if (isClick && HeroAlive()) {
    // The hero walks, turns and releases it; the energy is paid then.
    h->OnSelectedSkillAttack(index);
    // The pending mark is left only if the hero has really taken up this index; otherwise nothing
    // would be on its way to that spot.
    if (marker && skill && h->skInx == index) marker->LeavePendingMark(skill->skillID);
  }
}

// --- Aiming with a key ---

bool SkillUI::BeginKeyAim() {
  // Makes the checks of CheckReady at once, without showing the card, and returns false before
  // anything has been changed for the aim.
  Hero* h = hero.Get();
  if (!skill || !isClick || !HeroAlive() || !GetGameObject().ActiveInHierarchy()) return false;
  if (h->status == Status::SelectedSkill) return false;  // another aim is under way
  isEnough = IsFree() || h->Mp() >= static_cast<float>(skill->costEnergy);
  if (!isEnough) {
    TipsView::ShowTipsView(LanguageManager::GetLanguage(kNotEnoughEnergyTextId));
    return false;
  }
  // A key has no button rectangle to leave, so the aim opens directly instead of through AimStep.
  OnDragStart();
  // Comes after OnDragStart, which may be what first finds the marker. Closing the marker clears
  // the flag, so each key aim sets it anew.
  if (WarningUI* marker = warning.Get()) marker->followMouse = true;
  m_keyAiming = true;
  return true;
}

void SkillUI::ReleaseKeyAim() {
  if (!m_keyAiming) return;
  // Cleared before the work, so a second release or a cancel afterwards does nothing.
  m_keyAiming = false;
  const engine::Input* input = GetWorld().Service<engine::Input>();
  const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  // The cancel test is made once, at letting go, with the mouse position in place of the touch
  // that AimStep reads.
  if (input && canvas) isContainCancel = CancelRect().StrictlyContains(canvas->ScreenToCanvas(input->MousePosition(), input->ScreenSize()));
  OnDragEnd();
}

void SkillUI::CancelKeyAim() {
  if (!m_keyAiming) return;
  m_keyAiming = false;
  GiveUp();
  SetTimeSpeed(1.f);
}

void SkillUI::GiveUp() {
  // Nothing has to be refunded, because energy is taken in OnRelease and not while aiming.
  if (Hero* h = hero.Get()) h->status = Status::Idle;
  if (WarningUI* marker = warning.Get()) marker->SetSwitch(false);
  ShowCancelPanel(false);
  ShowOrHideSkillUI(GetWorld(), true);
}

// --- Release and cooldown ---

void SkillUI::OnRelease(std::int32_t skillID) {
  // The event carries just an ID, so a button ignores releases of skills other than its own.
  if (!skill || skillID != skill->skillID) return;
  if (Hero* h = hero.Get(); h && !IsFree()) h->SetMpValue(-static_cast<float>(skill->costEnergy));
  // Must precede CheckGlow, which would otherwise keep the glow lit while enough energy is left
  // for another cast.
  isClick = false;
  CheckGlow();
  // Read once and captured, so the fill is measured against the same length for the whole
  // cooldown.
  const float c = skill->GetSkillCD();
  DLog::L(std::to_string(skillID) + "技能CD时长 " + DLog::ToText(c), DLog::BattleTag);

  const std::shared_ptr<Timer> timer = Timer::Create(c, true, false);
  const engine::Handle<SkillUI> self(this);
  timer->onEnter = [self] {
    SkillUI* button = self.Get();
    if (engine::Image* cost = button ? button->costImg.Get() : nullptr) cost->materialTint = kGreyMaterial;
  };
  // The timer owns this callback, so it captures itself weakly; a shared pointer would form a
  // cycle and keep the timer alive for good.
  timer->onStay = [self, weak = std::weak_ptr<Timer>(timer), c] {
    SkillUI* button = self.Get();
    engine::Image* mask = button ? button->maskImg.Get() : nullptr;
    const std::shared_ptr<Timer> t = weak.lock();
    // With a cooldown of 8 and 6 seconds remaining the fill is 1 - 6 / 8 = 0.25. A zero cooldown
    // goes straight to 1 instead of dividing by zero.
    if (mask && t) mask->SetFillAmount(c > 0.f ? 1.f - t->GetRemainTime() / c : 1.f);
  };
  timer->onEnd = [self] {
    SkillUI* button = self.Get();
    if (!button) return;
    // Set before the CheckGlow below, which reads it to decide whether the glow may return.
    button->isClick = true;
    // Ready again: the last tick fell just short of the end.
    if (engine::Image* mask = button->maskImg.Get()) mask->SetFillAmount(1.f);
    if (engine::Image* cost = button->costImg.Get()) cost->materialTint = engine::Color::White();
    button->CheckGlow();
  };
}

void SkillUI::CheckGlow() {
  SkeletonGraphic* glow = cdReadyAnimation.Get();
  if (!glow) return;
  engine::GameObject& object = glow->GetGameObject();
  const Hero* h = hero.Get();
  if (!skill || !isClick || !h || h->Mp() < static_cast<float>(skill->costEnergy)) {
    object.SetActive(false);
    return;
  }
  // Energy changes call this often; a glow already showing is left alone, or "appear" would
  // restart each time.
  if (object.ActiveSelf()) return;
  object.SetActive(true);
  glow->SetAnimation(0, "appear", false);
  // Stamps this showing. If the glow goes out and returns within 0.6 seconds, the first timer
  // holds 1 while the counter is at 2, so it does not cut the second "appear" short.
  const std::uint64_t showing = ++m_glowShowing;
  const std::shared_ptr<Timer> timer = Timer::Create(kGlowAppearSeconds, true, false);
  timer->onEnd = [self = engine::Handle<SkillUI>(this), showing] {
    SkillUI* button = self.Get();
    if (!button || button->m_glowShowing != showing) return;
    SkeletonGraphic* g = button->cdReadyAnimation.Get();
    if (g && g->GetGameObject().ActiveSelf()) g->SetAnimation(0, "loop", true);
  };
}

// --- Helpers ---

WarningUI* SkillUI::Marker() {
  // Looked up again until found, so a marker added after the buttons still serves.
  if (!warning)
    if (engine::Transform* marker = WarningMarker::InitWarningObj())
      warning = engine::Handle<WarningUI>(marker->GetGameObject().GetComponent<WarningUI>());
  return warning.Get();
}

void SkillUI::ShowOrHideSkillUI(engine::World& world, bool show) {
  for (SkillUI* button : world.FindObjectsOfType<SkillUI>(true)) {
    engine::Transform& root = button->GetTransform();
    if (root.ChildCount() > 0) root.GetChild(0)->GetGameObject().SetActive(show);
  }
  if (GameController* controller = GameController::Instance()) controller->ShowOrHideSkillUI(show);
}

void SkillUI::ShowDetail() {
  if (GameController* controller = GameController::Instance(); controller && skill)
    controller->ShowSkillDetail(*skill, CanvasPosition());
}

void SkillUI::HideDetail() {
  if (GameController* controller = GameController::Instance()) controller->HideSkillDetail();
}

void SkillUI::ShowCancelPanel(bool show) {
  if (engine::GameObject* zone = cancelPanel.Get()) zone->SetActive(show);
}

void SkillUI::SetTimeSpeed(float speed) {
  if (GameController* controller = GameController::Instance()) controller->SetTimeSpeed(speed);
}

// False for a missing hero as well as a dead one, so after a true result callers may use
// hero.Get() directly.
bool SkillUI::HeroAlive() const {
  const Hero* h = hero.Get();
  return h && !h->IsDead();
}

bool SkillUI::IsFree() const {
  const Hero* h = hero.Get();
  return h && skill && h->PhysicalSkillCostMp && skill->skillProperty == SkillProperty::Physics;
}

glm::vec2 SkillUI::FingerPosition() const {
  const engine::Input* input = GetWorld().Service<engine::Input>();
  // Only the first touch aims; further fingers are ignored.
  if (!input || input->TouchCount() == 0) return glm::vec2(0.f);
  const glm::vec2 screen = input->GetTouch(0).position;
  const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->ScreenToCanvas(screen, input->ScreenSize()) : screen;
}

glm::vec2 SkillUI::CanvasPosition() const {
  const engine::RectTransform* rect = RectOfObject(GetGameObject());
  // The local origin is the pivot, so for a button this is the middle of its right edge, the point
  // RectOf expects.
  return rect ? rect->LocalToCanvas({0.f, 0.f}) : glm::vec2(GetTransform().Position());
}

SkillUI::CanvasRect SkillUI::RectOf(glm::vec2 position, float width, float height) {
  // A 130 by 130 button at (1900, 540) spans x 1770 to 1900 and y 475 to 605.
  return {position.x - width, position.x, position.y - height / 2.f, position.y + height / 2.f};
}

SkillUI::CanvasRect SkillUI::CancelRect() const {
  const engine::GameObject* zone = cancelPanel.Get();
  const engine::RectTransform* rect = zone ? RectOfObject(*zone) : nullptr;
  // Without a zone nothing cancels.
  if (!rect) return {0.f, 0.f, 0.f, 0.f};
  // Measured afresh at each call, unlike the button's size, and again with the x scale for both
  // sides.
  const float scaleX = rect->LocalScale().x;
  return RectOf(rect->LocalToCanvas({0.f, 0.f}), rect->Size().x * scaleX, rect->Size().y * scaleX);
}

}  // namespace riftguard
