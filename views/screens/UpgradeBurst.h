#pragma once

namespace engine {
class GameObject;
}

namespace riftguard {

// The short burst that plays over a level just bought: it grows and fades
// out on real time, so a paused battle behind the screen does not hold it.
class UpgradeBurst {
 public:
  static constexpr float kSeconds = 0.8f;

  void Play(engine::GameObject* burst);
  // Advances the burst by `unscaledDelta` seconds and hides it at its end.
  void Advance(engine::GameObject* burst, float unscaledDelta);
  bool Playing() const { return m_left > 0.f; }

 private:
  float m_left = 0.f;
};

}  // namespace riftguard
