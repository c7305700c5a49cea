#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "combat/BattleEvents.h"
#include "combat/GameController.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideLayout.h"
#include "views/guide/GuideRules.h"
#include "views/guide/GuideView.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/BaseView.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard::testing {

// Watches every guide step from its start with its own reading of what the
// step waits for (its view in front, its target on screen, its battle event,
// the chapter) and notes each step that was ready for longer than a few
// frames (and half a second on a view that pops up) without showing, and
// each step whose line covers its target's hole or a drag's destination.
class GuideStepWatch : public engine::Component {
 public:
  // Frames the overlay may take once the step is ready.
  static constexpr std::uint64_t kSlack = 3;
  static constexpr std::uint64_t kPopFrames = 30;
  static constexpr int kCoveredFrames = 3;

  std::vector<std::string> late;     // "2_3: ready at frame F, not shown by G"
  // "1_5: the line covers the drag's destination": the step's bubble, hand
  // or ring over its target, its hole, its destination or a widget it names.
  std::vector<std::string> covered;
  std::vector<std::string> details;  // the rectangles of each covering step, to see why
  std::uint64_t frame = 0;

 protected:
  void OnStart() override {
    const engine::Handle<GuideStepWatch> self(this);
    m_hitSubscription = BattleEvents::OnFirstAttackedEnemy.Add([self](Monster&) {
      if (GuideStepWatch* w = self.Get()) w->m_hit = true;
    });
    m_transSubscription = GameController::OnHeroTransformUnit.Add([self] {
      if (GuideStepWatch* w = self.Get()) w->m_transformed = true;
    });
  }
  void OnDestroy() override {
    m_hitSubscription.Reset();
    m_transSubscription.Reset();
  }

  void LateUpdate() override {
    ++frame;
    const GuideController* controller = GuideController::Instance();
    GuideView* view = controller ? controller->View() : nullptr;
    if (!view) return;
    const std::string key = TableKey(controller->GuideId(), controller->StepId());
    const std::string scene = GetWorld().ActiveScene().Name();
    // A step begins again on a new scene.
    if (key != m_key || scene != m_scene) {
      m_key = key;
      m_scene = scene;
      m_start = frame;
      m_readyAt = 0;
      m_reported = m_coveredReported = false;
      m_coveredFrames = 0;
      m_hit = m_transformed = false;
      m_chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
    }
    if (view->IsShowing()) {
      m_readyAt = 0;
      CheckLineClear(key, *view);
      return;
    }
    const Guide* row = TableDataClassCode::GuideTable().Find(key);
    if (!row || !Ready(*row, *view)) {
      m_readyAt = 0;
      return;
    }
    if (m_readyAt == 0) m_readyAt = frame;
    std::uint64_t due = m_readyAt;
    if (guide::IsPopView(row->ViewName)) due = std::max(due, m_start + kPopFrames);
    if (!m_reported && frame > due + kSlack) {
      m_reported = true;
      late.push_back(key + ": ready at frame " + std::to_string(m_readyAt) + ", not shown by " +
                     std::to_string(frame));
    }
  }

 private:
  void CheckLineClear(const std::string& key, GuideView& view) {
    if (m_coveredReported) return;
    std::string what = Covering(key, view);
    // A view that slides in moves its widgets a frame ahead of the overlay:
    // only what stays covered for a few frames while nothing moves counts.
    std::vector<engine::Rect> now = view.NamedRects();
    if (const engine::GameObject* target = TargetOf(key); target && target->ActiveInHierarchy())
      now.push_back(RectOf(*target));
    const bool moved = now != m_lastRects;
    m_lastRects = std::move(now);
    m_coveredFrames = what.empty() || moved ? 0 : m_coveredFrames + 1;
    if (m_coveredFrames < kCoveredFrames) return;
    m_coveredReported = true;
    covered.push_back(key + ": " + what);
    const auto text = [](const std::optional<engine::Rect>& r) {
      return r ? "(" + std::to_string(static_cast<int>(r->x)) + "," + std::to_string(static_cast<int>(r->y)) + " " + std::to_string(static_cast<int>(r->width)) +
                     "x" + std::to_string(static_cast<int>(r->height)) + ")"
               : std::string("-");
    };
    std::string named;
    for (const engine::Rect& r : view.NamedRects()) named += text(r);
    details.push_back(key + ": line " + text(view.BubbleRect()) + " hand " + text(view.HandRect()) + " ring " +
                      text(view.RingRect()) + " target " + text(view.TargetRect()) + " named " + named);
  }

  // What the step's bubble, hand or ring covers of its target, its hole, a
  // drag's destination or the widgets the step names; "" when nothing.
  static std::string Covering(const std::string& key, GuideView& view) {
    const auto overlaps = [](const std::optional<engine::Rect>& a, const std::optional<engine::Rect>& b) {
      return a && b && a->x < b->XMax() && b->x < a->XMax() && a->y < b->YMax() && b->y < a->YMax();
    };
    const auto rectOf = [](const engine::GameObject* object) -> std::optional<engine::Rect> {
      if (!object || !object->ActiveInHierarchy()) return std::nullopt;
      return RectOf(*object);
    };
    const Guide* row = TableDataClassCode::GuideTable().Find(key);
    const engine::Button* next = view.nextBtn.Get();
    const std::optional<engine::Rect> bubble = view.BubbleRect(), hand = view.HandRect(), ring = view.RingRect();
    std::optional<engine::Rect> target = view.TargetRect();
    if (row && !row->TargetName.empty())
      if (const engine::GameObject* object = GuideController::GetTargetObj(row->TargetName, row->ViewName);
          object && dynamic_cast<const engine::RectTransform*>(&object->GetTransform()))
        target = rectOf(object);
    const bool drag = row && row->Type == static_cast<std::int32_t>(guide::StepType::Drag);
    if (overlaps(bubble, rectOf(next ? &next->GetGameObject() : nullptr))) return "the line covers the target's hole";
    if (overlaps(bubble, rectOf(view.antiMask2.Get()))) return "the line covers the drag's destination";
    if (overlaps(bubble, target)) return "the line covers the target";
    if (overlaps(bubble, hand)) return "the line covers the hand";
    if (overlaps(bubble, ring)) return "the line covers the ring";
    // The hand of a drag glides from the target to its destination.
    if (!drag && overlaps(hand, target)) return "the hand covers the target";
    if (ring && target) {
      const engine::Rect inside = guide::Grow(*ring, -guide::kRingBand);
      if (target->x < inside.x || target->y < inside.y || target->XMax() > inside.XMax() ||
          target->YMax() > inside.YMax())
        return "the ring covers the target";
    }
    const std::vector<engine::Rect> named = view.NamedRects();
    const std::span<const std::string_view> names = guide::KeepClearNames(key);
    if (!names.empty() && named.empty()) return "none of the widgets it names is on screen";
    for (const engine::Rect& widget : named) {
      if (overlaps(bubble, widget)) return "the line covers a widget it names";
      if (!drag && overlaps(hand, widget)) return "the hand covers a widget it names";
      // The ring may frame a widget with the target; its band must not cross one.
      const bool framed = ring && widget.x >= ring->x + guide::kRingBand && widget.y >= ring->y + guide::kRingBand &&
                          widget.XMax() <= ring->XMax() - guide::kRingBand &&
                          widget.YMax() <= ring->YMax() - guide::kRingBand;
      if (overlaps(ring, widget) && !framed) return "the ring covers a widget it names";
    }
    return "";
  }

  static const engine::GameObject* TargetOf(const std::string& key) {
    const Guide* row = TableDataClassCode::GuideTable().Find(key);
    if (!row || row->TargetName.empty()) return nullptr;
    const engine::GameObject* object = GuideController::GetTargetObj(row->TargetName, row->ViewName);
    return object && dynamic_cast<const engine::RectTransform*>(&object->GetTransform()) ? object : nullptr;
  }

  static engine::Rect RectOf(const engine::GameObject& object) {
    return static_cast<const engine::RectTransform&>(object.GetTransform()).WorldRect();
  }

  bool Ready(const Guide& row, GuideView& view) {
    if (!row.ViewName.empty()) {
      const BaseViewControlCenter* center = nullptr;
      for (engine::Transform* at = &view.GetTransform(); at && !center; at = at->Parent())
        center = at->GetGameObject().GetComponent<BaseViewControlCenter>();
      const BaseView* front = center ? center->currentView.Get() : nullptr;
      if (!front || front->GetGameObject().Name() != row.ViewName) return false;
    }
    if (!row.TargetName.empty()) {
      const engine::GameObject* target = GuideController::GetTargetObj(row.TargetName, row.ViewName);
      if (!target || !target->ActiveInHierarchy()) return false;
    }
    const GameController* battle = GameController::Instance();
    switch (static_cast<guide::StepType>(row.Type)) {
      case guide::StepType::FirstHit:
        return m_hit;
      case guide::StepType::EnemyTap:
        return m_transformed && LiveMonster(battle);
      case guide::StepType::ChapterAbove:
        return Config::SetIntValue(row.Value) < m_chapter;
      case guide::StepType::Drag:
        return row.TargetName != "Skill1" || LiveMonster(battle);
      default:
        return row.ViewName != "GameOverUI" || (battle && battle->isGameOver && battle->isVictory);
    }
  }

  static bool LiveMonster(const GameController* battle) {
    if (!battle) return false;
    for (const auto& handle : battle->monsterPoolList)
      if (const Monster* m = handle.Get(); m && !m->IsDead()) return true;
    return false;
  }

  std::string m_key, m_scene;
  std::uint64_t m_start = 0, m_readyAt = 0;
  bool m_reported = false, m_coveredReported = false, m_hit = false, m_transformed = false;
  int m_coveredFrames = 0;
  std::vector<engine::Rect> m_lastRects;
  std::int32_t m_chapter = 0;
  Subscription m_hitSubscription, m_transSubscription;
};

}  // namespace riftguard::testing
