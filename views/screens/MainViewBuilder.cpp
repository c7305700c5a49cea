/*
 * Builds the home screen's object tree and gives MainView the handles it works through.
 * BuildMainView fills an inactive root with the map's scroll area, the challenge panel, the
 * corners and the doors, switches it on, then builds the hero, college and skill views on the same
 * canvas and links the doors to them. The map's segments come later: BuildSegment is only stored
 * in the view, which calls it once per segment while laying out its map. Each call makes seven
 * cells, every one with its trail, mine and medallion, and the view finds them again as direct
 * children of the segment.
 */
#include "views/screens/MainViewBuilder.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <array>
#include <cmath>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "views/screens/CharacterView.h"
#include "views/screens/CollegeView.h"
#include "views/screens/GoldCounter.h"
#include "views/screens/GoldListener.h"
#include "views/screens/MainView.h"
#include "views/screens/EndlessEntry.h"
#include "views/screens/MapScenery.h"
#include "views/kit/ShapeGraphic.h"
#include "presentation/Palette.h"
#include "ui/tween/TScale.h"
#include "views/kit/RoundedImage.h"
#include "services/localization/LanguageRefresher.h"
#include "views/screens/SelectSkillView.h"
#include "views/screens/SkillCollectionView.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/SettingView.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/StageCell.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideSign.h"

namespace riftguard {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::World;

// Seven stages 200 apart take 1400, which is this width less MainView::kSegmentOverlap. Changing
// one of the three without the others breaks the even spacing where two segments meet.
constexpr float kSegmentWidth = 1600.f;
constexpr float kCellSize = 128.f;
constexpr float kMineSize = 96.f;
// From the stage's centre down to the mine's: the stage reaches 64 down and the mine's button 48
// up, which leaves 20 between them.
const glm::vec2 kMineOffset{0.f, -132.f};
// Where the seven stages of a segment lie: a path that winds along the
// middle of the screen, below the top bar's corners (hero, purse, collect-all,
// settings), so no corner ever covers a stage however the map is scrolled.
// Stages stand 200 apart, farther than half a challenge bubble and half a
// stage, so a bubble never reaches a neighbour; neighbours differ little in
// height, so a bubble above a stage stays clear of the mines beside it. The
// peak is high enough that its bubble turns below it.
constexpr std::array<glm::vec2, MainView::kCellsPerSegment> kCellPositions{
    {{-600.f, -40.f}, {-400.f, 30.f}, {-200.f, -30.f}, {0.f, 140.f}, {200.f, 40.f}, {400.f, -50.f}, {600.f, 10.f}}};

const engine::Color kPathDim{0.32f, 0.36f, 0.46f, 1.f};
const engine::Color kPathLit{1.f, 0.8f, 0.28f, 1.f};
const engine::Color kStageLocked{0.2f, 0.23f, 0.31f, 1.f};
const engine::Color kStageRim{0.36f, 0.38f, 0.46f, 1.f};
const engine::Color kStageOpen{0.2f, 0.5f, 0.78f, 1.f};
const engine::Color kStageOpenFace{0.26f, 0.58f, 0.88f, 1.f};
constexpr std::uint16_t kMapTweenGroup = 9;  // the map's own loops, apart from the view's opening
const engine::Color kMineRock{0.28f, 0.22f, 0.18f, 1.f};
const engine::Color kMineLit{0.55f, 0.38f, 0.16f, 1.f};

// A dotted trail from the cell's centre to `to` (in the cell's space).
void Dots(World& world, engine::Transform& parent, const std::string& name, glm::vec2 to, float from, float margin,
          engine::Color color, float size) {
  // The trail fills its parent, so the dots can be placed from the parent's centre.
  RectTransform& trail = ui::Fill(world, name, parent);
  const float length = glm::length(to);
  // When the free ends use up the whole way, the trail object stays but has no dots.
  if (length <= from + margin) return;
  const glm::vec2 dir = to / length;
  // Dots stand about 34 apart. For two level stages 200 apart with 64 kept free at each end, 72 /
  // 34 gives count 2: three dots, at 64, 100 and 136.
  const int count = static_cast<int>((length - from - margin) / 34.f);
  for (int k = 0; k <= count; ++k) {
    // Spreads the dots evenly from the first free point to the last. A count of 0 puts its single
    // dot in the middle, which also avoids a division by zero.
    const float d = from + (length - from - margin) * (count == 0 ? 0.5f : static_cast<float>(k) / count);
    const glm::vec2 at = dir * d;
    screen::Rounded(ui::Box(world, "Dot", trail, {0.5f, 0.5f}, at, {size, size}), color, size * 0.5f);
  }
}

// The stage's medallion: a stone disc with its number; a reached stage's is
// gold-rimmed blue, the current one glows with a ring that breathes, a
// cleared one wears a gold star, a locked one a padlock.
void BuildMedallion(World& world, RectTransform& root, StageCell& cell) {
  // Added before the icon, so the halo is drawn behind the disc.
  RectTransform& halo = ui::Box(world, "CurrentHalo", root, {0.5f, 0.5f}, {0.f, 0.f}, {kCellSize, kCellSize});
  auto& ring = halo.GetGameObject().AddComponent<ShapeGraphic>();
  ring.parts = {Band("Glow", 0.5f, 0.72f, palette::WithAlpha(palette::kArrayGlow, 0.28f)),
                Band("Ring", 0.56f, 0.61f, palette::WithAlpha(palette::kArrayGlow, 0.9f))};
  ring.unit = kCellSize;
  ring.additive = true;
  auto& breathe = halo.GetGameObject().AddComponent<TScale>();
  breathe.group = kMapTweenGroup;
  breathe.from = glm::vec3(0.94f, 0.94f, 1.f);
  breathe.to = glm::vec3(1.1f, 1.1f, 1.f);
  breathe.duration = 0.9f;
  // Runs the scale back and forth between the two sizes, so the loop has no jump where it starts
  // over.
  breathe.playStyle = TBase::TStyle::PingPong;
  breathe.playOnAwake = true;
  cell.currentHalo = engine::Handle<GameObject>(&halo.GetGameObject());

  engine::Button& icon = screen::Button(world, "Icon", root, {0.5f, 0.5f}, {0.f, 0.f}, {kCellSize, kCellSize}, "", 30,
                                        kStageRim);
  // A corner radius of half the side makes the square button a disc.
  if (auto* image = icon.GetGameObject().GetComponent<RoundedImage>()) image->cornerRadius = kCellSize * 0.5f;
  cell.iconBtn = engine::Handle<engine::Button>(&icon);
  // Inset by 8, so the button's own colour shows round it as the rim.
  screen::Rounded(ui::Fill(world, "Stone", icon.GetTransform(), 8.f), kStageLocked, kCellSize * 0.5f);
  // Fills the whole button and so hides the stone and its rim while it is shown. Its insets of 8
  // and 18 leave a gold rim 8 wide and then a blue band 10 wide.
  RectTransform& active = ui::Fill(world, "ActiveIcon", icon.GetTransform());
  screen::Rounded(active, screen::kGold, kCellSize * 0.5f);
  screen::Rounded(ui::Fill(world, "Inner", active, 8.f), kStageOpen, kCellSize * 0.5f);
  screen::Rounded(ui::Fill(world, "Face", active, 18.f), kStageOpenFace, kCellSize * 0.5f);
  cell.activeIcon = engine::Handle<GameObject>(&active.GetGameObject());
  engine::Text& number = screen::Label(ui::Fill(world, "Number", icon.GetTransform()), "", 56, screen::kInk);
  cell.nameText = engine::Handle<engine::Text>(&number);
  // The star sits 0.68 * 64 = 43.5 right and down, about 61.5 from the centre, which is on the
  // disc's lower right edge. The padlock uses nearly the same spot, as a stage is not cleared and
  // locked at once.
  const float r = kCellSize * 0.5f;
  ShapeGraphic& star = ShapeBox(world, "ClearedStar", icon.GetTransform(), {0.5f, 0.5f}, {r * 0.68f, -r * 0.68f},
                                {48.f, 48.f},
                                {Star("Rim", 5, 0.62f, 0.3f, palette::kOutline, 90.f),
                                 Star("Star", 5, 0.5f, 0.23f, palette::kGold, 90.f),
                                 Disc("Shine", 0.08f, {1.f, 0.97f, 0.8f, 1.f}, {-0.08f, 0.1f})},
                                48.f);
  cell.clearedMark = engine::Handle<GameObject>(&star.GetGameObject());
  ShapeGraphic& lock = ShapeBox(world, "Padlock", icon.GetTransform(), {0.5f, 0.5f}, {r * 0.66f, -r * 0.66f},
                                {44.f, 44.f},
                                {Band("ShackleRim", 0.2f, 0.36f, palette::kOutline),
                                 Band("Shackle", 0.24f, 0.32f, palette::kSteel),
                                 Box("BodyRim", {0.86f, 0.66f}, {0.5f, 0.5f}, palette::kOutline, {0.f, -0.28f}),
                                 Box("Body", {0.72f, 0.52f}, {0.5f, 0.5f}, palette::kStone, {0.f, -0.28f}),
                                 Disc("Keyhole", 0.08f, palette::kOutline, {0.f, -0.26f})},
                                44.f);
  cell.lockMark = engine::Handle<GameObject>(&lock.GetGameObject());
  // The label sits above the tiles it labels, the marks above the label.
  if (engine::Transform* label = icon.GetTransform().Find("Label")) label->SetAsLastSibling();
  // Each call moves its node to the end, so the order of these lines is the drawing order, with
  // the padlock on top.
  number.GetTransform().SetAsLastSibling();
  star.GetTransform().SetAsLastSibling();
  lock.GetTransform().SetAsLastSibling();
}

// One stage: its trail to the next stage, the icon with its number and,
// below it, the gold mine.
StageCell& BuildCell(World& world, engine::Transform& segment, int k, glm::vec2 toNext) {
  RectTransform& root = ui::Box(world, "Stage" + std::to_string(k + 1), segment, {0.5f, 0.5f}, kCellPositions[k],
                                {kCellSize, kCellSize});
  GameObject& object = root.GetGameObject();
  // Kept off while the parts are built and their handles stored; the object is switched on at the
  // end, when the cell is complete.
  object.SetActive(false);
  auto& cell = object.AddComponent<StageCell>();

  RectTransform& path = ui::Fill(world, "Path", root);
  // toNext is measured from this cell's centre. Half a cell is kept free at both ends, so the
  // trail starts and stops at the rims of the two discs.
  Dots(world, path, "DimLine", toNext, kCellSize * 0.5f, kCellSize * 0.5f, kPathDim, 14.f);
  RectTransform& litHolder = ui::Fill(world, "ActiveLine", path);
  // Same way and same free ends as the dim line, so the dots coincide; at 18 against 14 the lit
  // ones cover the dim ones.
  Dots(world, litHolder, "LitLine", toNext, kCellSize * 0.5f, kCellSize * 0.5f, kPathLit, 18.f);
  // MainView hides the parent of this object to remove the last stage's trail, so ActiveLine must
  // stay a direct child of Path.
  cell.activeLine = engine::Handle<GameObject>(&litHolder.GetGameObject());

  // The mine sits under the stage, linked by a short trail.
  RectTransform& mine = ui::Box(world, "GoldMine", root, {0.5f, 0.5f}, kMineOffset, {kMineSize + 24.f, kMineSize + 24.f});
  cell.goldMineObj = engine::Handle<GameObject>(&mine.GetGameObject());
  RectTransform& mineLink = ui::Fill(world, "MineLink", mine);
  // Leads from the mine back up to the stage, 132 away. With 56 and 64 kept free only 12 is left,
  // so count is 0 and one dot stands at 62.
  Dots(world, mineLink, "Link", -kMineOffset, kMineSize * 0.5f + 8.f, kCellSize * 0.5f, kPathLit, 12.f);
  cell.activeGoldMineLine = engine::Handle<GameObject>(&mineLink.GetGameObject());

  // The mine's cycle: a gold ring sweeping round a dark track, just outside the rock.
  constexpr float kCycleRingThickness = 0.3f;
  // The track and the gold ring fill the same box of 120. The button, added after them and 96
  // wide, covers their middle and leaves a margin of 12 all round.
  RectTransform& track = ui::Fill(world, "CountDownTrack", mine);
  engine::Image& trackRing = ui::Panel(track, {0.03f, 0.04f, 0.07f, 0.7f});
  trackRing.fillMethod = engine::ImageFillMethod::Radial360;
  trackRing.radialShape = engine::RadialFillShape::Ring;
  trackRing.ringThickness = kCycleRingThickness;
  RectTransform& ring = ui::Fill(world, "CountDown", mine);
  engine::Image& fill = ui::Panel(ring, screen::kGold);
  fill.fillMethod = engine::ImageFillMethod::Radial360;
  fill.radialShape = engine::RadialFillShape::Ring;
  fill.ringThickness = kCycleRingThickness;
  // The ring starts empty; the cell reaches it through countDown.
  fill.SetFillAmount(0.f);
  cell.countDown = engine::Handle<engine::Image>(&fill);
  engine::Button& mineButton =
      screen::Button(world, "GoldGetBtn", mine, {0.5f, 0.5f}, {0.f, 0.f}, {kMineSize, kMineSize}, "", 30, kMineRock);
  if (auto* image = mineButton.GetGameObject().GetComponent<RoundedImage>()) image->cornerRadius = kMineSize * 0.5f;
  cell.goldGetBtn = engine::Handle<engine::Button>(&mineButton);
  // Same node as goldGetBtn, kept as an object too: MainView names it and puts a GuideSign on it
  // for the first mine.
  cell.goldGetObj = engine::Handle<GameObject>(&mineButton.GetGameObject());
  // The mine's picture is a child of this lit face, so both are shown and hidden together. The
  // inset of 6 leaves a rim of rock.
  RectTransform& lit = ui::Fill(world, "ActiveGoldMine", mineButton.GetTransform(), 6.f);
  screen::Rounded(lit, kMineLit, kMineSize * 0.5f);
  BuildIconTile(world, ui::Fill(world, "Mine", lit, 8.f), kMineSize - 28.f, {std::string(screen_icons::kGoldMine)},
                IconFrame::None);
  cell.activeGoldMineIcon = engine::Handle<GameObject>(&lit.GetGameObject());
  RectTransform& countBar = ui::Box(world, "GoldCountBar", mine, {0.5f, 0.f}, {0.f, -50.f}, {150.f, 56.f});
  screen::Rounded(countBar, {0.03f, 0.04f, 0.07f, 0.85f}, 25.f);
  engine::Text& count = screen::Label(ui::Fill(world, "GoldCount", countBar, 4.f), "0", 32, screen::kGold);
  // A long count shrinks from 32 down to 18 to fit the bar, which is 150 wide less an inset of 4
  // on each side.
  count.bestFit = true;
  count.minSize = 18;
  count.maxSize = 32;
  cell.goldCount = engine::Handle<engine::Text>(&count);
  // Added last to the mine, so the coin is drawn over the button and the count.
  RectTransform& coin = ui::Box(world, "Coin", mine, {0.5f, 0.5f}, {0.f, 0.f}, {56.f, 56.f});
  BuildIconTile(world, coin, 56.f, {std::string(screen_icons::kGold)}, IconFrame::None);
  cell.coinAnimation = engine::Handle<GameObject>(&coin.GetGameObject());

  // Comes after the mine, so the stage's disc is drawn over the link that leads up to it.
  BuildMedallion(world, root, cell);
  object.SetActive(true);
  return cell;
}

// One map segment: a band of ground with seven stages.
GameObject& BuildSegment(World& world, engine::Transform* parent) {
  // Called through view.stagePanel with the map's content as parent; the view then names and
  // places the result. The cells must stay direct children, because that is where the view looks
  // for them. The loop that lifts the trails out of the cells runs over a copy of the child list,
  // since reparenting changes the list itself.
  RectTransform& segment =
      ui::Box(world, "Segment", *parent, {0.5f, 0.5f}, {0.f, 0.f}, {kSegmentWidth, 1080.f});
  // The content is anchored left: place by local position from there.
  segment.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  // How far on the next segment lies: 1400. Its first stage, seen from this segment, is at -600 +
  // 1400 = 800, which is 200 past the last stage here, so the trail runs on across the seam.
  const float nextSegment = kSegmentWidth - MainView::kSegmentOverlap;
  for (int k = 0; k < MainView::kCellsPerSegment; ++k) {
    const glm::vec2 next = k + 1 < MainView::kCellsPerSegment
                               ? kCellPositions[k + 1]
                               : glm::vec2(kCellPositions[0].x + nextSegment, kCellPositions[0].y);
    // The trail wants an offset, not a position: from the first stage to the second it is (-400,
    // 30) - (-600, -40) = (200, 70).
    BuildCell(world, segment, k, next - kCellPositions[k]);
  }
  // The stages stay on top of every trail of the segment, the land below them all.
  for (engine::Transform* child : std::vector<engine::Transform*>(segment.Children()))
    if (child->GetGameObject().GetComponent<StageCell>())
      if (engine::Transform* path = child->Find("Path")) path->SetParent(&segment, true), path->SetSiblingIndex(1);
  BuildMapScenery(world, segment);
  return segment.GetGameObject();
}

// A door at the bottom of the screen with its red dot.
engine::Button& Door(World& world, engine::Transform& parent, const std::string& name, float right, std::int32_t textId,
                     std::string_view icon, engine::Color color, GameObject** dot) {
  // `right` is the negative distance from the screen's right edge, since the button is anchored at
  // the bottom right corner.
  engine::Button& button = screen::Button(world, name, parent, {1.f, 0.f}, {right, 30.f}, {230.f, 130.f},
                                          screen::LocalText(textId), 44, color);
  // The door's icon over its name.
  if (engine::Text* label = screen::ButtonLabel(button)) {
    auto& rect = static_cast<RectTransform&>(label->GetTransform());
    // Keeps the name in the lower 48 percent, about 62 of the 130, and leaves the upper part to
    // the icon.
    rect.SetAnchors({0.f, 0.f}, {1.f, 0.48f});
    rect.SetSizeDelta({-16.f, 0.f});
    rect.SetAnchoredPosition({0.f, 6.f});
    // Names differ in length from language to language, so the text may shrink to 24 to fit.
    label->bestFit = true;
    label->minSize = 24;
    label->maxSize = 40;
  }
  BuildIconTile(world, ui::Box(world, "Icon", button.GetTransform(), {0.5f, 1.f}, {0.f, -8.f}, {64.f, 64.f}), 64.f,
                {std::string(icon)}, IconFrame::None);
  // The dot is optional: a caller that passes nullptr gets a door without one.
  if (dot) {
    // The offset of 12 both ways lets the dot overhang the door's top right corner.
    RectTransform& tip = ui::Box(world, "RedDot", button.GetTransform(), {1.f, 1.f}, {12.f, 12.f}, {40.f, 40.f});
    screen::Rounded(tip, {0.92f, 0.22f, 0.22f, 1.f}, 20.f);
    screen::Rounded(ui::Fill(world, "Shine", tip, 12.f), {1.f, 0.6f, 0.55f, 1.f}, 8.f);
    // Starts hidden; MainView's refresh methods show it when there is something to do.
    tip.GetGameObject().SetActive(false);
    *dot = &tip.GetGameObject();
  }
  return button;
}

RectTransform& Arrow(World& world, engine::Transform& parent, const std::string& name, float side, const char* glyph) {
  // `side` is 0 or 1 and does two jobs: it picks the screen edge and turns the offset of 24
  // inwards.
  RectTransform& arrow = ui::Box(world, name, parent, {side, 0.5f}, {side > 0.5f ? -24.f : 24.f, 40.f}, {84.f, 84.f});
  screen::Rounded(arrow, {0.03f, 0.04f, 0.07f, 0.6f}, 42.f);
  screen::Label(ui::Fill(world, "Glyph", arrow), glyph, 44, screen::kGold);
  return arrow;
}

}  // namespace

MainView& BuildMainView(World& world, engine::Transform& canvas) {
  RectTransform& root = ui::Fill(world, std::string(MainView::kObjectName), canvas);
  GameObject& object = root.GetGameObject();
  // Off until the handles below are stored, so the view is not started half filled.
  object.SetActive(false);
  auto& view = object.AddComponent<MainView>();

  // The map scrolls sideways under everything else.
  RectTransform& map = ui::Fill(world, "StageMap", root);
  ui::Panel(map, {0.f, 0.f, 0.f, 0.f}).raycastTarget = true;  // drags anywhere scroll the map
  // One segment wide for now; the view's BuildMap sets the real width. The left anchor makes the
  // map grow to the right.
  RectTransform& content = ui::Box(world, "Content", map, {0.f, 0.5f}, {0.f, 0.f}, {kSegmentWidth, 1080.f});
  // One band of ground under the whole path; it stretches with the content.
  RectTransform& ground = ui::Fill(world, "Ground", content);
  ground.SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  // The anchors span the content's width and -40 is taken off it, which leaves 20 free at each
  // end: content of 3154 gives ground of 3114.
  ground.SetSizeDelta({-40.f, 900.f});
  ground.SetAnchoredPosition({0.f, -10.f});
  screen::Rounded(ground, palette::WithAlpha(palette::kGrass, 0.8f), 300.f);
  auto& scroll = map.GetGameObject().AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  scroll.SetContent(&content);
  // The map object is its own viewport, so CentreOn measures against the width of the whole map
  // area.
  scroll.SetViewport(&map);
  view.stageScrollRect = engine::Handle<engine::ScrollRect>(&scroll);
  // Only stored here; the view calls it from Init, once the save is ready.
  view.stagePanel = BuildSegment;
  view.stagePanelWidth = kSegmentWidth;
  view.leftArrowObj = engine::Handle<GameObject>(&Arrow(world, root, "LeftArrow", 0.f, "◀").GetGameObject());
  view.rightArrowObj = engine::Handle<GameObject>(&Arrow(world, root, "RightArrow", 1.f, "▶").GetGameObject());
  // The map starts at its left end, and OnScroll sets the arrows only when the scroll value
  // changes.
  view.leftArrowObj.Get()->SetActive(false);

  // The challenge panel hangs over the selected stage.
  // Narrower than two stages' spacing less a stage, so it never reaches a neighbour.
  RectTransform& panel = ui::Box(world, "ChallengePanel", content, {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 280.f});
  // Centred 150 above the stage and 170 high, its lower edge is at 150 - 85 = 65, just clear of
  // the stage's radius of 64. Half its width plus half a stage is 130 + 64 = 194, under the 200
  // between stages. The view's height limit is worked out from this position and height.
  RectTransform& bubble = ui::Box(world, "Bubble", panel, {0.5f, 0.5f}, {0.f, 150.f}, {260.f, 170.f});
  screen::Rounded(bubble, screen::kPanelEdge, 30.f);
  screen::Rounded(ui::Fill(world, "Body", bubble, 4.f), screen::kPanel, 27.f);
  view.challengeStageText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "StageName", bubble, {0.5f, 1.f}, {0.f, -8.f}, {230.f, 56.f}, "", 36, screen::kGold));
  // A child of the bubble, so it follows when the view moves the bubble to the other side of a
  // stage.
  engine::Button& challenge = screen::Button(world, "ChallengeBtn", bubble, {0.5f, 0.f}, {0.f, 16.f},
                                             {228.f, 88.f}, screen::LocalText(text::kChallenge), 40, screen::kBuy);
  if (engine::Text* label = screen::ButtonLabel(challenge)) {
    label->bestFit = true;
    label->minSize = 24;
    label->maxSize = 40;
  }
  view.challengePanel = engine::Handle<RectTransform>(&panel);
  view.challengeBubble = engine::Handle<RectTransform>(&bubble);
  view.challengeBtn = engine::Handle<engine::Button>(&challenge);

  // Top left: the hero's portrait and level, and a video for gold.
  RectTransform& hero = ui::Box(world, "HeroCorner", root, {0.f, 1.f}, {30.f, -24.f}, {180.f, 180.f});
  // Half the side as radius makes a circle; the face inside is inset by 8 and leaves a gold ring.
  screen::Rounded(hero, screen::kGold, 90.f);
  RectTransform& face = ui::Fill(world, "Face", hero, 8.f);
  screen::Rounded(face, {0.2f, 0.3f, 0.5f, 1.f}, 90.f);
  IconLook portrait = HeroPortraitLook("");
  portrait.rank = IconLook::kNone;  // the gold ring is its frame
  // Only the tile's letter is kept; InitHeroInfo writes the first character of the hero's name
  // into it.
  view.icon = BuildIconTile(world, ui::Fill(world, "Portrait", face, 26.f), 112.f, portrait, IconFrame::None).letter;
  face.GetGameObject().AddComponent<LanguageRefresher>().refresh = [home = engine::Handle<MainView>(&view)] {
    if (MainView* v = home.Get()) v->InitHeroInfo();  // the portrait shows the name's first character
  };
  // Its lower edge is 24 + 180 + 30 = 234 below the top of the screen, the value of
  // MainView::kTopBarHeight. Moving the corner or the pill means changing that constant too, or
  // high stages get their bubble turned at the wrong height.
  RectTransform& levelPill = ui::Box(world, "LevelPill", hero, {0.5f, 0.f}, {0.f, -30.f}, {150.f, 60.f});
  screen::Rounded(levelPill, {0.03f, 0.04f, 0.07f, 0.9f}, 28.f);
  screen::LabelBox(world, "Lv", levelPill, {0.f, 0.5f}, {10.f, 0.f}, {60.f, 50.f}, "Lv.", 30, screen::kMutedInk,
                   engine::TextAlignment::MiddleRight);
  view.heroLevelText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Level", levelPill, {0.f, 0.5f}, {74.f, 0.f}, {70.f, 54.f}, "", 36, screen::kInk,
      engine::TextAlignment::MiddleLeft));
  engine::Button& ad = screen::Button(world, "AdButton", root, {0.f, 1.f}, {236.f, -40.f}, {200.f, 84.f},
                                      "+500", 36, screen::kVideo);
  PutIconBeside(world, ad, screen_icons::kVideo, 52.f);
  ad.AddListener([] { OfferGoldVideo(); });
  view.adBtn = engine::Handle<engine::Button>(&ad);

  // Top right: the purse, collect-all and the settings.
  BuildGoldCounter(world, root, {1.f, 1.f}, {-30.f, -30.f}, std::string(MainView::kGoldBarName));
  engine::Button& receive = screen::Button(world, "ReceiveButton", root, {1.f, 1.f}, {-30.f, -134.f}, {280.f, 84.f},
                                           screen::LocalText(text::kRecoverGoldTitle), 36, screen::kVideo);
  view.receiveBtn = engine::Handle<engine::Button>(&receive);
  // Stands 104 below collect-all, which is its height of 84 plus a gap of 20. Both buttons have
  // the same anchor, so InitStage can copy the y of one to the other when collect-all is hidden.
  engine::Button& settings = screen::Button(world, "SettingButton", root, {1.f, 1.f}, {-30.f, -238.f}, {280.f, 84.f},
                                            screen::LocalText(text::kSettings), 36, screen::kNeutral);
  PutIconBeside(world, settings, screen_icons::kSetting, 52.f);
  // Built on the canvas and not under the home root, so it is no part of the home screen's own
  // tree.
  SettingView& settingView = BuildSettingView(world, canvas);
  // The settings are opened directly, while the three doors below go through the control center.
  settings.AddListener([door = engine::Handle<SettingView>(&settingView)] {
    if (SettingView* v = door.Get()) v->Open();
  });
  view.settingBtnTran = engine::Handle<RectTransform>(&static_cast<RectTransform&>(settings.GetTransform()));

  // Bottom right: the doors to the other screens.
  GameObject* upgradeDot = nullptr;
  GameObject* collegeDot = nullptr;
  // The three doors are 230 wide and step by 250 from the right edge, which leaves gaps of 20.
  engine::Button& college = Door(world, root, "CollegeBtn", -30.f, text::kCollege, screen_icons::kCollegeDoor,
                                 screen::kVideo, &collegeDot);
  engine::Button& skills = Door(world, root, "SkillButton", -280.f, text::kSkills, screen_icons::kSkillDoor,
                                screen::kNeutral, nullptr);
  engine::Button& heroDoor = Door(world, root, "HeroBtn", -530.f, text::kHero, screen_icons::kHeroDoor, screen::kBuy,
                                  &upgradeDot);
  view.collegeBtnObj = engine::Handle<GameObject>(&college.GetGameObject());
  view.collegeTipObj = engine::Handle<GameObject>(collegeDot);
  view.upgradeBtnObj = engine::Handle<GameObject>(&heroDoor.GetGameObject());
  view.upgradeTipObj = engine::Handle<GameObject>(upgradeDot);
  // Only parts that exist by now get their sign here. The first gold mine gets its own in
  // MainView::Init, after the map is built.
  for (engine::Button* target : {&challenge, &college, &heroDoor}) target->GetGameObject().AddComponent<GuideSign>();

  // Bottom left: the endless rift.
  EndlessEntry& endless = BuildEndlessEntry(world, root);
  view.endlessEntry = engine::Handle<EndlessEntry>(&endless);
  // Goes through the view, which checks that the rift is open and that no battle is loading yet.
  endless.onEnter = [self = engine::Handle<MainView>(&view)] {
    if (MainView* home = self.Get()) home->OnEndlessBtnClick();
  };

  // The handles to the hero, college and skill views are still empty at this point and are filled
  // in below; MainView's own start-up does not use them.
  object.SetActive(true);
  CharacterView& heroView = BuildCharacterView(world, canvas);
  const engine::Handle<CharacterView> heroHandle(&heroView);
  view.heroView = heroHandle;
  // Both views and the control center are looked up at the tap, not when the door is wired; if one
  // of them is not there, the tap does nothing.
  heroDoor.AddListener([heroHandle, self = engine::Handle<MainView>(&view)] {
    CharacterView* target = heroHandle.Get();
    MainView* home = self.Get();
    if (!target || !home) return;
    if (BaseViewControlCenter* center = screen::FindControlCenter(*home)) center->ShowTargetView(*target, false);
  });
  // Must exist before the two skill views below, which are given a pointer to it.
  CollegeView& collegeView = BuildCollegeView(world, canvas);
  const engine::Handle<CollegeView> collegeHandle(&collegeView);
  view.collegeView = collegeHandle;
  college.AddListener([collegeHandle, self = engine::Handle<MainView>(&view)] {
    CollegeView* target = collegeHandle.Get();
    MainView* home = self.Get();
    if (!target || !home) return;
    if (BaseViewControlCenter* center = screen::FindControlCenter(*home)) center->ShowTargetView(*target, false);
  });
  SkillCollectionView& skillView = BuildSkillCollectionView(world, canvas, &collegeView);
  const engine::Handle<SkillCollectionView> skillHandle(&skillView);
  view.skillView = skillHandle;
  // The hero view is built before the two skill views it leads to, so its links to them are set
  // afterwards.
  heroView.skillCollectionView = skillHandle;
  heroView.selectSkillView = engine::Handle<SelectSkillView>(&BuildSelectSkillView(world, canvas, &collegeView));
  skills.AddListener([skillHandle, self = engine::Handle<MainView>(&view)] {
    SkillCollectionView* target = skillHandle.Get();
    MainView* home = self.Get();
    if (!target || !home) return;
    if (BaseViewControlCenter* center = screen::FindControlCenter(*home)) center->ShowTargetView(*target, false);
  });
  // The home screen is not opened through ShowTargetView, so the control center has to be told
  // that it is the current view. A canvas without a center is left as it is.
  if (auto* center = canvas.GetGameObject().GetComponent<BaseViewControlCenter>())
    center->currentView = engine::Handle<BaseView>(&view);
  return view;
}

}  // namespace riftguard
