/*
 * Draws a stand-alone ad screen with a full-screen video and an edge banner, both on one canvas
 * that outlives scene loads. Create builds everything once, hidden, and Instance finds it
 * afterwards. The class keeps no clock: its caller starts with ShowVideo, feeds the elapsed time
 * to SetVideoTime, marks the end with ShowRewarded and finishes with HideVideo. The close button
 * only forwards to onCloseClick, so hiding the video is up to whoever set that callback.
 */
#include "views/screens/LocalAdScreen.h"

#include "views/guide/GuideController.h"
#include "views/guide/GuideView.h"

#include <cmath>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/AdVideoScene.h"
#include "base/UiLayout.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::RectTransform;

constexpr engine::Color kScreenBlack{0.03f, 0.04f, 0.07f, 1.f};
// The tutorial's dark mask, laid over the banner while a step shows.
constexpr engine::Color kGuideShade{0.02f, 0.03f, 0.06f, 0.72f};

// Holds the one live screen. It is a handle inside a function, so it is created on first use and
// can be reset when the screen is destroyed.
engine::Handle<LocalAdScreen>& Live() {
  static engine::Handle<LocalAdScreen> screen;
  return screen;
}

// The "AD" pill every ad carries.
void AdBadge(engine::World& world, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset) {
  // The corner radius of 30 is half the height of 60, which makes the ends fully round.
  RectTransform& badge = ui::Box(world, "AdBadge", parent, anchor, offset, {110.f, 60.f});
  screen::Rounded(badge, screen::kVideo, 30.f);
  screen::Label(badge, "AD", 34);
}

// Something that moves, so the player sees the "video" play: the battle on a
// loop, with the game's name under it.
AdVideoScene& VideoPicture(engine::World& world, RectTransform& root) {
  AdVideoScene& scene = BuildAdVideoScene(world, root, {0.f, 70.f}, {1200.f, 700.f});
  screen::LabelBox(world, "Name", root, {0.5f, 0.5f}, {0.f, -375.f}, {1000.f, 120.f}, "Riftguard", 80, screen::kGold);
  return scene;
}

}  // namespace

LocalAdScreen* LocalAdScreen::Instance() { return Live().Get(); }
engine::Button* LocalAdScreen::CloseButton() const { return m_closeBtn.Get(); }
engine::Text* LocalAdScreen::Countdown() const { return m_countdown.Get(); }
RectTransform* LocalAdScreen::Banner() const { return m_banner.Get(); }

void LocalAdScreen::ShadeBanner(bool shaded) {
  // LateUpdate asks for this again and again, so the object is switched only when its state really
  // differs.
  if (engine::GameObject* shade = m_bannerShade.Get(); shade && shade->ActiveSelf() != shaded) shade->SetActive(shaded);
}

// The banner lies on this canvas, above the scene's views: it is darkened
// with them while a tutorial step darkens the screen.
void LocalAdScreen::LateUpdate() {
  const GuideController* guide = GuideController::Instance();
  const GuideView* overlay = guide ? guide->View() : nullptr;
  // Without a guide, or without a view for it, the banner counts as not shaded.
  ShadeBanner(overlay && overlay->Darkens());
}

bool LocalAdScreen::BannerShaded() const {
  const engine::GameObject* shade = m_bannerShade.Get();
  return shade && shade->ActiveSelf();
}

LocalAdScreen& LocalAdScreen::Create(engine::World& world) {
  // A second call returns the existing screen, so there are never two canvases competing for Live.
  if (LocalAdScreen* existing = Instance()) return *existing;
  engine::GameObject& canvasObject = world.CreateGameObjectWith<RectTransform>("LocalAdCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  canvas.sortingOrder = kSortingOrder;
  static_cast<RectTransform&>(canvasObject.GetTransform()).SetSizeDelta(kReferenceResolution);
  // The canvas must survive scene changes, because the handle in Live and the built widgets are
  // reused in later scenes.
  world.KeepAcrossLoads(canvasObject);
  engine::Transform& root = canvasObject.GetTransform();

  // The video: the whole screen, taking every touch meant for what lies below.
  RectTransform& video = ui::Fill(world, "LocalVideo", root);
  video.GetGameObject().AddComponent<engine::Image>().color = kScreenBlack;
  AdVideoScene& scene = VideoPicture(world, video);
  AdBadge(world, video, {0.f, 1.f}, {40.f, -40.f});
  // Countdown and close button share an anchor and are both 100 wide, so their offsets of -170 and
  // -40 leave a gap of 30 between them.
  RectTransform& timer = ui::Box(world, "Countdown", video, {1.f, 1.f}, {-170.f, -30.f}, {100.f, 100.f});
  RoundedImage& disc = screen::Rounded(timer, screen::kPanelEdge, 50.f);
  // The inner disc is inset by 5 and its radius drops from 50 to 45, which leaves an even ring of
  // the outer disc. That ring is what ShowRewarded recolours.
  screen::Rounded(ui::Fill(world, "Inner", timer, 5.f), screen::kPanel, 45.f);
  engine::Text& seconds = screen::Label(ui::Fill(world, "Seconds", timer), "", 48);
  engine::Button& close = screen::Button(world, "CloseButton", video, {1.f, 1.f}, {-40.f, -30.f}, {100.f, 100.f},
                                         "×", 52, screen::kNeutral);
  engine::Slider& progress =
      ui::Bar(world, "Progress", video, {0.5f, 0.f}, {0.f, 60.f}, {1200.f, 16.f}, screen::kVideo);

  // The banner: a strip centred on an edge; it lets touches through.
  RectTransform& banner = ui::Box(world, "LocalBanner", root, {0.5f, 0.f}, {0.f, 0.f}, {1000.f, kBannerHeight});
  screen::Rounded(banner, screen::kPanelEdge, 24.f);
  screen::Rounded(ui::Fill(world, "Body", banner, 4.f), screen::kPanel, 21.f);
  AdBadge(world, banner, {0.f, 0.5f}, {30.f, 0.f});
  screen::LabelBox(world, "Name", banner, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 90.f}, "Riftguard", 60, screen::kGold);
  RectTransform& play = ui::Box(world, "Play", banner, {1.f, 0.5f}, {-30.f, 0.f}, {80.f, 80.f});
  screen::Rounded(play, screen::kVideo, 40.f);
  screen::Label(play, "▶", 40);
  // The shade is created after the banner's other children so that it lies over them.
  RectTransform& shade = ui::Fill(world, "GuideShade", banner);
  auto& dark = screen::Rounded(shade, kGuideShade, 24.f);
  // Even while visible, the shade must not catch touches, since the banner lets them through.
  dark.raycastTarget = false;
  shade.GetGameObject().SetActive(false);

  // The component is added once all widgets exist, so its handles can be filled in one go before
  // the screen is published through Live.
  auto& view = canvasObject.AddComponent<LocalAdScreen>();
  view.m_video = engine::Handle<engine::GameObject>(&video.GetGameObject());
  view.m_banner = engine::Handle<RectTransform>(&banner);
  view.m_bannerShade = engine::Handle<engine::GameObject>(&shade.GetGameObject());
  view.m_countdown = engine::Handle<engine::Text>(&seconds);
  view.m_countdownDisc = engine::Handle<RoundedImage>(&disc);
  view.m_progress = engine::Handle<engine::Slider>(&progress);
  view.m_scene = engine::Handle<AdVideoScene>(&scene);
  view.m_closeBtn = engine::Handle<engine::Button>(&close);
  view.m_closeToken = BindClick(close, view, &LocalAdScreen::OnClose);
  video.GetGameObject().SetActive(false);
  banner.GetGameObject().SetActive(false);
  Live() = engine::Handle<LocalAdScreen>(&view);
  return view;
}

void LocalAdScreen::OnDestroy() {
  if (engine::Button* button = m_closeBtn.Get()) button->RemoveListener(m_closeToken);
  // Live is cleared only if it still points at this screen, so a later one would not be
  // unregistered by mistake.
  if (Live().Get() == this) Live().Reset();
}

void LocalAdScreen::OnClose() {
  if (onCloseClick) onCloseClick();
}

void LocalAdScreen::ShowVideo(float seconds) {
  if (engine::GameObject* video = m_video.Get()) {
    video->SetActive(true);
    video->GetTransform().SetAsLastSibling();  // over the banner
  }
  // ShowRewarded leaves the ring in another colour, so each new video sets it back.
  if (RoundedImage* disc = m_countdownDisc.Get()) disc->color = screen::kPanelEdge;
  if (AdVideoScene* scene = m_scene.Get()) scene->Restart();
  // Elapsed time 0 replaces the tick and the full bar left from an earlier video.
  SetVideoTime(0.f, seconds);
}

void LocalAdScreen::SetVideoTime(float elapsed, float total) {
  // The seconds are rounded up: 12.4 of 30 leaves 17.6 and shows "18", so "0" appears only when
  // the time is really over. Running past the end stays at 0.
  const float left = std::max(total - elapsed, 0.f);
  if (engine::Text* label = m_countdown.Get()) label->text = std::to_string(static_cast<int>(std::ceil(left)));
  // A total of 0 shows a full bar instead of dividing by zero.
  if (engine::Slider* bar = m_progress.Get()) bar->SetValueWithoutNotify(total > 0.f ? elapsed / total : 1.f);
}

// Call this after the last SetVideoTime, which would write a number over the tick again.
void LocalAdScreen::ShowRewarded() {
  if (engine::Text* label = m_countdown.Get()) label->text = "✓";
  if (RoundedImage* disc = m_countdownDisc.Get()) disc->color = screen::kBuy;
  if (engine::Slider* bar = m_progress.Get()) bar->SetValueWithoutNotify(1.f);
}

void LocalAdScreen::HideVideo() {
  if (engine::GameObject* video = m_video.Get()) video->SetActive(false);
}

void LocalAdScreen::ShowBanner(Edge edge, float offset) {
  RectTransform* banner = m_banner.Get();
  if (!banner) return;
  // Anchor and pivot both move to the chosen edge, so the offset is measured from that edge to the
  // banner's own edge.
  const float y = edge == Edge::Top ? 1.f : 0.f;
  banner->SetAnchors({0.5f, y}, {0.5f, y});
  banner->SetPivot({0.5f, y});
  // The offset points into the screen from either side: 20 becomes -20 at the top and +20 at the
  // bottom.
  banner->SetAnchoredPosition({0.f, edge == Edge::Top ? -offset : offset});
  banner->GetGameObject().SetActive(true);
}

void LocalAdScreen::HideBanner() {
  if (RectTransform* banner = m_banner.Get()) banner->GetGameObject().SetActive(false);
}

bool LocalAdScreen::VideoShowing() const {
  const engine::GameObject* video = m_video.Get();
  // This reads the object's own active flag, the one ShowVideo and HideVideo set, so no separate
  // state has to be kept in step.
  return video && video->ActiveSelf();
}

bool LocalAdScreen::BannerShowing() const {
  const RectTransform* banner = m_banner.Get();
  return banner && banner->GetGameObject().ActiveSelf();
}

}  // namespace riftguard
