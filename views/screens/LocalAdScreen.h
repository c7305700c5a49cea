#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "engine/core/ui/UiEvent.h"
#include "services/ads/AdScreen.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class World;
}  // namespace engine

namespace riftguard {

class AdVideoScene;
class RoundedImage;

// What the local ad source draws, on a canvas of its own above every
// scene's: the full-screen video (a short scene of the battle) with its
// countdown, progress and close button, and the banner strip.
class LocalAdScreen : public engine::Component, public AdScreen {
 public:
  static constexpr int kSortingOrder = 1100;  // over the toast too: a video covers everything
  static constexpr float kBannerHeight = 120.f;

  // Builds the canvas, kept across scene loads; both parts start hidden.
  static LocalAdScreen& Create(engine::World& world);
  static LocalAdScreen* Instance();


  void ShowVideo(float seconds) override;
  void SetVideoTime(float elapsed, float total) override;
  void ShowRewarded() override;
  void HideVideo() override;
  void ShowBanner(Edge edge, float offset) override;
  void HideBanner() override;

  bool VideoShowing() const;
  bool BannerShowing() const;
  engine::Button* CloseButton() const;
  engine::Text* Countdown() const;
  engine::RectTransform* Banner() const;
  // The tutorial darkens the screen around what it points at: the banner,
  // on this canvas above the scene's, is darkened with it.
  void ShadeBanner(bool shaded);
  bool BannerShaded() const;

 protected:
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnClose();

  engine::Handle<engine::GameObject> m_video;
  engine::Handle<engine::RectTransform> m_banner;
  engine::Handle<engine::GameObject> m_bannerShade;
  engine::Handle<engine::Text> m_countdown;
  engine::Handle<RoundedImage> m_countdownDisc;
  engine::Handle<engine::Slider> m_progress;
  engine::Handle<AdVideoScene> m_scene;
  engine::Handle<engine::Button> m_closeBtn;
  engine::ListenerToken m_closeToken{};
};

}  // namespace riftguard
