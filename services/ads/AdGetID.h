#pragma once
#include <string>

namespace riftguard {

// The identifiers ad requests carry, each kept in the preferences under
// its key ("GetUserID", "GetOAID", ...) once it is known.
class AdGetID {
 public:
  AdGetID() = delete;

  // The game's own user id: 32 lowercase hex digits of the system's
  // randomness (never the game's seeded generator), made on first use and
  // written to the preferences at once, so it stays the same in every run
  // with the same data folder.
  static std::string GetUserID();
  // The device identifiers come from the phone's identifier provider; a
  // desktop has none, so these give the stored value or nothing.
  static std::string GetOAID();
  static std::string GetIMEI();
  static std::string GetClientID();
  static std::string GetGUID();
  static void Register();

  // 32 lowercase hex digits from the system's random source.
  static std::string NewRandomId();
};

}  // namespace riftguard
