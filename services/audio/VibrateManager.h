#pragma once
#include <string_view>

#include "engine/core/object/Component.h"

namespace engine {
class IHaptics;
}

namespace riftguard {

// A short haptic tap for interface clicks and skill drags, when the player
// has not switched vibration off. Sits on the module root.
class VibrateManager : public engine::Component {
 public:
  static constexpr std::string_view kVibrateKey = "vibrate";  // int, > 0 = on; absent = on
  static inline VibrateManager* Instance = nullptr;

  bool Shock() const { return m_shock; }
  void SetShock(bool flag) { m_shock = flag; }
  // One medium impact, if vibration is on.
  void Virate();
  void Init();
  void OnRelease();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::IHaptics* Haptics() const;

  bool m_shock = true;
};

}  // namespace riftguard
