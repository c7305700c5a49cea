#pragma once

namespace engine {

// Touch feedback. Platforms without a vibrator use NullHaptics.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
  // A medium tap (a hit landing); ignored before Init.
  virtual void ImpactMedium() = 0;
};

// Does nothing, but counts what it was asked so tests can check the game's calls.
class NullHaptics final : public IHaptics {
 public:
  void Init() override { m_ready = true; }
  void Release() override { m_ready = false; }
  void ImpactMedium() override {
    if (m_ready) ++m_impacts;
  }

  bool IsReady() const { return m_ready; }
  int ImpactCount() const { return m_impacts; }

 private:
  bool m_ready = false;
  int m_impacts = 0;
};

}  // namespace engine
