/*
 * Starts the game's shared state and decides when the player's data is loaded and saved. OnCreate
 * loads the tables, then opens the existing save or starts a routine that first copies the
 * packaged default. The first-frame steps need both an open store and a started component, so
 * OpenStore and OnStart each check for the other and the later one runs them. Losing focus,
 * pausing and quitting all save.
 */
#include "shell/GameManager.h"

#include "save/DateText.h"
#include "save/LocalDBCtrl.h"
#include "save/PlayerDataClass.h"
#include "shell/GameHost.h"
#include "skills/Util.h"
#include "tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr const char* kSaveFileName = "PLAYER_DATA.txt";

// Resets a daily counter when its stored reset moment has passed.
void ApplyDailyReset(std::string_view dateKey, std::string_view counterKey, PlayerValue resetValue,
                     std::int64_t nowSeconds) {
  const std::string stored = PlayerDataClass::GetValueByKey<std::string>(dateKey);
  const auto moment = ParseDateText(stored);
  if (!moment) {
    DLog::Error("unreadable date under " + std::string(dateKey) + ": " + stored);
    return;
  }
  // The stored date is the moment of the next reset. With 1000 stored, a now of 1000 gives 0 and
  // keeps the counter, while 1001 gives -1 and resets it.
  if (engine::FromCalendar(*moment) - nowSeconds >= 0) return;  // equal to now is not reset
  PlayerDataClass::SetValueByKey(counterKey, std::move(resetValue));
  PlayerDataClass::SetValueByKey(dateKey, NextResetDateText(nowSeconds));
}

}  // namespace

std::string NextResetDateText(std::int64_t utcNowSeconds) {
  // A day is added before the time is cleared, which gives the coming midnight: 15:30 on the 3rd
  // becomes 00:00 on the 4th. ToCalendar carries month and year ends.
  engine::CalendarTime next = engine::ToCalendar(utcNowSeconds + 86400);
  next.hour = next.minute = next.second = 0;
  return ToDateText(next);
}

void GameManager::SetSceneType(SceneType value) {
  if (value == sceneType) return;
  // Stored before the event, so listeners that read sceneType see the new scene.
  sceneType = value;
  OnSceneChanged.Invoke();
}

void GameManager::OnCreate() {
  Instance = this;
  TableDataClassCode::InitTablesData();
  PlayerDataClass::Singleton().settings = {isSaveData, isClearData};
  if (GameHost::Files().Exists(GameHost::Files().DataPath(kSaveFileName)))
    OpenStore();
  else
    StartRoutine(CreatePersistentDataData(kSaveFileName));
  DLog::SetCurrentLevel(logLevel);
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OpenStore() {
  PlayerDataClass::Singleton().InitData();
  m_storeReady = true;
  if (m_started) RunFirstFrameSteps();
}

engine::Routine GameManager::CreatePersistentDataData(std::string fileName) {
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
  // A save that has appeared in the meantime is kept and opened instead of being overwritten. If
  // the write fails the store stays closed, and Save then does nothing.
  if (!files.Exists(target) && !files.WriteAtomic(target, *bytes)) co_return;
  OpenStore();
}

void GameManager::OnStart() {
  m_started = true;
  if (m_storeReady) RunFirstFrameSteps();
}

void GameManager::RunFirstFrameSteps() {
  // Runs once per GameManager, even if the store is opened again.
  if (m_firstFrameDone) return;
  m_firstFrameDone = true;
  if (!isSaveData) LocalDBCtrl::DeleteAll();
  const std::int64_t now = GetWorld().GetTime().UtcNowSeconds();
  ApplyDailyReset("firstwin_date", "today_firstwin_count", PlayerValue{false}, now);
  ApplyDailyReset("collect_goldmine_date", "today_lottery_count", PlayerValue{std::int32_t{0}}, now);
  Util::GetCurHeroLvAndBasicDamage();
}

void GameManager::Save() {
  if (m_storeReady) PlayerDataClass::Singleton().SaveData();
}

void GameManager::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) Save();
}

void GameManager::OnPause(bool paused) {
  if (paused) Save();
}

void GameManager::OnQuit() { Save(); }

}  // namespace riftguard
