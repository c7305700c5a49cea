/*
 * Plays named clips by deriving the frame from the time since Play rather than by counting
 * updates, so a slow frame skips pictures instead of slowing the clip. Play checks the clip and
 * resets the clock; Update and ShowFrame rely on that check when they index the frames.
 */
#include "engine/core/ui/FrameAnimation.h"

#include <cmath>

#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Image.h"

namespace engine {

void FrameAnimation::AddAnimation(const std::string& name, Clip clip) { m_clips[name] = std::move(clip); }

void FrameAnimation::Play(const std::string& name, bool loop) {
  const auto it = m_clips.find(name);
  // A refused call returns before touching any state, so whatever was playing goes on.
  if (it == m_clips.end() || it->second.frames.empty() || it->second.frameRate <= 0.f) {
    LogWarning("frame animation '" + name + "' on " + Name() + " is missing or empty");
    return;
  }
  m_current = name;
  m_loop = loop;
  m_elapsed = 0.0;
  m_playing = true;
  ShowFrame(0);
}

Image* FrameAnimation::TargetImage() const {
  if (Image* image = target.Get()) return image;
  return GetGameObject().GetComponent<Image>();
}

void FrameAnimation::ShowFrame(int frame) {
  m_frame = frame;
  if (Image* image = TargetImage()) {
    image->sprite.texture = m_clips[m_current].frames[static_cast<std::size_t>(frame)];
    image->sprite.hasRect = false;
  }
}

void FrameAnimation::Update() {
  if (!m_playing) return;
  const Time& time = GetWorld().GetTime();
  m_elapsed += useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
  const Clip& clip = m_clips[m_current];
  const int count = static_cast<int>(clip.frames.size());
  // Sums of frame steps land a hair short of exact boundaries; the bias
  // keeps those frames on time.
  const auto step = static_cast<long long>(std::floor(m_elapsed * clip.frameRate + 1e-6));
  // At 12 frames per second, 0.5 seconds is step 6; a looping clip of 4 frames shows 6 % 4 = 2.
  if (m_loop) {
    ShowFrame(static_cast<int>(step % count));
    return;
  }
  if (step < count) {
    if (step != m_frame) ShowFrame(static_cast<int>(step));
    return;
  }
  if (m_frame != count - 1) ShowFrame(count - 1);
  // Cleared before the callback so that onComplete can call Play to chain another clip.
  m_playing = false;
  if (onComplete) onComplete(m_current);
}

}  // namespace engine
