#pragma once
#include <string>
#include <utility>

namespace riftguard {

// An account secret of an ad service (a media key, a client token). It is
// read from the environment when the game starts, handed to the service's
// SDK and nowhere else: it has no stream output, and logs use Describe().
class AdSecret {
 public:
  AdSecret() = default;
  explicit AdSecret(std::string value) : m_value(std::move(value)) {}

  bool Empty() const { return m_value.empty(); }
  // What a log may say about it.
  const char* Describe() const { return m_value.empty() ? "not set" : "set"; }
  // For the SDK's configuration call only.
  const std::string& Reveal() const { return m_value; }

 private:
  std::string m_value;
};

}  // namespace riftguard
