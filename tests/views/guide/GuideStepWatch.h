#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/BattleEvents.h"
#include "combat/GameController.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "views/guide/GuideController.h"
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

  std::vector<std::string> late;     // "2_3: ready at frame F, not shown by G"
  std::vector<std::string> covered;  // "1_5: the line covers the destination"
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
    const engine::GameObject* line = view.dialoguePanel.Get();
    if (!line || !line->ActiveInHierarchy()) return;
    const engine::Rect lineRect = RectOf(*line);
    const auto overlaps = [&](const engine::GameObject* object) {
      if (!object || !object->ActiveInHierarchy()) return false;
      const engine::Rect r = RectOf(*object);
      return lineRect.x < r.XMax() && r.x < lineRect.XMax() && lineRect.y < r.YMax() && r.y < lineRect.YMax();
    };
    const engine::Button* next = view.nextBtn.Get();
    const char* what = overlaps(next ? &next->GetGameObject() : nullptr) ? "the target's hole"
                       : overlaps(view.antiMask2.Get())                   ? "the drag's destination"
                                                                          : nullptr;
    if (!what) return;
    m_coveredReported = true;
    covered.push_back(key + ": the line covers " + what);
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
  std::int32_t m_chapter = 0;
  Subscription m_hitSubscription, m_transSubscription;
};

}  // namespace riftguard::testing
