/*
 * Carries the tutorial from the saved guide to the table's last one. OnCreate claims the single
 * instance, OnStart subscribes to the scene events and starts WaitThenInit, and that routine reads
 * the guide id and puts a GuideView on the canvas. From then on NextStep moves the position and
 * hands it to the view through Init. A scene change parks the view under this component, then puts
 * it on the new canvas at the same step. Apart from this, a static list of handles lets steps find
 * their target objects by name.
 */
#include "views/guide/GuideController.h"

#include <algorithm>
#include <utility>

#include "combat/GuideMoveOrder.h"

#include "engine/core/object/World.h"
#include "views/guide/GuideView.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/SceneLoader.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/BaseView.h"

namespace riftguard {

// A function-local static is built on first use, so objects can register before a controller
// exists.
std::vector<engine::Handle<engine::GameObject>>& GuideController::SignList() {
  static std::vector<engine::Handle<engine::GameObject>> list;
  return list;
}

void GuideController::RegisterSign(engine::GameObject& object) {
  auto& list = SignList();
  const engine::Handle<engine::GameObject> handle(&object);
  // Leaving here also skips the event, so listeners hear of an object once per registration.
  if (std::find(list.begin(), list.end(), handle) != list.end()) return;
  list.push_back(handle);
  SignRegiserEvent.Invoke();
}

void GuideController::UnRegisterSign(const engine::GameObject& object) {
  auto& list = SignList();
  std::erase(list, engine::Handle<engine::GameObject>(&object));
}

// Searches in registration order and drops dead entries on the way. It stops at the first match,
// so dead entries behind that one stay, and still count in SignCount, until a later search reaches
// them.
engine::GameObject* GuideController::GetTargetObj(std::string_view targetName, std::string_view viewName) {
  auto& list = SignList();
  for (auto it = list.begin(); it != list.end();) {
    engine::GameObject* object = it->Get();
    if (!object || !object->IsAlive()) {
      it = list.erase(it);
      continue;
    }
    ++it;
    if (object->Name() != targetName) continue;
    if (viewName.empty()) return object;
    // Inactive parents count too, so a target inside a hidden view is still matched to that view.
    const BaseView* owner = object->GetComponentInParent<BaseView>(/*includeInactive=*/true);
    if (owner && owner->GetGameObject().Name() == viewName) return object;
  }
  return nullptr;
}

// Stops at the first gap: with rows for steps 1, 2 and 4 of a guide the result is 2.
std::int32_t GuideController::CountSteps(std::int32_t id) {
  const auto& table = TableDataClassCode::GuideTable();
  std::int32_t n = 0;
  while (table.Contains(TableKey(id, n + 1))) ++n;
  return n;
}

// The highest id rather than the last row: a table sorted otherwise must
// not close the guide early or keep a finished one open.
std::int32_t GuideController::HighestGuideId() {
  std::int32_t highest = 0;
  for (const Guide& row : TableDataClassCode::GuideTable()) highest = std::max(highest, row.Id);
  return highest;
}

void GuideController::OnCreate() {
  // A second controller leaves the first in charge; OnStart and OnDestroy make the same test.
  if (s_instance && s_instance.Get() != this) return;
  s_instance = engine::Handle<GuideController>(this);
  // Hands out each move order once, since the exchange sets the point back to zero. The instance
  // is looked up at call time, so the hook holds no pointer to a controller.
  takeGuideMoveOrder = []() -> std::optional<glm::vec3> {
    GuideController* guide = Instance();
    if (!guide || guide->screenClickPos == glm::vec3(0.f)) return std::nullopt;
    return std::exchange(guide->screenClickPos, glm::vec3(0.f));
  };
}

void GuideController::OnStart() {
  if (s_instance.Get() != this) return;
  // The callbacks hold a handle, not `this`, so a call after the component has gone does nothing.
  const engine::Handle<GuideController> self(this);
  m_startSubscription = SceneLoader::OnLoadSceneStart.Add([self] {
    if (GuideController* c = self.Get()) c->OnLoadSceneStart();
  });
  m_completeSubscription = SceneLoader::OnLoadSceneComplete.Add([self] {
    if (GuideController* c = self.Get()) c->OnLoadSceneComplete();
  });
  if (!enabledBySettings) {
    DLog::L("the tutorial guide is switched off");
    return;
  }
  StartRoutine(WaitThenInit());
}

void GuideController::OnDestroy() {
  m_startSubscription.Reset();
  m_completeSubscription.Reset();
  // Only the owner clears the hook; otherwise a duplicate's end would cut off the controller still
  // running.
  if (s_instance.Get() != this) return;
  s_instance.Reset();
  takeGuideMoveOrder = nullptr;
}

// The order matters: the guide id is read only once the store is ready, and the view is made only
// after loading has ended and the canvas exists. Without a GameManager the first two waits end at
// once.
engine::Routine GuideController::WaitThenInit() {
  // The save is copied in over a frame or two on a first launch.
  co_await engine::WaitUntil{[] { return !GameManager::Instance || GameManager::Instance->StoreReady(); }};
  if (startAt) {
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::SetValueByKey(S::guide_id, startAt->first);
    DLog::L("the tutorial starts at step " + TableKey(startAt->first, startAt->second) + "; the save is not written");
  }
  guideId = PlayerDataClass::GetValueByKey<std::int32_t>(S::guide_id);
  lastGuideId = HighestGuideId();
  // The saved id is the first unfinished guide, so with a highest id of 9 a saved 9 still opens
  // and a saved 10 does not.
  isOpenGuide = lastGuideId >= guideId;
  if (!isOpenGuide) co_return;
  co_await engine::WaitUntil{
      [] { return !GameManager::Instance || GameManager::Instance->GetSceneType() != SceneType::Loading; }};
  co_await engine::WaitUntil{[this] { return GetWorld().Find(kCanvasName) != nullptr; }};
  InitGuide(startAt ? startAt->second : 1);
}

void GuideController::InitGuide(std::int32_t firstStep) {
  stepId = firstStep;
  getValue.clear();
  isGuideClick = false;
  maxStepId = CountSteps(guideId);
  engine::GameObject* canvas = GetWorld().Find(kCanvasName);
  engine::GameObject* made =
      ResLoader::LoadAndInstantiate(PathUtil::GetViewPath(kViewName), canvas ? &canvas->GetTransform() : nullptr);
  GuideView* overlay = made ? made->GetComponent<GuideView>() : nullptr;
  if (!overlay) {
    DLog::Error("the guide view did not come up");
    return;
  }
  // Stored before Init, so code that runs during Init can already reach the overlay through
  // View().
  view = engine::Handle<GuideView>(overlay);
  overlay->Init(guideId, stepId);
}

GuideView* GuideController::View() const { return view.Get(); }

// Past the last step it goes on to the next guide: after step 3 of 3 comes step 1 of the following
// id. Only the members change here; "guide_id" in the save is not written.
void GuideController::NextStep() {
  ++stepId;
  if (stepId > maxStepId) {
    ++guideId;
    stepId = 1;
    isOpenGuide = lastGuideId >= guideId;
    if (!isOpenGuide) {
      if (GuideView* overlay = view.Get()) {
        overlay->FinishGuide();
        GetWorld().Destroy(overlay->GetGameObject());
      }
      view.Reset();
      getValue.clear();
      isGuideClick = false;
      DLog::L("the tutorial guide is finished");
      return;
    }
    maxStepId = CountSteps(guideId);
  }
  getValue.clear();
  isGuideClick = false;
  if (GuideView* overlay = view.Get()) overlay->Init(guideId, stepId);
}

// A guide read anew begins at its first step.
void GuideController::ChangeGuideID() {
  guideId = PlayerDataClass::GetValueByKey<std::int32_t>(S::guide_id);
  stepId = 1;
  maxStepId = CountSteps(guideId);
}

void GuideController::OnLoadSceneStart() {
  GuideView* overlay = view.Get();
  if (!overlay) return;
  // A restart still waiting for its canvas belongs to the scene now being left, so it must not run
  // on.
  if (m_restart) StopRoutine(m_restart);
  m_restart = 0;
  overlay->FinishGuide();
  // Under this component the overlay no longer hangs on the old scene's canvas and does not go
  // down with it.
  overlay->GetTransform().SetParent(&GetTransform(), false);
}

void GuideController::OnLoadSceneComplete() {
  if (!view) return;
  if (m_restart) StopRoutine(m_restart);
  m_restart = StartRoutine(WaitForCanvasThenRestart());
}

// The battle builds its canvas a frame or two after the scene is up.
engine::Routine GuideController::WaitForCanvasThenRestart() {
  co_await engine::WaitUntil{[this] { return GetWorld().Find(kCanvasName) != nullptr; }};
  m_restart = 0;
  // Looked up after the wait, because the overlay may have been destroyed while the routine was
  // suspended.
  GuideView* overlay = view.Get();
  engine::GameObject* canvas = GetWorld().Find(kCanvasName);
  if (!overlay || !canvas) co_return;
  overlay->GetTransform().SetParent(&canvas->GetTransform(), false);
  overlay->Init(guideId, stepId);
}

}  // namespace riftguard
