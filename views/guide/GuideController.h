#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Routine.h"
#include "meta/CollegeDraw.h"
#include "base/Multicast.h"

namespace riftguard {

class GuideView;

// Owns where the player is in the tutorial (guide and step), opens the
// overlay once the first scene past loading is up, carries it across scene
// changes and keeps the registry of the objects that steps point at.
// Lives on the module root. The save's "guide_id" is the first guide not
// finished; a restart begins that guide at step 1.
class GuideController : public engine::Component {
 public:
  static GuideController* Instance() { return s_instance.Get(); }
  // Raised after every new registration of a target.
  static inline Multicast<> SignRegiserEvent;
  // Raised when a step shows, with the object it points at: a screen may
  // make the step come true (the first mine has gold to collect).
  static inline Multicast<engine::GameObject&> OnTargetShown;

  // A target is registered once; a second registration does nothing.
  static void RegisterSign(engine::GameObject& object);
  static void UnRegisterSign(const engine::GameObject& object);
  // The first registered target of that name; with a view name only one
  // whose nearest view has that name. Destroyed entries are dropped.
  static engine::GameObject* GetTargetObj(std::string_view targetName, std::string_view viewName);
  static std::size_t SignCount() { return SignList().size(); }
  // True while the guide forwards a tap (screens waive costs then).
  static bool IsGuideClick() { return s_instance && s_instance->isGuideClick; }

  bool isOpenGuide = false;
  std::vector<DrawItem> getValue;        // the scripted draw result of the step
  glm::vec3 skillPanel3Pos{0.f};         // canvas point of the skill collection's fourth slot
  glm::vec3 screenClickPos{0.f};         // a move order for the transformed hero; zero: none
  bool isGuideClick = false;

  // Turned off by the shell settings: the guide never opens.
  bool enabledBySettings = true;
  // From the shell settings: begin at this guide and step instead of the
  // save's, on a copy of the save that is never written.
  std::optional<std::pair<std::int32_t, std::int32_t>> startAt;

  void NextStep();
  // Re-reads "guide_id" and recounts the steps of that guide.
  void ChangeGuideID();

  std::int32_t GuideId() const { return guideId; }
  std::int32_t StepId() const { return stepId; }
  std::int32_t LastGuideId() const { return lastGuideId; }
  std::int32_t MaxStepId() const { return maxStepId; }
  GuideView* View() const;

  // The number of steps of a guide: the last n for which "guide_n" exists
  // counting up from 1 (0 when step 1 is missing).
  static std::int32_t CountSteps(std::int32_t guideId);
  // The highest guide id of the table (0 for an empty table).
  static std::int32_t HighestGuideId();

  static constexpr std::string_view kViewName = "NewBeeUI";
  static constexpr std::string_view kCanvasName = "UICanvas";

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static std::vector<engine::Handle<engine::GameObject>>& SignList();
  engine::Routine WaitThenInit();
  engine::Routine WaitForCanvasThenRestart();
  void InitGuide(std::int32_t firstStep);
  void OnLoadSceneStart();
  void OnLoadSceneComplete();

  static inline engine::Handle<GuideController> s_instance;
  std::int32_t guideId = 0;
  std::int32_t stepId = 1;
  std::int32_t lastGuideId = 0;
  std::int32_t maxStepId = 1;
  engine::Handle<GuideView> view;
  Subscription m_startSubscription, m_completeSubscription;
  engine::RoutineId m_restart = 0;
};

}  // namespace riftguard
