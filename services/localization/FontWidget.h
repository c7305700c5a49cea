#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "base/EventManager.h"

namespace engine {
class Text;
}

namespace riftguard {

// A label that only takes the language's font (names, numbers), now and
// at every language switch.
class FontWidget : public engine::Component {
 public:
  engine::Handle<engine::Text> label;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool UsesFrameUpdates() const override { return false; }

 private:
  void OnLanguageSwitch(const MessageData& data);
  void ApplyFont();
};

}  // namespace riftguard
