/*
 * Moves, scales and fades the pieces under an effect's "Look" child. The first LateUpdate collects
 * their resting colours and transforms; after that, each drawn frame works out the pose from that
 * rest state and the age, so nothing drifts and frames can be skipped. OnEnable sets the age back
 * but keeps the collected pieces, which lets a pooled object replay.
 */
#include "presentation/FxAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"
#include "presentation/ParticleAutoDestruction.h"

namespace riftguard {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kFadeOutSeconds = 0.4f;
}  // namespace

// Copies the settings alone; age, handles and rest state start fresh, so the copy collects its own
// children.
FxAnimator::FxAnimator(const FxAnimator& other)
    : engine::Component(other),
      motions(other.motions),
      orientAlongFlight(other.orientAlongFlight),
      fadeOut(other.fadeOut),
      fadeInSeconds(other.fadeInSeconds) {}

void FxAnimator::OnEnable() {
  // A pooled effect plays again from the start.
  m_age = 0.f;
  // Forgets the old place, so an effect reused elsewhere does not turn along the jump between the
  // two.
  m_hasLastPosition = false;
}

void FxAnimator::Collect() {
  // Set even when no look is found, so a look added later is not picked up.
  m_collected = true;
  m_pieces.clear();
  m_look = GetTransform().Find(kLookName);
  engine::Transform* look = m_look.Get();
  if (!look) return;
  for (engine::Transform* child : look->Children()) {
    engine::ShapeRenderer* shape = child->GetGameObject().GetComponent<engine::ShapeRenderer>();
    // A child without a shape still takes a slot, which keeps FxMotion::piece equal to the child's
    // index.
    m_pieces.push_back({shape, shape ? shape->color : engine::Color::White(), child->LocalPosition(),
                        child->LocalScale(), child->LocalEulerAngles().z});
  }
}

// A positive ParticleAutoDestruction duration wins over FxLifetime; -1 means LateUpdate skips the
// fade-out.
float FxAnimator::Lifetime() const {
  const auto* destruction = GetGameObject().GetComponent<ParticleAutoDestruction>();
  if (destruction && destruction->duration > 0.f) return destruction->duration;
  const auto* lifetime = GetGameObject().GetComponent<FxLifetime>();
  return lifetime && lifetime->seconds > 0.f ? lifetime->seconds : -1.f;
}

bool FxAnimator::UsesLateUpdate() const { return GetWorld().Drawing(); }

void FxAnimator::LateUpdate() {
  if (!m_collected) Collect();
  m_age += GetWorld().GetTime().DeltaTime();
  // Undrawn, the look has nothing to show: its age is all the next drawn frame needs.
  if (!GetWorld().Drawing()) {
    m_hasLastPosition = false;
    return;
  }
  engine::Transform* look = m_look.Get();
  if (!look) return;

  m_fade = fadeInSeconds > 0.f ? std::min(1.f, m_age / fadeInSeconds) : 1.f;
  const float life = Lifetime();
  if (fadeOut && life > 0.f) {
    // The fade-out takes at most 35% of the life: a life of 2 s fades over 0.4 s, one of 0.5 s
    // over 0.175 s, starting at 0.325 s.
    const float window = std::min(kFadeOutSeconds, life * 0.35f);
    m_fade *= std::clamp((life - m_age) / window, 0.f, 1.f);
  }

  if (orientAlongFlight) {
    const glm::vec3 p = GetTransform().Position();
    if (m_hasLastPosition) {
      const glm::vec2 d(p.x - m_lastPosition.x, p.y - m_lastPosition.y);
      // A nearly still effect keeps its last heading, since so small a step gives no reliable
      // direction.
      if (glm::length(d) > 1e-5f) {
        const float degrees = glm::degrees(std::atan2(d.y, d.x));
        look->SetRotation(engine::Transform::EulerToQuat({0.f, 0.f, degrees}));
      }
    }
    m_lastPosition = p;
    m_hasLastPosition = true;
  }

  std::vector<float> pieceAlpha(m_pieces.size(), 1.f);
  for (const FxMotion& motion : motions) {
    if (motion.piece >= m_pieces.size()) continue;
    const Piece& piece = m_pieces[motion.piece];
    engine::ShapeRenderer* shape = piece.shape.Get();
    if (!shape) continue;
    float scale = 1.f;
    if (motion.growSeconds > 0.f) {
      const float g = std::min(1.f, m_age / motion.growSeconds);
      // Fast at first, then slowing: halfway through, g = 0.5 gives 0.75, so a piece growing from
      // 0.2 is already at 0.8. The fade below follows the plain g and stands at 0.5 then.
      const float eased = 1.f - (1.f - g) * (1.f - g);
      scale = motion.growFrom + (1.f - motion.growFrom) * eased;
      if (motion.fadeOnGrow) pieceAlpha[motion.piece] = 1.f - g;
    }
    if (motion.pulse != 0.f && motion.pulseSeconds > 0.f)
      scale *= 1.f + motion.pulse * std::sin(kTwoPi * m_age / motion.pulseSeconds);
    engine::Transform& t = shape->GetTransform();
    // Written for each motion, so of two motions on one piece the later one's scale replaces the
    // earlier one's.
    t.SetLocalScale({piece.scale.x * scale, piece.scale.y * scale, piece.scale.z});
    if (motion.spinDegrees != 0.f) t.SetLocalEulerAngles({0.f, 0.f, piece.turnDegrees + motion.spinDegrees * m_age});
    if (motion.orbitDegrees != 0.f) {
      const float a = glm::radians(motion.orbitDegrees * m_age);
      // Turns the resting position about the look's origin: (1, 0) after 90 degrees is (0, 1). A
      // piece resting at the origin stays there.
      const glm::vec3 p = piece.position;
      t.SetLocalPosition({p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z});
    }
  }
  for (std::size_t i = 0; i < m_pieces.size(); ++i) {
    engine::ShapeRenderer* shape = m_pieces[i].shape.Get();
    if (!shape) continue;
    engine::Color c = m_pieces[i].color;
    c.a *= m_fade * pieceAlpha[i];
    shape->color = c;
    shape->visible = c.a > 0.f;
  }
}

}  // namespace riftguard
