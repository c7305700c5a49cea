#pragma once
#include <functional>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace riftguard {

// What the local ad source shows the player: the full-screen video with its
// countdown and close button, and the banner strip. The views draw it; the
// app sets `create` at start, so the source never needs to know the views.
class AdScreen {
 public:
  enum class Edge { Top, Bottom };

  std::function<void()> onCloseClick;

  virtual void ShowVideo(float seconds) = 0;
  virtual void SetVideoTime(float elapsed, float total) = 0;
  virtual void ShowRewarded() = 0;
  virtual void HideVideo() = 0;
  virtual void ShowBanner(Edge edge, float offset) = 0;
  virtual void HideBanner() = 0;

  // Builds the screen (or finds the one built) in the world; the returned
  // component is an AdScreen, held by handle so a destroyed screen is seen.
  static inline std::function<engine::Component&(engine::World&)> create;

 protected:
  ~AdScreen() = default;
};

}  // namespace riftguard
