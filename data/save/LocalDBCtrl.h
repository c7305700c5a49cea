#pragma once
#include <string>
#include <string_view>

namespace riftguard {

// Every key the game keeps in the host's preference store.
struct PreferenceKeys {
  static constexpr std::string_view kSoundFxVolume = "SOUND_FX_VOLUME";         // float
  static constexpr std::string_view kBgMusicVolume = "BG_MUSIC_VOLUME";         // float
  static constexpr std::string_view kVibrate = "vibrate";                       // int: > 0 on, 0 off
  static constexpr std::string_view kRewardVideoCount = "GetRewardVideoCount";  // int: 1 + videos seen
  static constexpr std::string_view kBannerCount = "GetBannerCount";            // int: 1 + banners shown
  static constexpr std::string_view kUserId = "GetUserID";                      // text: 32 lowercase hex digits
  // Device identifiers (text).
  static constexpr std::string_view kOaid = "GetOAID";
  static constexpr std::string_view kImei = "GetIMEI";
  static constexpr std::string_view kClientId = "GetClientID";
  static constexpr std::string_view kGuid = "GetGUID";
};

// The game's access to the host's preference store. An empty key is never a
// real setting: every operation with one does nothing (reads give 0, 0.0 or
// the empty text). Absent keys read as 0, 0.0 and the empty text.
class LocalDBCtrl {
 public:
  LocalDBCtrl() = delete;

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  // Writes the store to disk now.
  static void Save();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace riftguard
