/*
 * Brings up the shell for the loading scene, starts the ad service, and then loads the main scene
 * in a coroutine. OnStart runs StartAdvertising to its end before Loading begins, so the ad and
 * analytics calls come before the first wait. Loading polls the load and passes its progress to
 * the slider through ShowProgress.
 */
#include "app/LoadingManager.h"

#include "services/ads/AdGetID.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/PlatformSdkManager.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/UserEvents.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"

namespace riftguard {

void LoadingManager::OnCreate() {
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  if (GameManager::Instance) GameManager::Instance->SetSceneType(SceneType::Loading);
}

void LoadingManager::OnStart() {
  StartAdvertising();
  StartRoutine(Loading());
}

void LoadingManager::StartAdvertising() {
  SDKManager::RequestPermission();
  SDKManager* ads = SDKManager::Instance;
  if (!ads) return;
  ads->oaid = AdGetID::GetOAID();
  ads->userid = AdGetID::GetUserID();
  // Again, now that the identifiers are known.
  ads->Network().Init();
  DLog::L(AdNetworkManager::LogLine(ads->Network().Describe()), LogLevel::Module);
  DLog::L(ads->Platform().Describe(), LogLevel::Module);
  DLog::L(ads->Mediation().Describe(), LogLevel::Module);
  // Without a user id no analytics user is set up; the ad network has had its Init call by then.
  if (ads->userid.empty()) return;
  UserEvents::SetUserId(ads->userid);
  UserEvents::InitUser(UserEvents::CurrentStage(1));
}

void LoadingManager::ShowProgress(float progress) {
  if (auto* slider = loadingSlider.Get()) slider->SetValue(progress);
}

engine::Routine LoadingManager::Loading() {
  co_await engine::WaitSeconds{1.f};
  // This first load goes straight to the world, so the scene loader's
  // start and complete callbacks do not fire for it.
  auto load = GetWorld().LoadSceneAsync(kMainScene, engine::LoadSceneMode::Single);
  // Holds the new scene back, so it cannot replace this one before the bar has been seen full.
  load->SetAllowSceneActivation(false);
  float progress = 0.f;
  ShowProgress(progress);
  while (progress < 1.f) {
    progress = load->Progress();
    ShowProgress(progress);
    // From 0.9 on the load counts as done: a reading of 0.93 is shown, then 1, which also ends the
    // loop after this pass.
    if (progress >= 0.9f) {
      progress = 1.f;
      ShowProgress(progress);
      co_await engine::WaitSeconds{2.f};
      load->SetAllowSceneActivation(true);
      co_await engine::NextFrame{};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace riftguard
