/*
 * Works out each frame which living units stand outside the free part of the view and shows a
 * pointing badge for them at its edge. LateUpdate projects monsters and beasts to screen pixels,
 * PlaceEdgeMarkers turns those outside into merged markers, and MarkerAt supplies a pooled widget
 * for each. Placement is done in screen pixels and divided by the canvas scale only when a widget
 * is positioned. The pool grows on demand and spare widgets are hidden, not destroyed.
 */
#include "views/battle_ui/OffscreenMarkers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "combat/GameController.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "presentation/Palette.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"

namespace riftguard {
namespace {

const engine::Color kMonsterMark{0.87f, 0.36f, 0.24f, 1.f};  // the first monster's body
const engine::Color kBeastMark{0.42f, 0.86f, 0.42f, 1.f};    // summons' green
const engine::Color kTeleportMark{0.78f, 0.3f, 1.f, 1.f};    // the portals' violet
const engine::Color kTeleportMarkBright{1.f, 0.72f, 1.f, 1.f};
constexpr float kPulsePerSecond = 2.5f;
constexpr float kPointerSize = 26.f;
constexpr float kBodyMargin = 0.8f;  // world units: a unit half inside the view needs no marker

enum class MarkerEdge { Left, Right, Bottom, Top };

// Teleporting monsters group apart from the others, so they keep their own marker.
int KindOf(const OffscreenUnit& u) { return u.beast ? 2 : u.teleporting ? 1 : 0; }

// A unit's marker before merging. The pointer leads into the caller's list, so it is good only
// during the PlaceEdgeMarkers call.
struct PlacedMark {
  MarkerEdge edge;
  int kind;
  glm::vec2 at;
  const OffscreenUnit* unit;
};

}  // namespace

std::vector<EdgeMarker> PlaceEdgeMarkers(const std::vector<OffscreenUnit>& units, const engine::Rect& view,
                                         float inset, float merge) {
  const float x0 = view.x + inset, x1 = view.XMax() - inset, y0 = view.y + inset, y1 = view.YMax() - inset;
  const glm::vec2 centre = view.Center();
  std::vector<PlacedMark> placed;
  for (const OffscreenUnit& u : units) {
    const glm::vec2 d = u.screen - centre;
    // A unit exactly at the centre has no direction, so no edge can be chosen for it.
    if (d == glm::vec2(0.f)) continue;
    // Where the line from the centre leaves the inset view.
    float t = std::numeric_limits<float>::max();
    MarkerEdge edge = MarkerEdge::Top;
    // The nearer of the two crossings wins. With a view of 1000 by 600 from the origin and an
    // inset of 50, a unit at (1500, 500) gives d = (1000, 200), tx = 450 / 1000 = 0.45 and ty =
    // 250 / 200 = 1.25, so it lands on the right edge at (950, 390). A zero component is skipped,
    // as it would divide by zero.
    if (d.x != 0.f) {
      const float tx = ((d.x > 0.f ? x1 : x0) - centre.x) / d.x;
      if (tx < t) t = tx, edge = d.x > 0.f ? MarkerEdge::Right : MarkerEdge::Left;
    }
    if (d.y != 0.f) {
      const float ty = ((d.y > 0.f ? y1 : y0) - centre.y) / d.y;
      if (ty < t) t = ty, edge = d.y > 0.f ? MarkerEdge::Top : MarkerEdge::Bottom;
    }
    // Above 1 the marker would lie beyond its own unit, which happens when the unit stands between
    // the inset line and the view's edge. Below 0 it would flip to the far side, when the inset is
    // more than half the view.
    t = std::clamp(t, 0.f, 1.f);
    placed.push_back({edge, KindOf(u), centre + d * t, &u});
  }
  // Along each edge in order, so neighbours meet.
  std::sort(placed.begin(), placed.end(), [](const PlacedMark& a, const PlacedMark& b) {
    // Kind is compared before position, so a unit of another kind standing between two alike does
    // not split their group.
    if (a.edge != b.edge) return a.edge < b.edge;
    if (a.kind != b.kind) return a.kind < b.kind;
    const bool side = a.edge == MarkerEdge::Left || a.edge == MarkerEdge::Right;
    return side ? a.at.y < b.at.y : a.at.x < b.at.x;
  });
  std::vector<EdgeMarker> out;
  glm::vec2 sumAt{0.f}, sumUnit{0.f};
  const PlacedMark* last = nullptr;
  // Finishes the newest group: its marker moves to the mean of its marks and points at the mean of
  // its units. The sums belong to that one group, so this must run before they are reset and once
  // more after the loop.
  const auto close = [&] {
    if (out.empty() || out.back().count == 0) return;
    EdgeMarker& m = out.back();
    m.at = sumAt / static_cast<float>(m.count);
    const glm::vec2 to = sumUnit / static_cast<float>(m.count) - m.at;
    // When the marker sits right on its unit the direction has no length, and up is used instead
    // of dividing by zero.
    m.towards = glm::length(to) > 0.f ? to / glm::length(to) : glm::vec2(0.f, 1.f);
  };
  for (const PlacedMark& p : placed) {
    // The distance is taken to the previous mark, not to the group's mean, so a chain can grow
    // longer than `merge`: marks at 0, 70 and 140 with a merge of 76 become one marker at 70.
    const bool joins = last && last->edge == p.edge && last->kind == p.kind && glm::length(p.at - last->at) < merge;
    if (!joins) {
      close();
      out.push_back({});
      sumAt = sumUnit = glm::vec2(0.f);
    }
    EdgeMarker& m = out.back();
    ++m.count;
    m.beast = p.unit->beast;
    m.teleporting = m.teleporting || p.unit->teleporting;
    sumAt += p.at;
    sumUnit += p.unit->screen;
    last = &p;
  }
  close();
  return out;
}

// Adds widgets until `index` exists. Anchoring at the parent's bottom left with a centred pivot
// lets a screen point, once scaled, serve directly as the position. LateUpdate finds the parts by
// the names given here, so the two must agree.
engine::GameObject& OffscreenMarkers::MarkerAt(std::size_t index) {
  while (m_pool.size() <= index) {
    engine::World& world = GetWorld();
    engine::RectTransform& root = ui::Box(world, "EdgeMarker", GetTransform(), {0.f, 0.f}, {0.f, 0.f}, {kSize, kSize});
    root.SetPivot({0.5f, 0.5f});
    engine::RectTransform& pointer =
        ui::Box(world, "Pointer", root, {0.5f, 0.5f}, {0.f, 0.f}, {kPointerSize, kPointerSize});
    screen::Rounded(pointer, kMonsterMark, 6.f);
    screen::Rounded(ui::Fill(world, "Rim", root), palette::kOutline, kSize / 2.f);
    screen::Rounded(ui::Fill(world, "Badge", root, 5.f), kMonsterMark, kSize / 2.f - 5.f);
    screen::Label(ui::Fill(world, "Count", root, 4.f), "", 30, screen::kInk);
    m_pool.emplace_back(&root.GetGameObject());
  }
  return *m_pool[index].Get();
}

void OffscreenMarkers::LateUpdate() {
  // Cleared first, so that without a battle, camera, input or canvas the loop at the end hides
  // every pooled marker.
  m_shown.clear();
  engine::World& world = GetWorld();
  const GameController* battle = GameController::Instance();
  const engine::Camera* camera = engine::Camera::Main(world);
  const engine::Input* input = world.Service<engine::Input>();
  engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  if (battle && camera && input && canvas) {
    const glm::vec2 screen = input->ScreenSize();
    // The panels are looked up once, in the first frame that gets this far, so the HUD must be
    // complete by then.
    if (!m_panels) m_panels.emplace(*canvas);
    const ScreenInsets insets = InsetsOf(m_panels->OnScreen(screen, true), screen);
    const engine::Rect view{insets.left, insets.bottom, screen.x - insets.left - insets.right,
                            screen.y - insets.bottom - insets.top};
    // Turned into pixels at the current zoom: at 50 pixels per unit, a unit up to 40 pixels
    // outside the view still counts as inside.
    const float margin = kBodyMargin * camera->PixelsPerUnit(screen);
    std::vector<OffscreenUnit> units;
    const auto add = [&](const BaseRole& role, bool beast, bool teleporting) {
      if (role.IsDead() || !role.GetGameObject().ActiveInHierarchy()) return;
      const glm::vec2 at = camera->WorldToScreenPoint(role.GetTransform().Position(), screen);
      const bool inside = at.x > view.x - margin && at.x < view.XMax() + margin && at.y > view.y - margin &&
                          at.y < view.YMax() + margin;
      if (!inside) units.push_back({at, beast, teleporting});
    };
    for (const auto& handle : battle->monsterPoolList)
      if (const Monster* m = handle.Get()) add(*m, false, m->isTeleport);
    for (const auto& handle : battle->beastPoolList)
      if (const Beast* b = handle.Get()) add(*b, true, false);
    const float scale = canvas->ScaleFactor(screen);
    // Panels could leave no free area at all, and then nothing is placed. The inset of 48 canvas
    // units exceeds the badge's radius of 32, which keeps the badge within the view.
    if (view.width > 0.f && view.height > 0.f)
      m_shown = PlaceEdgeMarkers(units, view, kSize * 0.75f * scale, kSize * 1.2f * scale);
  }
  const float scale = canvas ? canvas->ScaleFactor(input ? input->ScreenSize() : glm::vec2(0.f)) : 1.f;
  // Swings between 0 and 1 on unscaled time, so the battle's speed does not change the pulse.
  const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(world.GetTime().UnscaledTime() * kPulsePerSecond * 6.2831853));
  for (std::size_t i = 0; i < m_shown.size(); ++i) {
    const EdgeMarker& m = m_shown[i];
    engine::GameObject& object = MarkerAt(i);
    object.SetActive(true);
    auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetAnchoredPosition(m.at / scale);
    const engine::Color colour =
        m.teleporting ? palette::Mix(kTeleportMark, kTeleportMarkBright, pulse) : m.beast ? kBeastMark : kMonsterMark;
    const float grow = m.teleporting ? 1.f + 0.18f * pulse : 1.f;
    rect.SetLocalScale(glm::vec3(grow, grow, 1.f));
    for (const char* part : {"Badge", "Pointer"})
      if (engine::Transform* t = rect.Find(part))
        if (auto* image = t->GetGameObject().GetComponent<RoundedImage>()) image->color = colour;
    // The pointer's centre lies 36 units out, 4 beyond the badge's rim, on the side of the units
    // it stands for.
    if (engine::Transform* pointer = rect.Find("Pointer"))
      static_cast<engine::RectTransform*>(pointer)->SetAnchoredPosition(m.towards * (kSize / 2.f + 4.f));
    if (engine::Transform* count = rect.Find("Count"))
      if (auto* text = count->GetGameObject().GetComponent<engine::Text>())
        text->text = m.count > 1 ? std::to_string(m.count) : (m.teleporting ? "!" : "");
  }
  // Widgets left over from a frame with more markers would otherwise stay on screen.
  for (std::size_t i = m_shown.size(); i < m_pool.size(); ++i)
    if (engine::GameObject* object = m_pool[i].Get()) object->SetActive(false);
}

OffscreenMarkers& BuildOffscreenMarkers(engine::World& world, engine::Transform& root) {
  engine::RectTransform& layer = ui::Fill(world, "OffscreenMarkers", root);
  return layer.GetGameObject().AddComponent<OffscreenMarkers>();
}

}  // namespace riftguard
