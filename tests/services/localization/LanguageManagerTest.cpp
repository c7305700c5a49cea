/*
 * Checks text lookup by id, the font that goes with each language, and the fallbacks for missing
 * text. SetUp hooks the log and the language switch message before Start() creates the module
 * root, so what happens during creation is recorded too. Start() then swaps in a small table, and
 * the tests change language on the shared LanguageManager instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/localization/LanguageManager.h"
#include "base/EventManager.h"
#include "base/GameManager.h"
#include "base/MessageType.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

constexpr const char* kTexts =
    "Id\tChinese\tEnglish\tTraditionalChinese\tJapanese\n"
    "int\tstring\tstring\tstring\tstring\n"
    "text id\tzh\ten\tzh-tw\tja\n"
    "104\t第{0}波\tWave {0}\t第{0}波次\tウェーブ{0}\n";

class LanguageManagerTest : public ::testing::Test {
 protected:
  testing::HeadlessApp app;
  std::vector<std::string> logged;
  int switches = 0;

  void SetUp() override {
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    // The key identifies this listener; TearDown must pass the same one to remove it.
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH, ListenerKey{this, nullptr},
                                         [this](const MessageData&) { ++switches; });
  }
  // The event manager and the logger outlive the test, and both callbacks capture `this`, so they
  // have to be detached here.
  void TearDown() override {
    EventManager::Instance().RemoveListener(MessageType::LOCAL_LANGUAGE_SWITCH, ListenerKey{this, nullptr});
    DLog::SetSink(nullptr);
    TableDataClassCode::Reset();
  }
  // Starts the shell in `language`; the tables are replaced by kTexts.
  void Start(LanguageType language) {
    ShellSettings settings;
    settings.languageType = language;
    RegisterModuleTemplate(app.App().Resources(), settings);
    ASSERT_NE(ModuleRoot::Singleton(), nullptr);
    TableDataClassCode::InitTablesDataFromTexts({{"GLocalization", kTexts}});
  }
};

struct LanguageCase {
  LanguageType language;
  const char* text;
  const char* font;
};

TEST_F(LanguageManagerTest, LooksUpTheShellLanguageAndLoadsItsFont) {
  const LanguageCase cases[] = {
      {LanguageType::CN, "第{0}波", "Fonts/TaoBaoMaiCaiTi-Regular"},
      {LanguageType::EN, "Wave {0}", "Fonts/English"},
      // Traditional Chinese and Japanese need faces with their own glyphs.
      {LanguageType::TR, "第{0}波次", "Fonts/TraditionalChinese"},
      {LanguageType::JP, "ウェーブ{0}", "Fonts/Japanese"},
  };
  Start(LanguageType::CN);
  for (const auto& c : cases) {
    LanguageManager::Instance->SwitchLanguage(c.language);
    EXPECT_EQ(GameManager::Instance->languageType, c.language) << "the switch is the shell's language";
    EXPECT_EQ(LanguageManager::GetLanguage(104), c.text);
    // Fatal on failure, since the next line dereferences the font.
    ASSERT_TRUE(LanguageManager::Instance->CurrentFont());
    EXPECT_EQ(LanguageManager::Instance->CurrentFont()->path, c.font);
  }
  // 1 + 4 = 5: the first switch, from Chinese to Chinese, is announced as well.
  EXPECT_EQ(switches, 5);  // once at creation, then once per switch
}

TEST_F(LanguageManagerTest, AnEmptyCellShowsEnglishAndLogsOnce) {
  Start(LanguageType::JP);
  // Loads the table again with a row 105 whose last cell, the Japanese one, is empty.
  TableDataClassCode::InitTablesDataFromTexts({{"GLocalization", std::string(kTexts) + "105\t复活\tRevive\t復活\t\n"}});
  // Drops the lines logged during startup so that only the lookups are counted.
  logged.clear();
  EXPECT_EQ(LanguageManager::GetLanguage(105), "Revive");
  EXPECT_EQ(LanguageManager::GetLanguage(105), "Revive");
  EXPECT_EQ(logged.size(), 1u) << "one line, not one per label";
  EXPECT_EQ(LanguageManager::GetLanguage(104), "ウェーブ{0}") << "a full cell is its own";
}

TEST_F(LanguageManagerTest, MissingTextIdLogsAndGivesEmptyText) {
  Start(LanguageType::EN);
  logged.clear();
  EXPECT_EQ(LanguageManager::GetLanguage(999), "");
  // Comparing the whole list also proves that nothing else was logged.
  EXPECT_EQ(logged, (std::vector<std::string>{"<color=red>language文本缺失，key=999</color>"}));
}

}  // namespace
}  // namespace riftguard
