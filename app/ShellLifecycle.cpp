#include "app/ShellLifecycle.h"

#include "base/GameHost.h"
#include "base/GameManager.h"
#include "base/GoldMath.h"
#include "base/SceneLoader.h"
#include "base/Util.h"
#include "data/save/DateText.h"
#include "data/save/LocalDBCtrl.h"
#include "data/save/PlayerDataClass.h"
#include "meta/CollegeDraw.h"
#include "data/save/S.h"
#include "data/tables/TableDataClassCode.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Selectable.h"
#include "services/audio/AudioController.h"
#include "services/audio/SoundType.h"
#include "services/audio/VibrateManager.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/AdView.h"
#include "views/screens/TipsView.h"

namespace riftguard {
namespace {

constexpr const char* kSaveFileName = "PLAYER_DATA.txt";
constexpr const char* kCanvasName = "UICanvas";

// Resets a daily counter when its stored reset moment has passed.
void ApplyDailyReset(std::string_view dateKey, std::string_view counterKey, PlayerValue resetValue,
                     std::int64_t nowSeconds) {
  const std::string stored = PlayerDataClass::GetValueByKey<std::string>(dateKey);
  const auto moment = ParseDateText(stored);
  if (!moment) {
    DLog::Error("unreadable date under " + std::string(dateKey) + ": " + stored);
    return;
  }
  if (engine::FromCalendar(*moment) - nowSeconds >= 0) return;  // equal to now is not reset
  PlayerDataClass::SetValueByKey(counterKey, std::move(resetValue));
  PlayerDataClass::SetValueByKey(dateKey, NextResetDateText(nowSeconds));
}

}  // namespace

GameManager& ShellLifecycle::Shell() const { return *m_shell.Get(); }

void ShellLifecycle::OnCreate() {
  // The shell sits before it on the module root and outlives it there.
  m_shell = engine::Handle<GameManager>(GetGameObject().GetComponent<GameManager>());
  const GameManager& shell = Shell();
  TableDataClassCode::InitTablesData();
  PlayerDataClass::Singleton().settings = {shell.isSaveData, shell.isClearData};
  if (GameHost::Files().Exists(GameHost::Files().DataPath(kSaveFileName)))
    OpenStore();
  else
    StartRoutine(CreatePersistentDataData(kSaveFileName));
  DLog::SetCurrentLevel(shell.logLevel);
}

void ShellLifecycle::OnDestroy() {
  m_loadStartSubscription.Reset();
  m_loadCompleteSubscription.Reset();
}

engine::Routine ShellLifecycle::CreateGlobalViews() {
  while (Shell().GetSceneType() == SceneType::Loading) co_await engine::NextFrame{};
  engine::GameObject* canvas = GetWorld().Find(kCanvasName);
  AdView& prompt = BuildAdView(GetWorld(), canvas ? &canvas->GetTransform() : nullptr);
  Shell().adView = engine::Handle<engine::GameObject>(&prompt.GetGameObject());
  if (!canvas) GetWorld().KeepAcrossLoads(prompt.GetGameObject());
  // The toast keeps its own canvas above every scene's, so it is made here
  // and carried by that canvas.
  TipsView& toast = TipsView::EnsureCreated(GetWorld());
  Shell().tipsView = engine::Handle<engine::GameObject>(&toast.GetGameObject());
}

void ShellLifecycle::OnLoadSceneStart() {
  // Hung under the module root, the prompt outlives the old scene.
  if (engine::GameObject* view = Shell().adView.Get()) view->GetTransform().SetParent(&GetTransform(), false);
}

void ShellLifecycle::OnLoadSceneComplete() {
  engine::GameObject* view = Shell().adView.Get();
  if (!view) return;
  engine::GameObject* canvas = GetWorld().Find(kCanvasName);
  view->GetTransform().SetParent(canvas ? &canvas->GetTransform() : nullptr, false);
  if (!canvas) GetWorld().KeepAcrossLoads(*view);
  auto& rect = static_cast<engine::RectTransform&>(view->GetTransform());
  rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  rect.SetAnchoredPosition({0.f, 0.f});
}

void ShellLifecycle::Update() {
  const engine::Input* input = GetWorld().Service<engine::Input>();
  if (!input) return;
  if (const GameManager& shell = Shell(); shell.isDebugModel && shell.StoreReady() && input->GetKeyDown("0"))
    PlayerDataClass::SetValueByKey(S::gold,
                                   AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), GameManager::kDebugGold));
  GiveTouchFeedback(*input);
}

void ShellLifecycle::GiveTouchFeedback(const engine::Input& input) {
  const engine::EventSystem* events = GetWorld().Service<engine::EventSystem>();
  if (!events || input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  if (touch.phase != engine::TouchPhase::Began || !events->IsPointerOverGameObject(touch.fingerId)) return;
  const engine::GameObject* pressed = events->CurrentSelected();
  if (!pressed) return;
  // A greyed-out button (a maxed level, a locked slot) gives no feedback.
  if (const auto* widget = pressed->GetComponent<engine::Selectable>(); widget && !widget->IsInteractable()) return;
  Shell().CountTouchFeedback();
  AudioController::PlaySoundFX(SoundType::Click);
  if (VibrateManager::Instance && VibrateManager::Instance->Shock()) VibrateManager::Instance->Virate();
}

void ShellLifecycle::OpenStore() {
  // A save that exists but cannot be read stops the start (the program
  // quits on it): playing on would overwrite it with older progress.
  if (!PlayerDataClass::Singleton().InitData()) return;
  // Pieces an older save keeps on owned talents belong to their skills.
  MoveTalentPiecesToSkills();
  Shell().SetStoreReady();
  if (m_started) RunFirstFrameSteps();
}

engine::Routine ShellLifecycle::CreatePersistentDataData(std::string fileName) {
  // The packaged copy is read like a local request: it completes on a later frame.
  co_await engine::NextFrame{};
  engine::FileSystem& files = GameHost::Files();
  const auto source = files.AssetPath(fileName);
  const std::optional<std::string> bytes = source ? files.ReadAll(*source) : std::nullopt;
  if (!bytes) {
    DLog::Error("cannot read the default save " + (source ? source->string() : fileName));
    co_return;
  }
  const auto target = files.DataPath(fileName);
  if (!files.Exists(target) && !files.WriteAtomic(target, *bytes)) co_return;
  OpenStore();
}

void ShellLifecycle::OnStart() {
  m_started = true;
  StartRoutine(CreateGlobalViews());
  m_loadStartSubscription = SceneLoader::OnLoadSceneStart.Add([this] { OnLoadSceneStart(); });
  m_loadCompleteSubscription = SceneLoader::OnLoadSceneComplete.Add([this] { OnLoadSceneComplete(); });
  if (Shell().StoreReady()) RunFirstFrameSteps();
}

void ShellLifecycle::RunFirstFrameSteps() {
  if (m_firstFrameDone) return;
  m_firstFrameDone = true;
  if (!Shell().isSaveData) LocalDBCtrl::DeleteAll();
  const std::int64_t now = GetWorld().GetTime().UtcNowSeconds();
  ApplyDailyReset("firstwin_date", "today_firstwin_count", PlayerValue{false}, now);
  ApplyDailyReset("collect_goldmine_date", "today_lottery_count", PlayerValue{std::int32_t{0}}, now);
  ApplyDailyReset("endless_gold_date", "endless_gold_today", PlayerValue{std::int32_t{0}}, now);
  Util::GetCurHeroLvAndBasicDamage();
}

void ShellLifecycle::Save() {
  if (!Shell().StoreReady() || PlayerDataClass::Singleton().SaveData()) return;
  // The progress stays in memory; the next save point tries again.
  DLog::Error("游戏进度保存失败，下次保存时重试");
  TipsView::ShowTipsView(LanguageManager::GetLanguage(GameManager::kSaveFailedLangID));
}

void ShellLifecycle::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) Save();
}

void ShellLifecycle::OnPause(bool paused) {
  if (paused) Save();
}

void ShellLifecycle::OnQuit() { Save(); }

}  // namespace riftguard
