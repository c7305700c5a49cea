#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "services/ads/AdSecret.h"

namespace riftguard {

// How the local ad source answers, so tests and players can see every path.
enum class LocalAdOutcome {
  Serve,            // loads, plays its countdown, then verifies the reward
  FailToLoad,       // every load reports an error
  NeverLoad,        // a load never answers: the request times out
  NeverInitialise,  // the source never comes up: requests time out waiting for it
};

// "ok", "fail", "timeout", "no-init"; false for any other text.
bool ParseLocalAdOutcome(std::string_view text, LocalAdOutcome& out);

// The account of the direct ad network. Identifiers are plain settings;
// the media key and the platform token are secrets and come from the
// environment (RIFTGUARD_AD_MEDIA_KEY, RIFTGUARD_AD_CLIENT_TOKEN), never
// from the build.
struct AdAccount {
  std::int32_t mediaId = 0;
  std::string mediaName = "Qorvane";
  AdSecret mediaKey;
  std::string clientId;
  AdSecret clientToken;
  std::string mediationAppId;
  std::string channel = "desktop";

  static AdAccount FromEnvironment();
};

// What the advertising facade starts its sources with. Times are real
// (unscaled) seconds, so a paused battle does not stop a video.
struct AdSettings {
  LocalAdOutcome outcome = LocalAdOutcome::Serve;
  float loadSeconds = 0.5f;          // a local load answers after this
  float videoSeconds = 5.f;          // a local video's length
  float initTimeoutSeconds = 5.f;    // a request gives up waiting for the source to come up
  float loadTimeoutSeconds = 10.f;   // and for a load to answer
  AdAccount account;
};

}  // namespace riftguard
