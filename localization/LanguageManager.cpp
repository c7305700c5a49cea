/*
 * Looks up texts by id and holds the font of the current language. Creation publishes the instance
 * and makes the first switch, through the same path as any later one. Lookups take their language
 * from GameManager and not from the field here, so GetLanguage also works while no LanguageManager
 * exists.
 */
#include "localization/LanguageManager.h"

#include "shell/DLog.h"
#include "shell/EventManager.h"
#include "shell/GameManager.h"
#include "shell/MessageType.h"
#include "shell/ResLoader.h"
#include "tables/TableDataClassCode.h"

namespace riftguard {

std::string LanguageManager::FontPathOf(LanguageType type) {
  return type == LanguageType::CN ? "Fonts/TaoBaoMaiCaiTi-Regular" : "Fonts/English";
}

void LanguageManager::OnCreate() {
  Instance = this;
  SwitchLanguage(GameManager::Instance ? GameManager::Instance->languageType : LanguageType::CN);
}

void LanguageManager::OnDestroy() {
  // Clears the pointer only if it still names this object, so a manager created since stays
  // published.
  if (Instance == this) Instance = nullptr;
}

void LanguageManager::SwitchLanguage(LanguageType type) {
  auto font = ResLoader::Load<engine::FontAsset>(FontPathOf(type));
  if (!font) {
    // A failed load returns before anything is assigned: the previous font and language stay and
    // no message goes out.
    DLog::Error(std::string("font miss:") + LanguageName(type));
    return;
  }
  m_currentFont = std::move(font);
  languageType = type;
  // Sent last, so a listener that reads CurrentFont or languageType sees the new values.
  EventManager::Instance().SendMessage(MessageType::LOCAL_LANGUAGE_SWITCH);
}

std::string LanguageManager::GetLanguage(std::int32_t key) {
  const GLocalization* record = TableDataClassCode::GLocalizationTable().Find(key);
  if (!record) {
    DLog::Error("language文本缺失，key=" + std::to_string(key));
    return "";
  }
  switch (GameManager::Instance ? GameManager::Instance->languageType : LanguageType::CN) {
    case LanguageType::CN: return record->Chinese;
    case LanguageType::EN: return record->English;
    case LanguageType::TR: return record->TraditionalChinese;
    case LanguageType::JP: return record->Japanese;
  }
  return "";
}

}  // namespace riftguard
