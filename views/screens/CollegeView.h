#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ui/UiEvent.h"
#include "meta/CollegeDraw.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class DrawView;

// The draw screen "CollegeUI": a single draw (free five times a day) and a
// ten draw, the free draws left or the countdown to the next ones.
class CollegeView : public BaseView {
 public:
  static constexpr std::string_view kObjectName = "CollegeUI";

  engine::Handle<engine::Button> closeBtnObj;
  engine::Handle<engine::Button> singleDrawBtn;
  engine::Handle<engine::Button> tenDrawBtn;
  engine::Handle<engine::Text> singleDrawNeedGoldText;
  engine::Handle<engine::Text> tenDrawNeedGoldText;
  engine::Handle<engine::Text> freeTimeText;  // its parent is the countdown's pill
  engine::Handle<engine::Text> freeTipText;
  engine::Handle<DrawView> drawView;

  // The last result shown.
  const std::vector<DrawItem>& ContentList() const { return contentList; }
  // Rebuilds the free-draw text; at the end of the countdown the day's
  // free draws come back.
  void RefreshFreeText();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnSingleDrawClick();
  void OnTenDrawClick();
  void OnCloseClick();
  void ShowResult(DrawPurchase purchase);

  bool isFree = false;
  float t = 0.f;
  std::vector<DrawItem> contentList;
  std::vector<std::pair<engine::Handle<engine::Button>, engine::ListenerToken>> m_tokens;
};

// The draw screen and its results view over the whole `parent` canvas,
// hidden until shown.
CollegeView& BuildCollegeView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
