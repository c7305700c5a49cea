#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "base/EventManager.h"

namespace riftguard {

// Runs `refresh` at every language switch, for the texts a screen composes
// itself (a portrait's first character, a sum of several texts).
class LanguageRefresher : public engine::Component {
 public:
  std::function<void()> refresh;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool UsesFrameUpdates() const override { return false; }

 private:
  void OnLanguageSwitch(const MessageData& data);
};

}  // namespace riftguard
