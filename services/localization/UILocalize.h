#pragma once
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "base/EventManager.h"
#include "base/Multicast.h"

namespace engine {
class Text;
}

namespace riftguard {

// A label localized by its text: the key is a text the text table holds
// (in any language, or made from one of its patterns), by default the
// label's own text, and the label shows it in the current language when it
// starts, when it is shown again and at every language switch. Text that
// code writes into the label later becomes the new key.
class UILocalize : public engine::Component {
 public:
  std::string key;
  Multicast<engine::Text&> onTextChange;  // after each relocalization
  engine::Handle<engine::Text> cText;
  bool mStarted = false;

  const std::string& Key() const { return key; }
  // Relocalizes at once.
  void SetKey(std::string newKey);
  // Puts a text into the label; an empty text is ignored.
  void SetValue(const std::string& value);
  virtual void OnLocalize();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool UsesFrameUpdates() const override { return false; }

 private:
  void OnLanguageSwitch(const MessageData& data);

  std::string m_value;  // the text this component last put in
};

}  // namespace riftguard
