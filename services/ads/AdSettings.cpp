/*
 * Turns outside text into advertising settings: outcome words into enum values, environment
 * variables into the ad account. An unset variable reads the same as an empty one, and mediaName
 * and channel keep the struct's defaults.
 */
#include "services/ads/AdSettings.h"

#include <charconv>
#include <cstdlib>

namespace riftguard {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

bool ParseLocalAdOutcome(std::string_view text, LocalAdOutcome& out) {
  // On an unknown word out keeps its earlier value.
  if (text == "ok") out = LocalAdOutcome::Serve;
  else if (text == "fail") out = LocalAdOutcome::FailToLoad;
  else if (text == "timeout") out = LocalAdOutcome::NeverLoad;
  else if (text == "no-init") out = LocalAdOutcome::NeverInitialise;
  else return false;
  return true;
}

AdAccount AdAccount::FromEnvironment() {
  AdAccount account;
  const std::string id = Env("RIFTGUARD_AD_MEDIA_ID");
  std::int32_t parsed = 0;
  // Empty, non-numeric or out-of-range text fails here and leaves mediaId at 0; "417" gives 417.
  if (!id.empty() && std::from_chars(id.data(), id.data() + id.size(), parsed).ec == std::errc{}) account.mediaId = parsed;
  account.mediaKey = AdSecret(Env("RIFTGUARD_AD_MEDIA_KEY"));
  account.clientId = Env("RIFTGUARD_AD_CLIENT_ID");
  account.clientToken = AdSecret(Env("RIFTGUARD_AD_CLIENT_TOKEN"));
  account.mediationAppId = Env("RIFTGUARD_AD_MEDIATION_APP_ID");
  return account;
}

}  // namespace riftguard
