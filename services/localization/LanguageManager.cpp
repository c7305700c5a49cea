/*
 * Switches the game's language and looks up table texts in it. A switch loads the font, updates
 * the manager and the shell, then sends a message that makes labels refresh themselves. Lookups
 * are static and take the shell's language first, so they work without a manager too.
 */
#include "services/localization/LanguageManager.h"

#include <set>
#include <utility>

#include "engine/core/resources/ResourceStore.h"
#include "base/DLog.h"
#include "base/EventManager.h"
#include "base/GameManager.h"
#include "base/MessageType.h"
#include "base/ResLoader.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

const std::string& Cell(const GLocalization& record, LanguageType type) {
  switch (type) {
    case LanguageType::CN: return record.Chinese;
    case LanguageType::EN: return record.English;
    case LanguageType::TR: return record.TraditionalChinese;
    case LanguageType::JP: return record.Japanese;
  }
  // The result is a reference, so a value outside the enum needs an empty string that outlives the
  // call.
  static const std::string none;
  return none;
}

// A gap in the table should be seen once, not every frame a label redraws.
bool FirstGap(std::int32_t key, LanguageType type) {
  static std::set<std::pair<std::int32_t, LanguageType>> logged;
  // emplace reports true only for a new pair: (12, JP) gives true once and false afterwards, while
  // (12, TR) still counts as new.
  return logged.emplace(key, type).second;
}

}  // namespace

std::string LanguageManager::FontPathOf(LanguageType type) {
  switch (type) {
    case LanguageType::CN: return "Fonts/TaoBaoMaiCaiTi-Regular";
    case LanguageType::EN: return "Fonts/English";
    // Kana and the traditional forms need faces that have them.
    case LanguageType::TR: return "Fonts/TraditionalChinese";
    case LanguageType::JP: return "Fonts/Japanese";
  }
  return "Fonts/English";
}

void LanguageManager::RegisterFonts(engine::ResourceStore& resources) {
  // A new language has to be added to this list as well as to the switches in FontPathOf and Cell.
  for (const LanguageType type : {LanguageType::CN, LanguageType::EN, LanguageType::TR, LanguageType::JP})
    resources.RegisterFontAlias(FontPathOf(type), {}, LanguageCode(type));
}

void LanguageManager::OnCreate() {
  Instance = this;
  const LanguageType start = GameManager::Instance ? GameManager::Instance->languageType : LanguageType::CN;
  // Set before the switch so that it sees no change of language and previousLanguage equals the
  // start language, which also holds if the font fails to load.
  languageType = previousLanguage = start;
  SwitchLanguage(start);
}

void LanguageManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LanguageManager::SwitchLanguage(LanguageType type) {
  auto font = ResLoader::Load<engine::FontAsset>(FontPathOf(type));
  // Checked before any state changes, so a missing font leaves the old language fully in place and
  // sends no message.
  if (!font) {
    DLog::Error(std::string("font miss:") + LanguageName(type));
    return;
  }
  m_currentFont = std::move(font);
  // Repeating a language keeps the earlier one: CN, JP, JP leaves CN here.
  if (languageType != type) previousLanguage = languageType;
  languageType = type;
  if (GameManager::Instance) GameManager::Instance->languageType = type;
  // Sent last, because listeners read the new language from the manager or the shell while
  // handling it.
  EventManager::Instance().SendMessage(MessageType::LOCAL_LANGUAGE_SWITCH);
}

std::string LanguageManager::GetLanguage(std::int32_t key) {
  if (GameManager::Instance) return GetLanguage(key, GameManager::Instance->languageType);
  return GetLanguage(key, Instance ? Instance->languageType : LanguageType::CN);  // tools without a shell
}

std::string LanguageManager::GetLanguage(std::int32_t key, LanguageType type) {
  const GLocalization* record = TableDataClassCode::GLocalizationTable().Find(key);
  if (!record) {
    DLog::Error("language文本缺失，key=" + std::to_string(key));
    return "";
  }
  const std::string& text = Cell(*record, type);
  // English has no further fallback, so its cell is returned even when empty.
  if (!text.empty() || type == LanguageType::EN) return text;
  if (FirstGap(key, type))
    DLog::L("text " + std::to_string(key) + " has no " + LanguageName(type) + " cell; English is shown", LogLevel::warning);
  return record->English;
}

}  // namespace riftguard
