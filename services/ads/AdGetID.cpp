#include "services/ads/AdGetID.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include <sys/random.h>
#include <unistd.h>

#include "data/save/LocalDBCtrl.h"
#include "base/DLog.h"

namespace riftguard {
namespace {

// getentropy rather than getrandom: the browser's C library has only the
// former (over the browser's crypto); on Linux it is getrandom underneath.
bool FillFromSystem(std::array<std::uint8_t, 16>& bytes) { return ::getentropy(bytes.data(), bytes.size()) == 0; }

std::string StoredOrNothing(std::string_view key) {
  if (LocalDBCtrl::HasKey(key)) return LocalDBCtrl::GetString(key);
  // No identifier provider off the phone: nothing is stored.
  return std::string();
}

}  // namespace

std::string AdGetID::NewRandomId() {
  std::array<std::uint8_t, 16> bytes{};
  if (!FillFromSystem(bytes)) {
    std::random_device device("/dev/urandom");
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(32);
  for (std::uint8_t b : bytes) {
    id.push_back(kHex[b >> 4]);
    id.push_back(kHex[b & 0xf]);
  }
  return id;
}

std::string AdGetID::GetUserID() {
  if (LocalDBCtrl::HasKey(PreferenceKeys::kUserId)) return LocalDBCtrl::GetString(PreferenceKeys::kUserId);
  std::string id = NewRandomId();
  LocalDBCtrl::SetString(PreferenceKeys::kUserId, id);
  LocalDBCtrl::Save();  // a crash before quitting must not hand out a second id
  return id;
}

std::string AdGetID::GetOAID() { return StoredOrNothing(PreferenceKeys::kOaid); }
std::string AdGetID::GetIMEI() { return StoredOrNothing(PreferenceKeys::kImei); }
std::string AdGetID::GetClientID() { return StoredOrNothing(PreferenceKeys::kClientId); }
std::string AdGetID::GetGUID() { return StoredOrNothing(PreferenceKeys::kGuid); }

void AdGetID::Register() { DLog::L("no device identifier provider on this platform", LogLevel::Detail); }

}  // namespace riftguard
