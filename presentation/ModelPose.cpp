/*
 * Turns the animator's flags, state and clip progress into a procedural pose for a unit's shapes.
 * In a drawn frame LateUpdate advances the clock, ReadAnimator and ReadFlash fill a PoseInput,
 * PoseOf computes the pose from that alone, and Apply writes it to the transform and the shape
 * colours. The timers for dying, rising and flash fade live in the component between frames, while
 * PoseOf keeps no state. Collect has to run before the first Apply, as it records the colours that
 * tints start from.
 */
#include "presentation/ModelPose.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"
#include "presentation/Palette.h"
#include "presentation/SkinnedMesh.h"

namespace riftguard {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;
constexpr float kFlashMix = 0.8f;
// Frame times do not add up to a clip length exactly; this close counts as done.
constexpr float kDoneShare = 0.999f;
constexpr engine::Color kGhost{0.55f, 0.85f, 1.f, 1.f};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// States the pose treats as a body action rather than a way of standing.
bool IsAction(std::string_view name) { return !IsOneOf(name, {"idle", "walk", "dead", "relive"}); }

// Rounds down, so negative input also lands in 0..1: -0.25 gives 0.75. Positions left of or below
// the origin rely on this.
float Fract(float v) { return v - std::floor(v); }

}  // namespace

// Layers build on each other in order: walking replaces the breathing scale, an action adds to
// either, then death or rising, and last the flash, multiply the result. Death suppresses the
// action.
Pose PoseOf(const PoseInput& in) {
  Pose pose;
  const float breath = std::sin(kTwoPi * (in.clock / 1.6f + in.phase));
  pose.scale = glm::vec2(1.f + 0.03f * breath);

  if (in.walking) {
    // A missing walk clip has length 0, which must not become a divisor.
    const float period = in.walkLength > 0.f ? in.walkLength : 0.8f;
    const float step = kTwoPi * (in.clock / period + in.phase);
    // Twice the step's frequency: the body squashes twice per walk cycle, once for each side it
    // leans to.
    const float squash = 0.07f * std::sin(2.f * step);
    pose.scale = {1.f + squash, 1.f - squash};
    pose.turnDegrees = 7.f * std::sin(step);
    pose.offset.x = 0.05f * std::sin(step);
  }

  if (!in.action.empty() && !in.dead) {
    const float p = std::clamp(in.actionProgress, 0.f, 1.f);
    // 0 at both ends and 1 halfway, so a motion scaled by it starts and ends at rest without a
    // jump.
    const float arc = std::sin(kPi * p);
    const std::string_view a = in.action;
    if (IsOneOf(a, {"attack", "sprint"})) {
      pose.offset.y -= 0.35f * arc;
      pose.turnDegrees -= 14.f * arc;
    } else if (a == "sweep") {
      pose.offset.y -= 0.2f * arc;
      // Swings both ways: +40 degrees at a quarter of the clip, back through 0 at half, -40 at
      // three quarters.
      pose.turnDegrees += 40.f * std::sin(kTwoPi * p);
    } else if (a == "generalTransform") {
      // Ends on a full turn, which looks the same as the rest angle when the action stops.
      pose.turnDegrees += 360.f * p;
      pose.scale *= 1.f + 0.25f * arc;
    } else if (a == "win") {
      // The absolute value of two sine periods gives four pulses over the clip.
      pose.scale *= 1.f + 0.12f * std::abs(std::sin(2.f * kTwoPi * p));
    } else if (a == "lose") {
      pose.scale *= 1.f - 0.1f * arc;
      pose.turnDegrees += 12.f * arc;
    } else if (a == "hit") {
      pose.offset.y += 0.15f * arc;
    } else {  // casts, summons, the big move and the ray
      pose.scale *= 1.f + 0.18f * arc;
      pose.offset.y -= 0.08f * arc;
    }
  }

  if (in.dead) {
    // Snapping to 1 makes alpha exactly 0, which is what Apply needs to hide the shapes; a
    // progress of 0.9995 would otherwise leave a faint, small remnant.
    const float t = in.deadProgress >= kDoneShare ? 1.f : std::clamp(in.deadProgress, 0.f, 1.f);
    pose.scale *= 1.f - 0.85f * t;
    pose.alpha = 1.f - t;
    pose.turnDegrees += 120.f * t;
  } else if (in.reliveProgress < 1.f) {
    const float q = std::clamp(in.reliveProgress, 0.f, 1.f);
    pose.alpha = q;
    pose.scale *= 0.4f + 0.6f * q;
  }

  const float flash = in.flashing ? 1.f : std::clamp(in.flashFade, 0.f, 1.f);
  if (flash > 0.f) {
    pose.flash = flash;
    pose.scale *= 1.f + 0.12f * flash;
  }
  return pose;
}

void ModelPose::OnEnable() {
  // A pooled unit comes back standing.
  m_deadTime = 0.f;
  // Left true, a unit that was disabled while dead would be taken by ReadAnimator for one getting
  // up again.
  m_wasDead = false;
  m_reliveTime = -1.f;
  m_flashFadeLeft = 0.f;
}

void ModelPose::OnStart() {
  const glm::vec3 p = GetTransform().Position();
  // The phase comes from the start position, so it needs no random source: a unit at (2, 1) gets
  // 0.74 + 0.61 = 1.35, hence 0.35.
  m_phase = Fract(p.x * 0.37f + p.y * 0.61f);
  Collect();
}

// The current colours become the rest colours, so this must run while the shapes are untinted.
// Clearing m_tinted makes the next Apply paint the new pieces.
void ModelPose::Collect() {
  m_collected = true;
  m_tinted.reset();
  m_pieces.clear();
  for (engine::ShapeRenderer* shape : GetGameObject().GetComponentsInChildren<engine::ShapeRenderer>(true))
    m_pieces.push_back({shape, shape->color});
  m_animator = GetGameObject().GetComponentInParent<engine::Animator>(true);
  m_mesh = GetGameObject().GetComponent<SkinnedMesh>();
}

const engine::AnimatorState* ModelPose::EndFinishedAction(engine::Animator& animator) {
  // A played action clip goes back to the first state once it has run out,
  // as the model's exit transition would; then the same trigger plays again.
  const engine::AnimatorController* controller = animator.Controller();
  const std::optional<std::size_t> index = animator.CurrentStateIndex();
  // State 0 is the one finished actions return to, so it is never ended itself.
  if (!controller || !index || *index == 0) return nullptr;
  const engine::AnimatorState& state = controller->states[*index];
  if (state.loop || !IsAction(state.name)) return nullptr;
  if (animator.NormalizedTime() < 1.f) return &state;
  animator.Play(controller->states.front().name);
  return nullptr;
}

// Expects dt already scaled by the animator's speed. A played action wins over one held by a flag.
PoseInput ModelPose::ReadAnimator(engine::Animator& animator, float dt) {
  PoseInput in;
  in.clock = m_clock;
  in.phase = m_phase;
  in.walking = animator.GetBool("walk");
  in.walkLength = animator.ClipLength("walk");

  in.dead = animator.GetBool("dead");
  if (in.dead) {
    m_deadTime += dt;
    const float length = animator.ClipLength("dead");
    // Without a dead clip the unit counts as fully gone at once; with a 1.2 s clip, 0.3 s in gives
    // 0.25.
    in.deadProgress = length > 0.f ? m_deadTime / length : 1.f;
    m_wasDead = true;
    m_reliveTime = -1.f;
  } else {
    if (m_wasDead) m_reliveTime = 0.f;  // the hero gets up again
    m_wasDead = false;
    m_deadTime = 0.f;
    if (m_reliveTime >= 0.f) {
      m_reliveTime += dt;
      const float length = animator.ClipLength("relive");
      in.reliveProgress = length > 0.f ? m_reliveTime / length : 1.f;
      // Back to "not rising"; from the next frame the input's default of 1 leaves the pose alone.
      if (in.reliveProgress >= 1.f) m_reliveTime = -1.f;
    }
  }

  if (const engine::AnimatorState* state = EndFinishedAction(animator)) {
    in.action = state->name;
    in.actionProgress = animator.NormalizedTime();
  }
  const engine::AnimatorController* controller = animator.Controller();
  // Actions held by a flag (a transformed hero's attack, a channelled ray) loop.
  if (in.action.empty() && controller) {
    for (const engine::AnimatorState& state : controller->states) {
      if (state.loop || !IsAction(state.name) || !animator.GetBool(state.name)) continue;
      in.action = state.name;
      // Runs on the model's clock, not from when the flag was set: clock 2.5 with a 1 s clip gives
      // 0.5.
      in.actionProgress = state.length > 0.f ? Fract(m_clock / state.length) : 0.f;
      break;
    }
  }
  return in;
}

// The fade is refilled on each flashing frame and starts once the material is gone: with 0.04 s
// frames the first one after it shows 0.12 / 0.16 = 0.75.
void ModelPose::ReadFlash(PoseInput& in, float dt) {
  in.flashing = m_mesh && m_mesh->IsFlashing();
  if (in.flashing) {
    m_flashFadeLeft = kFlashFadeSeconds;
    return;
  }
  m_flashFadeLeft = std::max(0.f, m_flashFadeLeft - dt);
  in.flashFade = m_flashFadeLeft / kFlashFadeSeconds;
}

void ModelPose::LateUpdate() {
  if (!m_collected) Collect();
  engine::Animator* animator = m_animator.Get();
  const engine::Time& time = GetWorld().GetTime();
  float dt = animator && animator->updateMode == engine::AnimatorUpdateMode::Unscaled ? time.UnscaledDeltaTime()
                                                                                       : time.DeltaTime();
  // A negative speed counts as 0, so the clock and the timers never run backwards.
  if (animator) dt *= std::max(0.f, animator->speed);
  m_clock += dt;
  if (!GetWorld().Drawing()) {
    // Nothing is drawn: only the ending of a played action matters, as it
    // sends the animator back to its first state.
    if (animator) EndFinishedAction(*animator);
    // Forces a repaint on the next drawn frame.
    m_tinted.reset();
    return;
  }
  PoseInput in;
  if (animator) {
    in = ReadAnimator(*animator, dt);
  } else {
    // Without an animator the model still breathes and flashes.
    in.clock = m_clock;
    in.phase = m_phase;
  }
  ReadFlash(in, dt);
  m_pose = PoseOf(in);
  Apply();
}

// Overwrites the object's whole local transform, so an offset or scale set on it elsewhere does
// not last.
void ModelPose::Apply() {
  engine::Transform& t = GetTransform();
  t.SetLocalPosition({m_pose.offset, 0.f});
  t.SetLocalEulerAngles({0.f, 0.f, m_pose.turnDegrees});
  t.SetLocalScale({m_pose.scale, 1.f});
  const bool ghost = m_mesh && m_mesh->IsMirrorImage();
  const Tinting tinting{ghost, m_pose.flash, m_pose.alpha};
  // The transform changes nearly every frame, but the colours are redone only when their inputs
  // differ.
  if (m_tinted == tinting) return;
  m_tinted = tinting;
  for (const Piece& piece : m_pieces) {
    engine::ShapeRenderer* shape = piece.shape.Get();
    if (!shape) continue;
    // Starts from the rest colour each time, so tints do not pile up over frames.
    engine::Color c = piece.rest;
    if (ghost) c = palette::WithAlpha(palette::Mix(c, kGhost, 0.45f), c.a * 0.65f);
    if (m_pose.flash > 0.f) {
      // The tint takes the piece's own alpha so that the flash changes its colour, not its
      // opacity.
      const engine::Color tint = palette::WithAlpha(kFlashColor, c.a);
      c = palette::Mix(c, tint, kFlashMix * m_pose.flash);
    }
    c.a *= m_pose.alpha;
    shape->color = c;
    shape->visible = c.a > 0.f;
  }
}

}  // namespace riftguard
