#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class Graphic;
}

namespace riftguard {

// An animated banner or glow driven by named animations ("appear", "loop",
// "winappear", ...). Our art is drawn with shapes, so an animation here is a
// timed pulse of the graphic on the same object: it fades in and swells
// while it plays, and breathes while it loops. Runs on unscaled time so
// result banners move while the battle is paused.
class SkeletonGraphic : public engine::Component {
 public:
  // Length of each animation in seconds; unlisted names last kDefaultLength.
  std::map<std::string, float> animationLengths;
  // Called once each time a non-looping animation reaches its end.
  std::function<void(const std::string& name)> onComplete;

  static constexpr float kDefaultLength = 0.6f;

  // Starts `name` from its beginning on the given track (only track 0 is
  // drawn; the others only keep time).
  void SetAnimation(int track, const std::string& name, bool loop);
  const std::string& CurrentAnimation() const { return m_name; }
  bool Loops() const { return m_loop; }
  bool IsPlaying() const { return !m_name.empty() && (m_loop || m_time < Length(m_name)); }
  float Time() const { return m_time; }
  float Length(const std::string& name) const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void ApplyPose();

  engine::Handle<engine::Graphic> m_graphic;
  std::string m_name;
  bool m_loop = false;
  float m_time = 0.f;
  float m_baseAlpha = 1.f;
};

}  // namespace riftguard
