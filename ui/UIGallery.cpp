/*
 * Assembles a canvas of working interface widgets in code. BuildUIGalleryScene makes the canvas
 * and its root rectangle, then passes the root to one builder per section, and these share the
 * small helpers for boxes, panels, labels and buttons. Clicks and scrolling reach views and lists
 * through handles, which the listeners here check before use. A view gets its tweens and children
 * first and is primed last, since priming sets the tweens and may hide the view. Where a control
 * keeps a current view, it has to name the one that was primed open.
 */
#include "ui/UIGallery.h"

#include <array>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "base/UiLayout.h"
#include "ui/list/BaseCell.h"
#include "ui/list/VirtualList.h"
#include "ui/tween/TAlpha.h"
#include "ui/tween/TScale.h"
#include "ui/tween/TUIPosition.h"
#include "ui/view/BackButton.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/view/CloseViewButton.h"
#include "ui/view/GoToViewButton.h"
#include "ui/view/TabView.h"
#include "ui/widget/BestFitText.h"
#include "ui/widget/UIPressScaler.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::World;

const Color kBackground{0.07f, 0.08f, 0.12f, 1.f};
const Color kPanel{0.14f, 0.16f, 0.23f, 1.f};
const Color kButton{0.22f, 0.42f, 0.62f, 1.f};
// Only the red, green and blue are used; the cell template gives its highlight an alpha of 0.45,
// so the panel shows through.
const Color kHighlight{1.f, 0.78f, 0.25f, 1.f};

using ui::Box;  // anchored to a corner of its parent, `offset` from that corner

// Anchors on opposite corners with a zero size delta make the rectangle match its parent and
// follow the parent's size.
RectTransform& Fill(World& world, const std::string& name, engine::Transform& parent) {
  RectTransform& rect = Box(world, name, parent, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
  rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  return rect;
}

// Hands back the image so that callers can change it further, for instance to take a backdrop out
// of hit testing.
engine::Image& Panel(RectTransform& rect, Color color) {
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

// Text boxes are 1.5 font sizes tall so a line is never cut.
engine::Text& Label(World& world, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset, float width,
                    const std::string& text, int fontSize) {
  RectTransform& rect =
      Box(world, "Label", parent, anchor, offset, {width, static_cast<float>(fontSize) * 1.5f});
  auto& label = rect.GetGameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = engine::TextAlignment::MiddleCenter;
  // Keeps the text out of hit testing, so a caption lying over a button leaves the button's panel
  // as the click target.
  label.raycastTarget = false;
  return label;
}

// The panel is the surface that takes the pointer. The caption's box is 45 high (font size 30
// times 1.5), which fits the 70 and 80 high buttons made below; a button under 45 would be
// overlapped by it.
engine::Button& MakeButton(World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 offset, glm::vec2 size, const std::string& text) {
  RectTransform& rect = Box(world, name, parent, anchor, offset, size);
  Panel(rect, kButton);
  auto& button = rect.GetGameObject().AddComponent<engine::Button>();
  rect.GetGameObject().AddComponent<UIPressScaler>();
  Label(world, rect, {0.5f, 0.5f}, {0.f, 0.f}, size.x, text, 30);
  return button;
}

// Rises with a slight overshoot while it fades in.
AnimationCurve Overshoot() { return AnimationCurve({{0.f, 0.f, 0.f, 2.6f}, {0.7f, 1.08f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}); }

// Only the scale gets the overshooting curve. The fade keeps the ease-in-out default of TBase,
// which stays within 0..1, and both share one duration so that they end together.
void AddPopTweens(GameObject& object, float duration) {
  auto& scale = object.AddComponent<TScale>();
  scale.from = glm::vec3(0.6f);
  scale.to = glm::vec3(1.f);
  scale.duration = duration;
  scale.animationCurve = Overshoot();
  auto& alpha = object.AddComponent<TAlpha>();
  alpha.duration = duration;
}

// Gathers the view's tweens while it is visible, so its first opening
// animates, then leaves it open or closed.
void Prime(BaseView& view, bool open) {
  // Percent 0 is the start of the tweens and 1 their end, so a closed view is set to its starting
  // look before it is hidden.
  view.SetPercent(open ? 1.f : 0.f);
  if (!open) view.GetGameObject().SetActive(false);
}

BaseView& MakeView(World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                   glm::vec2 offset, glm::vec2 size, Color color, const std::string& title) {
  RectTransform& rect = Box(world, name, parent, anchor, offset, size);
  rect.SetPivot({0.5f, 0.5f});
  // With the pivot in the middle the pop scales about the centre, so the position must move from
  // the anchored corner to the centre to keep the rectangle in place. For anchor (0, 1), offset
  // (40, -140) and size 560 by 300 the shift is (280, -150), giving (320, -290). A centre anchor
  // gives no shift.
  rect.SetAnchoredPosition(offset + size * (glm::vec2(0.5f) - anchor));
  Panel(rect, color);
  Label(world, rect, {0.5f, 1.f}, {0.f, -20.f}, size.x, title, 40);
  AddPopTweens(rect.GetGameObject(), 0.3f);
  return rect.GetGameObject().AddComponent<BaseView>();
}

void BuildBackStack(World& world, RectTransform& root, BaseViewControlCenter& center) {
  Label(world, root, {0.f, 1.f}, {40.f, -90.f}, 560.f, "Back stack", 32).alignment =
      engine::TextAlignment::MiddleLeft;
  const std::array<const char*, 3> names = {"StackViewA", "StackViewB", "StackViewC"};
  const std::array<Color, 3> colors = {Color{0.3f, 0.2f, 0.45f, 1.f}, Color{0.2f, 0.4f, 0.35f, 1.f},
                                       Color{0.5f, 0.3f, 0.2f, 1.f}};
  std::array<BaseView*, 3> views{};
  // The three views lie on the same spot, and only the first is left open. All are made before any
  // button is wired, because a Next button may point to a view later in the array.
  for (std::size_t i = 0; i < views.size(); ++i)
    views[i] = &MakeView(world, names[i], root, {0.f, 1.f}, {40.f, -140.f}, {560.f, 300.f}, colors[i],
                         std::string("View ") + static_cast<char>('A' + i));
  for (std::size_t i = 0; i < views.size(); ++i) {
    engine::Transform& viewRoot = views[i]->GetTransform();
    // C goes on to A again: the stack then holds A twice.
    engine::Button& next = MakeButton(world, "NextButton", viewRoot, {1.f, 0.f}, {-20.f, 20.f}, {220.f, 70.f}, "Next");
    auto& goTo = next.GetGameObject().AddComponent<GoToViewButton>();
    // The index wraps: views 0, 1 and 2 lead to 1, 2 and 0.
    goTo.targetView = engine::Handle<BaseView>(views[(i + 1) % views.size()]);
    goTo.viewControlCenter = engine::Handle<BaseViewControlCenter>(&center);
    BindOnClick(next, goTo);
    engine::Button& back = MakeButton(world, "BackButton", viewRoot, {0.f, 0.f}, {20.f, 20.f}, {220.f, 70.f}, "Back");
    BindOnClick(back, back.GetGameObject().AddComponent<BackButton>());
    Prime(*views[i], i == 0);
  }
  // Must be the view that Prime left open above, or the centre's record would not match what is on
  // screen.
  center.currentView = engine::Handle<BaseView>(views[0]);
}

// The buttons are children of the root and the pages children of the area, so a page change leaves
// the buttons alone. A button and its page are linked only by their shared index.
void BuildTabs(World& world, RectTransform& root) {
  Label(world, root, {0.f, 1.f}, {40.f, -480.f}, 560.f, "Tab view", 32).alignment = engine::TextAlignment::MiddleLeft;
  RectTransform& area = Box(world, kGalleryTabView, root, {0.f, 1.f}, {40.f, -620.f}, {560.f, 400.f});
  auto& tabs = area.GetGameObject().AddComponent<TabView>();
  const std::array<Color, 3> colors = {Color{0.35f, 0.25f, 0.3f, 1.f}, Color{0.25f, 0.3f, 0.4f, 1.f},
                                       Color{0.3f, 0.35f, 0.2f, 1.f}};
  for (int i = 0; i < 3; ++i) {
    const std::string number = std::to_string(i + 1);
    // Buttons start at x 40, 230 and 420. At 180 wide they leave gaps of 10, and the last ends at
    // 600, level with the right edge of the area.
    engine::Button& button = MakeButton(world, "TabButton" + number, root, {0.f, 1.f},
                                        {40.f + 190.f * static_cast<float>(i), -530.f}, {180.f, 70.f}, "Tab " + number);
    const engine::Handle<TabView> tabsHandle(&tabs);
    // The index is captured by value because the loop variable is gone by the time of a click; the
    // handle turns a click into nothing once the tab view is destroyed.
    button.AddListener([tabsHandle, i] {
      if (TabView* t = tabsHandle.Get()) t->OnButtonClick(i);
    });
    RectTransform& page = Fill(world, "TabPage" + number, area);
    Panel(page, colors[static_cast<std::size_t>(i)]);
    Label(world, page, {0.5f, 0.5f}, {0.f, 0.f}, 560.f, "Page " + number, 40);
    auto& slide = page.GetGameObject().AddComponent<TUIPosX>();
    // The page comes in from 120 units to the right and must end at 0, where it covers the area
    // exactly.
    slide.xFrom = 120.f;
    slide.xTo = 0.f;
    page.GetGameObject().AddComponent<TAlpha>();
    auto& view = page.GetGameObject().AddComponent<BaseView>();
    // The position in this list is the index that the button passes to OnButtonClick, so pages
    // have to be added in button order.
    tabs.views.emplace_back(&view);
    Prime(view, i == 0);
  }
  tabs.currentView = tabs.views.front();
}

void BuildPopup(World& world, RectTransform& root) {
  Label(world, root, {0.5f, 1.f}, {-20.f, -90.f}, 560.f, "Pop-up", 32);
  engine::Button& open = MakeButton(world, kGalleryOpenPopupButton, root, {0.5f, 1.f}, {-20.f, -140.f}, {300.f, 80.f},
                                    "Open pop-up");
    BaseView& popup = MakeView(world, kGalleryPopupView, root, {0.5f, 0.5f}, {-20.f, -60.f}, {600.f, 420.f},
                             Color{0.3f, 0.33f, 0.5f, 1.f}, "Pop-up view");
  // The pop tweens keep TBase's default of real frame time, which is what makes this caption true.
  Label(world, popup.GetTransform(), {0.5f, 0.5f}, {0.f, 20.f}, 560.f, "Opens at time scale 0 too", 30);
  engine::Button& close = MakeButton(world, kGalleryClosePopupButton, popup.GetTransform(), {0.5f, 0.f}, {0.f, 30.f},
                                     {240.f, 70.f}, "Close");
    auto& closer = close.GetGameObject().AddComponent<CloseViewButton>();
  closer.view = engine::Handle<BaseView>(&popup);
  BindOnClick(close, closer);
  const engine::Handle<BaseView> popupHandle(&popup);
  // The view is opened directly and no control centre is involved here, unlike the Next buttons of
  // the back stack.
  open.AddListener([popupHandle] {
    if (BaseView* view = popupHandle.Get()) view->PresentView(true);
  });
  // Comes after the caption and the close button, so the pop-up is complete before it is hidden.
  Prime(popup, false);
}

GameObject& BuildCellTemplate(World& world, engine::Transform& parent) {
  RectTransform& rect = Box(world, "CellTemplate", parent, {0.5f, 1.f}, {0.f, 0.f}, {140.f, 80.f});
  rect.SetPivot({0.5f, 0.5f});
  Panel(rect, kPanel);
  // Has to be there before BaseCell is added, because a cell binds the button on its own object
  // when it is created.
  rect.GetGameObject().AddComponent<engine::Button>();
  RectTransform& highlight = Fill(world, "Highlight", rect);
  auto& frame = Panel(highlight, Color{kHighlight.r, kHighlight.g, kHighlight.b, 0.45f});
  // The highlight covers the whole cell and would otherwise lie between the pointer and the
  // button.
  frame.raycastTarget = false;
  Label(world, rect, {0.5f, 0.5f}, {0.f, 0.f}, 140.f, "", 28);
  auto& cell = rect.GetGameObject().AddComponent<BaseCell>();
  cell.highLightImage = engine::Handle<engine::Image>(&frame);
  // Matches the cell's initial unselected state. Only the image is switched off; its object stays
  // active.
  frame.SetEnabled(false);
  // The template is a pattern for copies and sits under the root, outside the list, so it must not
  // show itself.
  rect.GetGameObject().SetActive(false);
  return rect.GetGameObject();
}

void BuildList(World& world, RectTransform& root) {
  Label(world, root, {1.f, 1.f}, {-40.f, -90.f}, 600.f, "Virtual list (1,000 cells)", 32).alignment =
      engine::TextAlignment::MiddleRight;
  RectTransform& viewport = Box(world, kGalleryListViewport, root, {1.f, 1.f}, {-40.f, -140.f}, {600.f, 560.f});
  Panel(viewport, kPanel);
  // VirtualList reads the content's y as the scrolled distance, which holds only with this
  // top-centre anchor and the viewport as parent. The width of 600 has room for four cells of 140
  // with gaps of 10 (590 in all).
  RectTransform& content = Box(world, kGalleryList, viewport, {0.5f, 1.f}, {0.f, 0.f}, {600.f, 0.f});
  auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);

  GameObject& cellTemplate = BuildCellTemplate(world, root);
  auto& list = content.GetGameObject().AddComponent<VirtualList>();
  // Direction and spacing come first, then Init with the template, then the count, which needs all
  // of them to lay out cells.
  list.SetFlowType(VirtualList::EFlowType::Vertical);
  list.SetItemSpace({10.f, 10.f});
  list.Init(
      cellTemplate,
      [](int index, BaseCell& cell) {
        // Cells are reused for other indices while scrolling, so the caption is written again on
        // each refresh, and it is looked up in the cell because every copy has its own label.
        if (auto* label = cell.GetGameObject().GetComponentInChildren<engine::Text>(true))
          label->text = "Item " + std::to_string(index);
      },
      nullptr);
  list.SetItemCount(kGalleryListItems);
  const engine::Handle<VirtualList> listHandle(&list);
  // The list learns of scrolling through this listener; without it, cells would not move into the
  // lines that come into view.
  scroll.onValueChanged.AddListener([listHandle](glm::vec2 position) {
    if (VirtualList* l = listHandle.Get()) l->OnScroll(position);
  });
}

void BuildBestFitLabels(World& world, RectTransform& root) {
  struct Sample {
    const char* language;
    const char* text;
  };
  const std::array<Sample, 4> samples = {{
      {"cn", "守护传送阵，击退一波又一波的怪物！"},
      {"en", "Guard the array against wave after wave of monsters!"},
      {"tc", "守護傳送陣，擊退一波又一波的怪物！"},
      {"jp", "転送陣を守り、押し寄せる魔物の群れを撃退せよ！"},
  }};
  Label(world, root, {1.f, 0.f}, {-40.f, 300.f}, 600.f, "Best-fit labels", 32).alignment =
      engine::TextAlignment::MiddleRight;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The bottom offsets are 224, 158, 92 and 26, so boxes 58 high leave gaps of 8, and the top
    // one ends at 282, below the heading at 300.
    RectTransform& box = Box(world, std::string("BestFit_") + samples[i].language, root, {1.f, 0.f},
                             {-40.f, 224.f - 66.f * static_cast<float>(i)}, {600.f, 58.f});
    Panel(box, kPanel).raycastTarget = false;
    RectTransform& textRect = Fill(world, "Text", box);
    auto& label = textRect.GetGameObject().AddComponent<BestFitText>();
    label.text = samples[i].text;
    label.bestFit = true;
    // Two lines at size 40 would need more than the box's height of 58, so a sample too long for
    // one line has to take a smaller size, down to 14.
    label.maxSize = 40;
    label.minSize = 14;
    label.wrap = true;  // a second line is cut, which makes the fit shrink
    label.alignment = engine::TextAlignment::MiddleLeft;
    label.raycastTarget = false;
  }
}

}  // namespace

void BuildUIGalleryScene(World& world) {
  GameObject& canvasObject = world.CreateGameObjectWith<RectTransform>("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  auto& center = canvasObject.AddComponent<BaseViewControlCenter>();
  // The cast is valid because the object was created with a RectTransform as its transform.
  auto& root = static_cast<RectTransform&>(canvasObject.GetTransform());
  // Sized to the reference until the first frame fits it to the screen.
  root.SetSizeDelta(kReferenceResolution);

  // Made first, so it is drawn behind the sections, and kept out of hit testing.
  Panel(Fill(world, "Background", root), kBackground).raycastTarget = false;
  Label(world, root, {0.f, 1.f}, {40.f, -20.f}, 900.f, "UI gallery", 44).alignment =
      engine::TextAlignment::MiddleLeft;

  BuildBackStack(world, root, center);
  BuildTabs(world, root);
  BuildList(world, root);
  BuildBestFitLabels(world, root);
  BuildPopup(world, root);  // last: drawn over everything
}

}  // namespace riftguard
