#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/anim/Animator.h"
#include "engine/core/object/Component.h"
#include "engine/core/render/ShapeRenderer.h"

namespace riftguard {

class SkinnedMesh;

// Where a model's drawn pieces are this frame, relative to their rest pose.
struct Pose {
  glm::vec2 offset{0.f};  // local; -y is the unit's front
  float turnDegrees = 0.f;
  glm::vec2 scale{1.f};
  float alpha = 1.f;
  float flash = 0.f;  // 0..1 towards the hit tint
};

// What the pose is made from: the animator's flags and state and how long
// the unit has been in them.
struct PoseInput {
  float clock = 0.f;      // seconds on the model's clock, for loops
  float phase = 0.f;      // 0..1, keeps neighbours out of step
  bool walking = false;
  float walkLength = 0.8f;
  std::string action;     // a playing or held action ("" for none)
  float actionProgress = 0.f;  // 0..1 through it
  bool dead = false;
  float deadProgress = 0.f;    // 0..1 through the dead clip
  float reliveProgress = 1.f;  // 0..1 while rising again, 1 otherwise
  bool flashing = false;
  float flashFade = 0.f;  // 1..0 through the fade after the hit tint is gone
};

Pose PoseOf(const PoseInput& input);

// Poses a unit's drawn pieces from its animator every frame: breathing when
// idle, bobbing while it walks, a lunge or a cast pulse for actions, a
// shrink and fade over the dead clip, and a white-hot flash while the
// skinned mesh wears the hit material, fading out a little after it. Sits on the model's "Mesh" object and moves
// only that object, never the anchors the battle reads.
class ModelPose : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  ModelPose() = default;
  ModelPose(const ModelPose& other) : engine::Component(other), reach(other.reach) {}

  // How far the drawn look reaches from the unit's centre (UnitLooks), so
  // that overhead bars sit clear of it; 0 when unknown.
  float reach = 0.f;

  // A hit's material lasts a few frames; the flash fades out over this much
  // longer so that it is seen at all.
  static constexpr float kFlashFadeSeconds = 0.16f;
  // What the flash lights the pieces towards: white-hot, so that it shows on
  // red monsters as well as on the blue hero.
  static constexpr engine::Color kFlashColor{1.f, 0.97f, 0.9f, 1.f};

  const Pose& Current() const { return m_pose; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void LateUpdate() override;

 private:
  struct Piece {
    engine::Handle<engine::ShapeRenderer> shape;
    engine::Color rest;
  };
  void Collect();
  PoseInput ReadAnimator(engine::Animator& animator, float dt);
  // Plays the first state once a played action has run out; the action
  // still playing, else null.
  static const engine::AnimatorState* EndFinishedAction(engine::Animator& animator);
  void ReadFlash(PoseInput& in, float dt);
  void Apply();

  std::vector<Piece> m_pieces;
  engine::Handle<engine::Animator> m_animator;
  engine::Handle<SkinnedMesh> m_mesh;
  bool m_collected = false;
  float m_clock = 0.f;
  float m_phase = 0.f;
  float m_deadTime = 0.f;
  bool m_wasDead = false;
  float m_reliveTime = -1.f;  // < 0: not rising
  float m_flashFadeLeft = 0.f;  // seconds
  Pose m_pose;
  // What the pieces' colours were last made from; only the pose's alpha,
  // flash and the mirror look tint them, so most frames leave them be.
  struct Tinting {
    bool ghost = false;
    float flash = 0.f;
    float alpha = 1.f;
    friend bool operator==(const Tinting&, const Tinting&) = default;
  };
  std::optional<Tinting> m_tinted;
};

}  // namespace riftguard
