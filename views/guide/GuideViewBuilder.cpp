/*
 * Builds the tutorial overlay's object tree in code and hands the GuideView on its root the
 * handles it later drives. RegisterGuideViewTemplate gives the resource store BuildGuideView under
 * the view's path; the builder makes the root, then the masks, buttons, dialogue and pointer
 * beneath it, using ClearButton, Finger and Ring for the repeated shapes. Sizes and places set
 * here are starting values, since the view moves and resizes several pieces for each step. The
 * parts leave the builder hidden, so nothing shows until the view turns a part on.
 */
#include "views/guide/GuideViewBuilder.h"

#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/guide/GuideLayout.h"
#include "views/guide/GuideRing.h"
#include "views/guide/GuideView.h"
#include "views/guide/GuideViewParts.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "base/PathUtil.h"
#include "ui/tween/TPosition.h"
#include "ui/tween/TScale.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Handle;
using engine::RectTransform;

const engine::Color kShade{0.02f, 0.03f, 0.06f, 0.72f};
// Alpha zero draws nothing, yet an image in this colour can still be a raycast target; the mask
// and the two buttons rely on that.
const engine::Color kClear{0.f, 0.f, 0.f, 0.f};
const engine::Color kRingGold{1.f, 0.8f, 0.28f, 0.95f};
const engine::Color kHand{0.98f, 0.86f, 0.72f, 1.f};
const engine::Color kHandEdge{0.35f, 0.22f, 0.12f, 1.f};

// The transparent image gives the button an area to be hit. With `fill` it covers the parent;
// otherwise it starts as a 100 by 100 box that the view resizes and moves over its target.
engine::Button& ClearButton(engine::World& world, const std::string& name, engine::Transform& parent, bool fill) {
  RectTransform& rect = fill ? ui::Fill(world, name, parent) : ui::Box(world, name, parent, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
  engine::Image& hit = rect.GetGameObject().AddComponent<engine::Image>();
  hit.color = kClear;
  hit.raycastTarget = true;
  return rect.GetGameObject().AddComponent<engine::Button>();
}

// A pointing hand drawn from rounded pieces; the object itself is the
// fingertip, so it can be put straight on a point. One hand for each side
// its body may lie on (the view shows one), named by that side.
RectTransform& Finger(engine::World& world, engine::Transform& parent) {
  // The tip is only 2 by 2 and the hands hang around its centre, so moving this one object moves
  // whichever hand is showing.
  RectTransform& tip = ui::Box(world, "Finger", parent, {0.5f, 0.5f}, {0.f, 0.f}, {2.f, 2.f});
  for (const guide::HandSide side : {guide::HandSide::Below, guide::HandSide::Above, guide::HandSide::Right,
                                     guide::HandSide::Left}) {
    RectTransform& hand = ui::Box(world, std::string(guide_view::HandName(side)), tip, {0.5f, 0.5f}, {0.f, 0.f},
                                  {2.f, 2.f});
    for (const guide::HandPiece& piece : guide::HandPieces()) {
      // Each piece is two nested shapes: the outer one is wider by the edge on both sides, and the
      // inner fill is inset by the same edge, which brings it back to the piece's own size.
      // `guide::kHandEdge` is that width, while the unqualified `kHandEdge` is the outline's
      // colour.
      RectTransform& edge = ui::Box(world, std::string(piece.name) + "Edge", hand, {0.5f, 0.5f},
                                    guide::PieceAt(piece.at, side),
                                    guide::PieceSize(piece.size, side) + 2.f * guide::kHandEdge);
      screen::Rounded(edge, kHandEdge, piece.radius + guide::kHandEdge).raycastTarget = false;
      RectTransform& body = ui::Fill(world, piece.name, edge, guide::kHandEdge);
      screen::Rounded(body, kHand, piece.radius).raycastTarget = false;
    }
    // One hand starts active, so a finger shown before a side is chosen does not draw four hands
    // at once.
    if (side != guide::HandSide::Below) hand.GetGameObject().SetActive(false);
  }
  return tip;
}

// Rings are drawn as a band so that what they ring shows through.
GuideRing& Ring(RectTransform& rect, float bandWidth) {
  auto& ring = rect.GetGameObject().AddComponent<GuideRing>();
  ring.color = kRingGold;
  ring.bandWidth = bandWidth;
  // The ring lies around the thing to be tapped, so it must not take the tap itself.
  ring.raycastTarget = false;
  return ring;
}

engine::GameObject& BuildGuideView(engine::World& world, engine::Transform* parent) {
  engine::GameObject& root = world.CreateGameObjectWith<RectTransform>(std::string(GuideView::kTemplateName), parent);
  auto& rootRect = static_cast<RectTransform&>(root.GetTransform());
  // Anchors at opposite corners with a zero size delta stretch the root over its parent, whatever
  // the parent's size.
  rootRect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rootRect.SetSizeDelta({0.f, 0.f});
  rootRect.SetLocalPosition({0.f, 0.f, 0.f});
  auto& view = root.AddComponent<GuideView>();

  RectTransform& mask = ui::Fill(world, "MaskPanel", rootRect);
  ui::Panel(mask, kClear).raycastTarget = true;  // beside the target nothing is hit
  view.maskPanel = Handle<engine::GameObject>(&mask.GetGameObject());

  RectTransform& shade = ui::Fill(world, "AntiMaskPanel", rootRect);
  // The names follow the index order of `holeBars`: 0 is below the hole, 1 above, 2 left and 3
  // right. Reordering them would put the wrong bar behind an index.
  const char* bars[4] = {"Below", "Above", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    RectTransform& bar = ui::Box(world, bars[i], shade, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    ui::Panel(bar, kShade);
    view.holeBars[i] = Handle<RectTransform>(&bar);
  }
  view.antiMaskPanel = Handle<engine::GameObject>(&shade.GetGameObject());

  // The radius is doubled into a side: 75 gives a box of 150 by 150.
  const float destinationSide = 2.f * guide_view::kDestinationRadius;
  RectTransform& destination =
      ui::Box(world, "AntiMask2", rootRect, {0.5f, 0.5f}, {0.f, 0.f}, {destinationSide, destinationSide});
  Ring(destination, 10.f);
  view.antiMask2 = Handle<engine::GameObject>(&destination.GetGameObject());

  RectTransform& tips = ui::Box(world, "TipUIPanel", rootRect, {0.5f, 1.f}, {0.f, -120.f}, {900.f, 300.f});
  view.tipUIPanel = Handle<engine::GameObject>(&tips.GetGameObject());

  view.bgBtn = Handle<engine::Button>(&ClearButton(world, "BgBtn", rootRect, true));
  view.nextBtn = Handle<engine::Button>(&ClearButton(world, "NextBtn", rootRect, false));

  // The dialogue sits low in the middle and pops up with its scale.
  RectTransform& bubble = ui::Box(world, "DialoguePanel", rootRect, {0.5f, 0.f}, {0.f, 0.f}, {1100.f, 170.f});
  // With the pivot in the middle the bubble scales from its centre, and the home height of 250 is
  // that of its middle: at 170 high it spans 165 to 335 above the bottom edge.
  bubble.SetPivot({0.5f, 0.5f});
  bubble.SetAnchoredPosition(GuideView::kDialogueHome);
  screen::Rounded(bubble, screen::kGold, 30.f).raycastTarget = false;
  // The inset of 5 leaves the gold behind visible as a border and makes the body 1090 by 160.
  RectTransform& inner = ui::Fill(world, "Body", bubble, 5.f);
  screen::Rounded(inner, screen::kPanel, 26.f).raycastTarget = false;
  // The line follows the bubble's width, which its place decides.
  engine::Text& line = screen::LabelBox(world, "DialogueTxt", inner, {0.5f, 0.5f}, {0.f, 0.f}, {1020.f, 140.f}, "", 44);
  static_cast<RectTransform&>(line.GetTransform()).SetAnchors({0.f, 0.f}, {1.f, 1.f});
  // With stretched anchors the size delta is a margin: 1090 - 70 by 160 - 20 gives the same 1020
  // by 140 as above, but now it follows the body when the bubble is resized.
  static_cast<RectTransform&>(line.GetTransform()).SetSizeDelta({-70.f, -20.f});
  line.bestFit = true;
  line.minSize = 26;
  line.maxSize = 44;
  line.raycastTarget = false;
  auto& pop = bubble.GetGameObject().AddComponent<TScale>();
  pop.from = glm::vec3(0.f);
  pop.to = glm::vec3(1.f);
  pop.duration = 0.25f;
  view.dialoguePanel = Handle<engine::GameObject>(&bubble.GetGameObject());
  view.dialogueTxt = Handle<engine::Text>(&line);

  // Ring and finger share this full-screen layer, so hiding it hides both.
  RectTransform& pointer = ui::Fill(world, "Pointer", rootRect);
  const float ringSide = 2.f * guide_view::kRingRadius;
  RectTransform& ring = ui::Box(world, "Aperture", pointer, {0.5f, 0.5f}, {0.f, 0.f}, {ringSide, ringSide});
  // It frames the hole, so what it rings stays in sight.
  Ring(ring, guide::kRingBand).frame = true;
  view.apertureTrans = Handle<RectTransform>(&ring);
  RectTransform& finger = Finger(world, pointer);
  // No ends are set here, because AimDrag fills in `from` and `to` once the destination is known.
  auto& glide = finger.GetGameObject().AddComponent<TPosition>();
  glide.duration = 1.2f;
  glide.playStyle = TBase::TStyle::Loop;
  view.fingerTrans = Handle<RectTransform>(&finger);

  // The root is left active so its component can run and show these parts. The finger, the ring
  // and the four bars need no entry, as their parents are in the list.
  for (engine::GameObject* hidden : {&mask.GetGameObject(), &shade.GetGameObject(), &destination.GetGameObject(),
                                     &tips.GetGameObject(), &view.bgBtn.Get()->GetGameObject(),
                                     &view.nextBtn.Get()->GetGameObject(), &bubble.GetGameObject(),
                                     &pointer.GetGameObject()})
    hidden->SetActive(false);
  return root;
}

}  // namespace

void RegisterGuideViewTemplate(engine::ResourceStore& resources) {
  resources.RegisterTemplate(PathUtil::GetViewPath(GuideView::kTemplateName), BuildGuideView);
}

}  // namespace riftguard
