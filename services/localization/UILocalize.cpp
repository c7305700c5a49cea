/*
 * Keeps a label in the current language by using its text as the lookup key. Start, a later
 * enable, a language switch and SetKey all lead to OnLocalize, which picks the key, translates it
 * from the previous language to the current one and writes it through SetValue. The last written
 * text is kept in m_value, so a difference from the label shows that other code has changed it.
 */
#include "services/localization/UILocalize.h"

#include <utility>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "services/localization/LocalizeDictionary.h"
#include "base/MessageType.h"

namespace riftguard {

void UILocalize::OnCreate() {
  EventManager::Instance().AddListener<&UILocalize::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
}

void UILocalize::OnDestroy() {
  EventManager::Instance().RemoveListener<&UILocalize::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
}

void UILocalize::OnStart() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::OnEnable() {
  // Enabling before the start does nothing here; OnStart does the first localization.
  if (mStarted) OnLocalize();
}

void UILocalize::OnLanguageSwitch(const MessageData& /*data*/) { OnLocalize(); }

void UILocalize::SetKey(std::string newKey) {
  key = std::move(newKey);
  OnLocalize();
}

void UILocalize::OnLocalize() {
  if (!cText.Get()) cText = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  engine::Text* text = cText.Get();
  if (!text) return;
  // Empty, or rewritten by code since: the label's own text is the key.
  if (key.empty() || (!m_value.empty() && text->text != m_value)) key = text->text;
  if (!key.empty()) {
    const LanguageManager* languages = LanguageManager::Instance;
    const LanguageType now = languages ? languages->languageType : LanguageType::CN;
    const LanguageType before = languages ? languages->previousLanguage : now;
    if (auto localized = LocalizeDictionary::Translate(key, before, now)) {
      SetValue(*localized);
      key = *localized;  // so the next switch reads it as the language it is in
    }
  }
  // Listeners are called even when no translation was found, but not when the object has no Text.
  onTextChange.Invoke(*text);
}

void UILocalize::SetValue(const std::string& value) {
  if (value.empty()) return;
  if (!cText.Get()) cText = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  engine::Text* text = cText.Get();
  if (!text) return;
  text->text = value;
  m_value = value;
}

}  // namespace riftguard
