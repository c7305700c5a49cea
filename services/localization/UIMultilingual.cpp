/*
 * Keeps a label in the current language from a fixed text id, unless other code has rewritten it.
 * Start and language switches go through Follow, which compares the label with m_shown, the text
 * last put in. If they are equal, Refresh composes the text from the id again; if not, the label's
 * own words are translated.
 */
#include "services/localization/UIMultilingual.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/LayoutRebuilder.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "services/localization/LocalizeAdditionSetter.h"
#include "services/localization/LocalizeDictionary.h"
#include "base/MessageType.h"

namespace riftguard {

void UIMultilingual::OnCreate() {
  EventManager::Instance().AddListener<&UIMultilingual::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
  if (!label.Get()) label = engine::Handle<engine::Text>(GetGameObject().GetComponent<engine::Text>());
  if (const engine::Text* text = label.Get()) m_shown = text->text;  // what the builder put in
}

void UIMultilingual::OnStart() { Follow(); }

void UIMultilingual::OnEnable() {
  engine::RectTransform* container = _container.Get();
  if (!container) return;
  // The label's own rect is rebuilt before the container that encloses it, so the container is
  // fitted to sizes that are already up to date.
  if (auto* own = dynamic_cast<engine::RectTransform*>(&GetTransform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

void UIMultilingual::OnDestroy() {
  EventManager::Instance().RemoveListener<&UIMultilingual::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
}

std::string UIMultilingual::Composed() const {
  const std::string text = LanguageManager::GetLanguage(key);
  const auto* additions = GetGameObject().GetComponent<LocalizeAdditionSetter>();
  // A LocalizeAdditionSetter on the same object may add to the table text; m_shown holds the
  // composed result, so additions do not look like a rewrite.
  return additions ? additions->Compose(text) : text;
}

void UIMultilingual::Refresh() {
  engine::Text* text = label.Get();
  if (!text) return;
  if (LanguageManager::Instance) text->font = LanguageManager::FontPathOf(LanguageManager::Instance->languageType);
  m_shown = Composed();
  text->text = m_shown;
}

void UIMultilingual::OnLanguageSwitch(const MessageData& /*data*/) { Follow(); }

void UIMultilingual::Follow() {
  engine::Text* text = label.Get();
  if (!text) return;
  // Code that rewrote the label owns its text: translate what it wrote.
  if (text->text != m_shown) {
    const LanguageManager* languages = LanguageManager::Instance;
    if (!languages) return;
    text->font = LanguageManager::FontPathOf(languages->languageType);
    if (auto translated = LocalizeDictionary::Translate(text->text, languages->previousLanguage, languages->languageType)) {
      text->text = *translated;
    }
    // m_shown is left as it was, so the label still differs from it and the next switch translates
    // the label's words again instead of restoring the id's text.
    return;
  }
  Refresh();
}

}  // namespace riftguard
