#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/anim/AnimatorController.h"
#include "engine/core/object/Component.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t {
  Scaled,    // follows the battle clock; freezes while the game is paused
  Unscaled,  // keeps going at time scale 0 (menus, pause screens)
};

// Tracks which state of its controller a model is in and how far through
// the clip it is. The presentation layer listens to onStateEnter to swap
// sprites; there are no transitions, game code picks states directly.
class Animator : public Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
  float speed = 1.f;  // multiplies the frame time; negative values rewind to 0
  // Called after every state change, including the default state entered by
  // SetController. Not copied with the component: it usually points into
  // the original's presentation.
  std::function<void(Animator&, const AnimatorState&)> onStateEnter;

  Animator() = default;
  Animator(const Animator& other);

  // Enters the controller's first state; null leaves no state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return m_controller.get(); }
  // "" without a controller.
  const std::string& ControllerName() const;

  // Enters the state from the start (or the given normalised time), even if
  // it is the current one. False, with a warning, for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0.f);
  // Plays the state of this name unless it is already the current state;
  // a trigger naming no state does nothing. True when a state was entered.
  bool SetTrigger(std::string_view name);
  // Parameters for the presentation; unset bools read false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // "" without a state.
  const std::string& CurrentStateName() const;
  std::optional<std::size_t> CurrentStateIndex() const { return m_state; }
  // Seconds into the current clip.
  double StateTime() const { return m_time; }
  // Progress through the current clip: a looping clip counts up past 1 (its
  // integer is the loops done), a non-looping one stops at 1.
  float NormalizedTime() const;

  std::size_t StateCount() const;
  // Clip length in seconds; 0 for an unknown index or name.
  float ClipLength(std::size_t index) const;
  float ClipLength(std::string_view stateName) const;

  // Moves the clip on by `seconds` before speed; Update calls it.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  void Enter(std::size_t index, float normalizedTime);

  std::shared_ptr<const AnimatorController> m_controller;
  std::optional<std::size_t> m_state;
  double m_time = 0.0;  // double so a long idle loop keeps its precision
  std::map<std::string, bool, std::less<>> m_bools;
};

}  // namespace engine
