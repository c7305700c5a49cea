/*
 * Runs a countdown that drives the size and opacity of an object supplied by the caller on each
 * call.
 */
#include "views/screens/UpgradeBurst.h"

#include <glm/glm.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Image.h"

namespace riftguard {

void UpgradeBurst::Play(engine::GameObject* burst) {
  if (!burst) return;
  burst->SetActive(true);
  m_left = kSeconds;
}

void UpgradeBurst::Advance(engine::GameObject* burst, float unscaledDelta) {
  if (m_left <= 0.f) return;
  m_left -= unscaledDelta;
  if (!burst) return;
  // With 0.2 s left, life is 0.75, so the scale is 1.05 and the alpha 0.25.
  const float life = 1.f - m_left / kSeconds;
  burst->GetTransform().SetLocalScale(glm::vec3(0.6f + 0.6f * life, 0.6f + 0.6f * life, 1.f));
  if (auto* image = burst->GetComponent<engine::Image>()) image->color.a = 1.f - life;
  if (m_left <= 0.f) burst->SetActive(false);
}

}  // namespace riftguard
