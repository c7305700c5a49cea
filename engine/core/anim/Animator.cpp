/*
 * Keeps the current state as an index into a shared controller, plus a playback time in seconds.
 * Play, SetTrigger and SetController go through Enter, which sets both before calling the
 * listener, while Update only moves the time. A set m_state implies a controller holding that
 * index, so the readers check m_state alone.
 */
#include "engine/core/anim/Animator.h"

#include <algorithm>

#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"

namespace engine {
namespace {
// Gives the methods that return a reference an empty name that outlives the call.
const std::string kNoName;
}  // namespace

// The copy shares the controller and resumes at the same state and time, without going through
// Enter.
Animator::Animator(const Animator& other)
    : Component(other),
      updateMode(other.updateMode),
      speed(other.speed),
      m_controller(other.m_controller),
      m_state(other.m_state),
      m_time(other.m_time),
      m_bools(other.m_bools) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_controller = std::move(controller);
  // Cleared first, so a null or empty controller cannot leave an index into the old one.
  m_state.reset();
  m_time = 0.0;
  if (m_controller && !m_controller->states.empty()) Enter(0, 0.f);
}

const std::string& Animator::ControllerName() const { return m_controller ? m_controller->name : kNoName; }

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const std::optional<std::size_t> index = m_controller ? m_controller->FindState(stateName) : std::nullopt;
  if (!index) {
    LogWarning("animator on " + Name() + " has no state " + std::string(stateName));
    return false;
  }
  Enter(*index, normalizedTime);
  return true;
}

bool Animator::SetTrigger(std::string_view name) {
  if (!m_controller) return false;
  const std::optional<std::size_t> index = m_controller->FindState(name);
  // An unset m_state never equals a found index, so the first trigger gets through.
  if (!index || index == m_state) return false;
  Enter(*index, 0.f);
  return true;
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = m_bools.find(name);
  if (it == m_bools.end())
    m_bools.emplace(std::string(name), value);
  else
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = m_bools.find(name);
  return it != m_bools.end() && it->second;
}

const std::string& Animator::CurrentStateName() const {
  return m_state ? m_controller->states[*m_state].name : kNoName;
}

float Animator::NormalizedTime() const {
  if (!m_state) return 0.f;
  const AnimatorState& state = m_controller->states[*m_state];
  // Catches zero, negative and NaN lengths before the division.
  if (!(state.length > 0.f)) return state.loop ? 0.f : 1.f;  // an empty clip is over at once
  const double progress = m_time / static_cast<double>(state.length);
  // At 5 seconds into a 2 second clip, a looping state gives 2.5 and a non-looping one 1.
  return static_cast<float>(state.loop ? progress : std::min(progress, 1.0));
}

std::size_t Animator::StateCount() const { return m_controller ? m_controller->states.size() : 0; }

float Animator::ClipLength(std::size_t index) const {
  return index < StateCount() ? m_controller->states[index].length : 0.f;
}

float Animator::ClipLength(std::string_view stateName) const {
  const std::optional<std::size_t> index = m_controller ? m_controller->FindState(stateName) : std::nullopt;
  return index ? ClipLength(*index) : 0.f;
}

void Animator::Advance(float seconds) {
  if (!m_state) return;
  // Only the lower end is clamped; a finished clip keeps counting and NormalizedTime caps it when
  // read.
  m_time = std::max(0.0, m_time + static_cast<double>(seconds) * static_cast<double>(speed));
}

void Animator::Update() {
  const Time& time = GetWorld().GetTime();
  Advance(updateMode == AnimatorUpdateMode::Unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::Enter(std::size_t index, float normalizedTime) {
  m_state = index;
  const AnimatorState& state = m_controller->states[index];
  // Starting a 2 second clip at 0.25 gives 0.5 seconds.
  m_time = std::max(0.0, static_cast<double>(normalizedTime) * static_cast<double>(state.length));
  if (!onStateEnter) return;
  // The listener may swap controllers; keep this one alive for its state.
  const std::shared_ptr<const AnimatorController> keep = m_controller;
  // Nothing touches the members after this call, so the listener may itself enter another state.
  onStateEnter(*this, state);
}

}  // namespace engine
