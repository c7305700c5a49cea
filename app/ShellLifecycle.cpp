#include "app/ShellLifecycle.h"

#include <filesystem>
#include <system_error>

#include "base/GameHost.h"
#include "base/GameManager.h"
#include "base/GoldMath.h"
#include "base/SceneLoader.h"
#include "base/Util.h"
#include "data/save/DateText.h"
#include "data/save/DefaultPlayerData.h"
#include "data/save/LocalDBCtrl.h"
#include "data/save/PlayerDataClass.h"
#include "meta/CollegeDraw.h"
#include "data/save/S.h"
#include "data/save/SaveFile.h"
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
#include "meta/DailyReset.h"

namespace riftguard {
namespace {

constexpr const char* kSaveFileName = "PLAYER_DATA.txt";
constexpr const char* kCanvasName = "UICanvas";

}  // namespace

GameManager& ShellLifecycle::Shell() const { return *m_shell.Get(); }

void ShellLifecycle::OnCreate() {
  // The shell sits before it on the module root and outlives it there.
  m_shell = engine::Handle<GameManager>(GetGameObject().GetComponent<GameManager>());
  const GameManager& shell = Shell();
  TableDataClassCode::InitTablesData();
  PlayerDataClass::Singleton().settings = {shell.isSaveData, shell.isClearData};
  if (HasSaveOrBackup())
    OpenStore();
  else
    StartRoutine(CreatePersistentDataData(kSaveFileName));
  DLog::SetCurrentLevel(shell.logLevel);
}

bool ShellLifecycle::HasSaveOrBackup() {
  engine::FileSystem& files = GameHost::Files();
  const std::filesystem::path save = files.DataPath(kSaveFileName);
  std::filesystem::path backup = save;
  backup += SaveFile::kBackupSuffix;
  std::error_code error;
  // A backup alone, or a link to a save that is gone, is not a first start:
  // the store recovers the progress from the backup.
  return files.Exists(save) || files.Exists(backup) || std::filesystem::is_symlink(save, error);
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
  std::optional<std::string> bytes = source ? files.ReadAll(*source) : std::nullopt;
  if (!bytes) {
    // Without it the game still starts, and keeps what is played.
    DLog::L("cannot read the packaged save " + (source ? source->string() : fileName) +
                "; starting from the built-in default document",
            LogLevel::warning);
    bytes = std::string(kDefaultPlayerDataText);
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
  ApplyDailyResets(now);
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
