#pragma once
#include <cstdint>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "base/EventManager.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace riftguard {

// A label with a fixed text id: it takes the language's font and text when
// it starts and again at every language switch. When code has written
// another text into the label since, that text is translated instead.
class UIMultilingual : public engine::Component {
 public:
  std::int32_t key = 0;
  engine::Handle<engine::Text> label;
  // Encloses the label and is fitted to the new text when shown.
  engine::Handle<engine::RectTransform> _container;

  // Font and text in the current language now.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool UsesFrameUpdates() const override { return false; }

 private:
  void OnLanguageSwitch(const MessageData& data);
  void Follow();
  std::string Composed() const;

  std::string m_shown;  // the text this component last put in
};

}  // namespace riftguard
