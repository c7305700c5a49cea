#pragma once
#include <functional>
#include <string>

#include "engine/core/ui/UiEvent.h"
#include "base/EventManager.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BaseViewControlCenter;

// The rewarded-video prompt every screen shares: says what a video grants
// ("AddGold", "RecoverGold", "ReliveBase"), plays it on request and pays
// the caller's reward once the video has been watched. Made once per run by
// the shell and carried from scene to scene.
class AdView : public BaseView {
 public:
  using Callback = std::function<void()>;

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> detail;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Button> watchBtn;
  engine::Handle<BaseViewControlCenter> currentViewController;

  // Opens the prompt for an ad space; without a live prompt nothing happens
  // and no callback ever runs.
  static void ShowAdView(const std::string& msgStr, Callback compCB, Callback closeCB);
  static AdView* Instance();

  void Show(const std::string& msgName, Callback compCB, Callback closeCB);
  const std::string& Space() const { return msg; }
  bool IsOpen() const { return !msg.empty(); }

  // The title and detail text ids of an ad space; 0 for an unknown one.
  static std::pair<std::int32_t, std::int32_t> TextIds(const std::string& space);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnWatchClick();
  void OnCloseClick();
  void Hide();
  void AdAct(const MessageData& data);

  Callback onCompletedCallBack;
  Callback onCancelCallBack;
  std::string msg;
  engine::ListenerToken m_watchToken{}, m_closeToken{};
};

// The prompt's dialog over a dim backdrop under `parent`; hidden until shown.
AdView& BuildAdView(engine::World& world, engine::Transform* parent);

}  // namespace riftguard
