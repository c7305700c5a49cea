#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/save/PlayerData.h"
#include "data/save/PlayerDataCallback.h"
#include "data/save/SaveFile.h"

namespace riftguard {

// A scalar of the save: an int, the flag or a text, as the key says.
using PlayerValue = std::variant<std::int32_t, bool, std::string>;

// The player's progress in memory, read from and written to
// "PLAYER_DATA.txt" in the data folder. Every write through the store
// notifies the callbacks registered for its key, synchronously and in the
// order they were registered. Main thread only.
class PlayerDataClass {
 public:
  static constexpr std::string_view kFileName = "PLAYER_DATA.txt";

  // The shell's save switches, set before InitData().
  struct Settings {
    bool isSaveData = true;    // false: SaveData() logs the document instead of writing it
    bool isClearData = false;  // true: InitData() starts over from the default document
  };

  static PlayerDataClass& Singleton();

  Settings settings;

  // Loads the save (Settings::isClearData: writes the default document over
  // it first). Registered callbacks stay; nothing is notified. False when
  // the save exists but cannot be read: LoadProblem() says why, the record
  // is unchanged and SaveData() writes nothing.
  bool InitData();
  const std::string& LoadProblem() const { return m_loadProblem; }
  // Writes the save, or logs its text at debug level when saving is off.
  // Does nothing before InitData(). False only when the disk refused the
  // write; LastSaveFailed() then stays true until a save succeeds.
  bool SaveData();
  bool LastSaveFailed() const { return m_lastSaveFailed; }
  PlayerData& GetData() { return playerData; }
  // The data folder of the running host + "/PLAYER_DATA.txt".
  static std::filesystem::path FileUrl();

  // Scalar keys: "id", "gold", "chapter", "today_lottery_count",
  // "current_heroid", "guide_id" (int), "today_firstwin_count" (bool),
  // "ppw", "nickname", "collect_goldmine_date", "firstwin_date" (text).
  // Any other key, the lists' included, gives nothing.
  static std::optional<PlayerValue> GetValueByKey(std::string_view key);
  // The same read as a T (std::int32_t, bool or std::string); T's default
  // for an unknown key or one of another type.
  template <class T>
  static T GetValueByKey(std::string_view key) {
    const std::optional<PlayerValue> value = GetValueByKey(key);
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : T{};
  }
  // Stores a scalar, then notifies `key` whatever it is, also when the value
  // is unchanged. A value of another type than the key's is refused (logged).
  static void SetValueByKey(std::string_view key, PlayerValue value);

  // The live lists. Lookups take the first element with the id; adds do not
  // check for one. A pointer from GetOne… stays valid until an element is
  // added to or removed from that list. Change a record in place, then call
  // Change… so that listeners hear of it.
  static std::vector<HerosData>& GetAllHerosData() { return playerData.heros; }
  static std::vector<SkillsData>& GetAllSkillsData() { return playerData.skills; }
  static std::vector<GoldMineData>& GetAllGoldMineData() { return playerData.goldmines; }
  static bool IfContainsHeroData(std::int32_t hId) { return GetOneHerosData(hId) != nullptr; }
  static bool IfContainsSkillData(std::int32_t sId) { return GetOneSkillsData(sId) != nullptr; }
  static bool IfContainsGoldMineData(std::int32_t cId) { return GetOneGoldMineData(cId) != nullptr; }
  static HerosData* GetOneHerosData(std::int32_t hId);
  static SkillsData* GetOneSkillsData(std::int32_t sId);
  static GoldMineData* GetOneGoldMineData(std::int32_t cId);
  // Appends, then notifies "heros" / "skills" / "goldmines".
  static void AddHerosData(HerosData r);
  static void AddSkillsData(SkillsData r);
  static void AddGoldMineData(GoldMineData r);
  // Removes the element that `r` is (a copy removes nothing), then notifies.
  static void RemoveHerosData(const HerosData& r);
  static void RemoveSkillsData(const SkillsData& r);
  static void RemoveGoldMineData(const GoldMineData& r);
  // Replaces the first element with r's id by r, then notifies (also when no
  // element has that id).
  static void ChangeHerosData(const HerosData& r);
  static void ChangeSkillsData(const SkillsData& r);
  static void ChangeGoldMineData(const GoldMineData& r);
  // Every mine's record date becomes the current UTC moment; notifies
  // "goldmines".
  static void HarvestAllGoldMines();

  // The same callback may be registered twice and then runs twice; removing
  // takes out its last registration. A callback removed while a key is being
  // notified is not called any more; one added waits for the next change.
  void AddListener(std::string_view key, PlayerDataCallback callback);
  void RemoveListener(std::string_view key, const PlayerDataCallback& callback);

 private:
  struct Registration {
    std::uint64_t serial;  // tells registrations of equal callbacks apart
    PlayerDataCallback callback;
  };

  PlayerDataClass() = default;
  void Notify(std::string_view key);

  static inline PlayerData playerData;
  std::map<std::string, std::vector<Registration>, std::less<>> dicEvent;
  std::uint64_t m_lastSerial = 0;
  std::optional<SaveFile> m_file;  // set by InitData()
  std::string m_loadProblem;
  bool m_lastSaveFailed = false;
};

}  // namespace riftguard
