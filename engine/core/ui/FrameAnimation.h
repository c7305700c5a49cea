#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {

class Image;

// Flip-book animation of an Image's sprite (characters on menu screens).
// Each named animation is a list of sprite paths shown at a frame rate.
// Frame k shows from k / frameRate seconds after Play; a one-shot
// animation holds its last frame and calls onComplete once its last frame
// has had its full time.
class FrameAnimation : public Component {
 public:
  struct Clip {
    std::vector<std::string> frames;  // sprite resource paths
    float frameRate = 12.f;           // frames per second
  };

  Handle<Image> target;  // the Image on this object when unset
  bool useUnscaledTime = false;  // true: keeps playing while the game is paused
  std::function<void(const std::string& name)> onComplete;

  void AddAnimation(const std::string& name, Clip clip);
  bool HasAnimation(const std::string& name) const { return m_clips.count(name) > 0; }
  // Starts from the first frame, even when it is already playing.
  void Play(const std::string& name, bool loop);
  void Stop() { m_playing = false; }
  bool IsPlaying() const { return m_playing; }
  const std::string& CurrentAnimation() const { return m_current; }
  int CurrentFrame() const { return m_frame; }

 protected:
  void Update() override;

 private:
  Image* TargetImage() const;
  void ShowFrame(int frame);

  std::map<std::string, Clip> m_clips;
  std::string m_current;
  double m_elapsed = 0.0;
  int m_frame = 0;
  bool m_loop = false;
  bool m_playing = false;
};

}  // namespace engine
