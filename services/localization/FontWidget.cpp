/*
 * Keeps one label's font path matched to the current language, by listening for the switch message
 * from creation to destruction.
 */
#include "services/localization/FontWidget.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "base/MessageType.h"

namespace riftguard {

void FontWidget::OnCreate() {
  EventManager::Instance().AddListener<&FontWidget::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
  label = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  // Applied once by hand, because a switch sent before this object existed was missed.
  ApplyFont();
}

void FontWidget::OnDestroy() {
  EventManager::Instance().RemoveListener<&FontWidget::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
}

void FontWidget::OnLanguageSwitch(const MessageData& /*data*/) { ApplyFont(); }

void FontWidget::ApplyFont() {
  engine::Text* text = label.Get();
  // Without a Text or a language manager the font stays as it was.
  if (text && LanguageManager::Instance) text->font = LanguageManager::FontPathOf(LanguageManager::Instance->languageType);
}

}  // namespace riftguard
