/*
 * Holds the player's record in memory, moves it between the save file and the game, and tells
 * listeners about changes. InitData() must succeed before SaveData() can write, since it sets up
 * the file object that saving goes through. Scalars are reached by key through a table of member
 * pointers, while list records are found by id or by address. The record is static but the
 * listeners belong to the single instance, so the static setters change the record first and then
 * call Notify() through Singleton().
 */
#include "data/save/PlayerDataClass.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/save/DateText.h"
#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/SaveFitsTables.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "engine/core/files/PreferenceStore.h"

namespace riftguard {
namespace {

using IntField = std::int32_t PlayerData::*;
using BoolField = bool PlayerData::*;
using TextField = std::string PlayerData::*;
using ScalarField = std::variant<IntField, BoolField, TextField>;

struct ScalarKey {
  std::string_view key;
  ScalarField field;
};

// Only keys listed here can be read or stored by key. The three lists are left out, so
// SetValueByKey("heros", ...) stores nothing and only notifies. A new scalar needs its entry here
// and a larger array size.
constexpr std::array<ScalarKey, 14> kScalarKeys{{
    {S::id, &PlayerData::id},
    {S::ppw, &PlayerData::ppw},
    {S::nickname, &PlayerData::nickname},
    {S::gold, &PlayerData::gold},
    {S::chapter, &PlayerData::chapter},
    {S::today_lottery_count, &PlayerData::today_lottery_count},
    {S::today_firstwin_count, &PlayerData::today_firstwin_count},
    {S::collect_goldmine_date, &PlayerData::collect_goldmine_date},
    {S::firstwin_date, &PlayerData::firstwin_date},
    {S::current_heroid, &PlayerData::current_heroid},
    {S::guide_id, &PlayerData::guide_id},
    {S::endless_best_wave, &PlayerData::endless_best_wave},
    {S::endless_gold_today, &PlayerData::endless_gold_today},
    {S::endless_gold_date, &PlayerData::endless_gold_date},
}};

const ScalarField* FindScalarField(std::string_view key) {
  for (const ScalarKey& entry : kScalarKeys) {
    if (entry.key == key) return &entry.field;
  }
  return nullptr;
}

template <class Record, class Id>
Record* FindFirst(std::vector<Record>& list, Id Record::*idField, std::int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.*idField == id; });
  return found == list.end() ? nullptr : &*found;
}

template <class Record>
void EraseSameObject(std::vector<Record>& list, const Record& r) {
  // Compares addresses, not contents, so of two equal records only the one passed in goes. After
  // the erase, r no longer refers to that record and must not be read.
  const auto found = std::find_if(list.begin(), list.end(), [&](const Record& element) { return &element == &r; });
  if (found != list.end()) list.erase(found);
}

template <class Record, class Id>
void ReplaceFirst(std::vector<Record>& list, Id Record::*idField, const Record& r) {
  // When r is the listed element itself, already changed in place, this assigns it to itself and
  // the caller's notification is what matters. If several elements share the id, the first is
  // overwritten even when r is a later one.
  if (Record* first = FindFirst(list, idField, r.*idField)) *first = r;
}

}  // namespace

PlayerDataClass& PlayerDataClass::Singleton() {
  static PlayerDataClass instance;
  return instance;
}

std::filesystem::path PlayerDataClass::FileUrl() { return GameHost::Files().DataPath(kFileName); }

bool PlayerDataClass::InitData() {
  engine::FileSystem& files = GameHost::Files();
  // A fresh file object replaces the one from any earlier InitData(), and the problem text and
  // failure flag are cleared with it, so nothing from a previous load shows through.
  m_file.emplace(FileUrl());
  m_loadProblem.clear();
  m_lastSaveFailed = false;
  // Only this process writes here (the shell holds the folder's lock), so
  // any temp file beside the save is what a killed write left.
  files.RemoveLeftoverTemps(m_file->Path());
  files.RemoveLeftoverTemps(m_file->BackupPath());
  files.RemoveLeftoverTemps(files.DataPath(engine::PreferenceStore::kFileName));
  if (settings.isClearData) {
    m_file->AdoptCurrent(files);  // so the progress it replaces stays as the backup
    m_file->Write(files, std::string(kDefaultPlayerDataText));
    std::string ignored;
    // The result is dereferenced without a test, so the default document must stay parseable
    // whenever it is edited.
    playerData = *ParseSaveText(kDefaultPlayerDataText, ignored);
    return true;
  }
  std::optional<PlayerData> opened = m_file->Open(files, GameHost::Time().UtcNow(), settings.isSaveData, m_loadProblem);
  if (!opened) {
    m_file.reset();  // nothing may be written over a save we could not read
    return false;
  }
  playerData = std::move(*opened);
  // A value the tables cannot serve (a hand-edited level, a hero id from
  // elsewhere) is played as the nearest one that they can.
  for (const std::string& warning : FitSaveToTables(playerData)) DLog::L(warning, LogLevel::warning);
  return true;
}

bool PlayerDataClass::SaveData() {
  if (!m_file) {
    // Writing the empty record now would replace the player's progress.
    DLog::L("The save is not loaded yet; nothing was written", LogLevel::warning);
    // Reported as success because false is kept for a write that the disk refused.
    return true;
  }
  const std::string text = ToSaveText(playerData);
  if (!settings.isSaveData) {
    DLog::L(text, LogLevel::Detail);  // what would have been saved, for debugging
    m_lastSaveFailed = false;
    return true;
  }
  m_lastSaveFailed = !m_file->Write(GameHost::Files(), text);
  return !m_lastSaveFailed;
}

std::optional<PlayerValue> PlayerDataClass::GetValueByKey(std::string_view key) {
  const ScalarField* field = FindScalarField(key);
  if (!field) return std::nullopt;
  // The type of the member pointer decides which alternative the result holds: "gold" gives an
  // int, "nickname" a text.
  return std::visit([](auto member) { return PlayerValue(playerData.*member); }, *field);
}

void PlayerDataClass::SetValueByKey(std::string_view key, PlayerValue value) {
  if (const ScalarField* field = FindScalarField(key)) {
    const bool stored = std::visit(
        [&value](auto member) {
          using Value = std::remove_reference_t<decltype(playerData.*member)>;
          // The type must match exactly and nothing is converted: true given for "gold" leaves the
          // number as it was. The notification below still goes out after such a refusal.
          Value* typed = std::get_if<Value>(&value);
          if (typed) playerData.*member = std::move(*typed);
          return typed != nullptr;
        },
        *field);
    if (!stored) DLog::Error("The save key \"" + std::string(key) + "\" was given a value of another type; kept it");
  }
  Singleton().Notify(key);
}

HerosData* PlayerDataClass::GetOneHerosData(std::int32_t hId) {
  return FindFirst(playerData.heros, &HerosData::hero_id, hId);
}
SkillsData* PlayerDataClass::GetOneSkillsData(std::int32_t sId) {
  return FindFirst(playerData.skills, &SkillsData::skill_id, sId);
}
GoldMineData* PlayerDataClass::GetOneGoldMineData(std::int32_t cId) {
  return FindFirst(playerData.goldmines, &GoldMineData::chapter_id, cId);
}

void PlayerDataClass::AddHerosData(HerosData r) {
  playerData.heros.push_back(std::move(r));
  Singleton().Notify(S::heros);
}
void PlayerDataClass::AddSkillsData(SkillsData r) {
  playerData.skills.push_back(std::move(r));
  Singleton().Notify(S::skills);
}
void PlayerDataClass::AddGoldMineData(GoldMineData r) {
  playerData.goldmines.push_back(std::move(r));
  Singleton().Notify(S::goldmines);
}

void PlayerDataClass::RemoveHerosData(const HerosData& r) {
  EraseSameObject(playerData.heros, r);
  // Only the key is passed on, because r may by now refer to the element that moved into the gap.
  Singleton().Notify(S::heros);
}
void PlayerDataClass::RemoveSkillsData(const SkillsData& r) {
  EraseSameObject(playerData.skills, r);
  Singleton().Notify(S::skills);
}
void PlayerDataClass::RemoveGoldMineData(const GoldMineData& r) {
  EraseSameObject(playerData.goldmines, r);
  Singleton().Notify(S::goldmines);
}

void PlayerDataClass::ChangeHerosData(const HerosData& r) {
  ReplaceFirst(playerData.heros, &HerosData::hero_id, r);
  Singleton().Notify(S::heros);
}
void PlayerDataClass::ChangeSkillsData(const SkillsData& r) {
  ReplaceFirst(playerData.skills, &SkillsData::skill_id, r);
  Singleton().Notify(S::skills);
}
void PlayerDataClass::ChangeGoldMineData(const GoldMineData& r) {
  ReplaceFirst(playerData.goldmines, &GoldMineData::chapter_id, r);
  Singleton().Notify(S::goldmines);
}

void PlayerDataClass::HarvestAllGoldMines() {
  // The text is made once, before the loop, so that all mines carry the same moment, and listeners
  // are called once after the last mine is set.
  const std::string now = ToDateText(GameHost::Time().UtcNow());
  for (GoldMineData& mine : playerData.goldmines) mine.record_date = now;
  Singleton().Notify(S::goldmines);
}

void PlayerDataClass::AddListener(std::string_view key, PlayerDataCallback callback) {
  // The map's transparent comparison finds a string_view directly; a std::string is built only for
  // a key seen for the first time.
  auto entry = dicEvent.find(key);
  if (entry == dicEvent.end()) entry = dicEvent.emplace(std::string(key), std::vector<Registration>{}).first;
  // Serials start at 1 and grow across all keys, so a callback that is removed and added again
  // gets a new one.
  entry->second.push_back({++m_lastSerial, std::move(callback)});
}

void PlayerDataClass::RemoveListener(std::string_view key, const PlayerDataCallback& callback) {
  const auto entry = dicEvent.find(key);
  if (entry == dicEvent.end()) return;
  std::vector<Registration>& registrations = entry->second;
  const auto last = std::find_if(registrations.rbegin(), registrations.rend(),
                                 [&](const Registration& r) { return r.callback == callback; });
  // A reverse iterator's base() lies one element further on, hence the std::next. With A, B, A
  // registered, removing A finds index 2; last.base() would be the end, while
  // std::next(last).base() is index 2, which leaves A, B. An emptied list stays in the map, as
  // Notify() needs.
  if (last != registrations.rend()) registrations.erase(std::next(last).base());
}

void PlayerDataClass::Notify(std::string_view key) {
  const auto entry = dicEvent.find(key);
  if (entry == dicEvent.end()) return;
  // Entries are never erased, so this list outlives the loop even when a
  // callback registers or removes listeners.
  const std::vector<Registration>& current = entry->second;
  // The loop runs over a copy because a callback may add or remove listeners and so shift or
  // reallocate the live list. The copy also keeps a callback's function alive while it unregisters
  // itself, and leaves out listeners added meanwhile.
  const std::vector<Registration> snapshot = current;
  for (const Registration& registration : snapshot) {
    // Looks in the live list by serial, not by callback. Say A has serial 1 and B has 2: if A
    // removes B and adds it again, B returns as 3, so the copied entry 2 is skipped and B waits
    // for the next change.
    const bool stillListed = std::any_of(current.begin(), current.end(),
                                         [&](const Registration& r) { return r.serial == registration.serial; });
    if (stillListed) registration.callback(playerData);
  }
}

}  // namespace riftguard
