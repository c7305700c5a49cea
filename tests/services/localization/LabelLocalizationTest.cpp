/*
 * Checks how on-screen labels change when the language does. A small text table is loaded into a
 * headless app, labels are built with one of the localization components, and Switch() changes the
 * language and runs a frame before text and font are read. LocalizeDictionary is also tested
 * directly, by translating shown text back through the table. The last test covers the language
 * kept in the preferences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/files/PreferenceStore.h"
#include "services/localization/FontWidget.h"
#include "services/localization/LanguageChoice.h"
#include "services/localization/LanguageManager.h"
#include "services/localization/LocalizeAdditionSetter.h"
#include "services/localization/LocalizeDictionary.h"
#include "services/localization/UILocalize.h"
#include "services/localization/UIMultilingual.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

// Tab-separated, with three header lines (names, types, descriptions) before the data. Numbers in
// braces are placeholders for values.
constexpr const char* kTexts =
    "Id\tChinese\tEnglish\tTraditionalChinese\tJapanese\n"
    "int\tstring\tstring\tstring\tstring\n"
    "text id\tzh\ten\tzh-tw\tja\n"
    "104\t第{0}/{1}波\tWave {0}/{1}\t第{0}/{1}波\tウェーブ {0}/{1}\n"
    "124\t等级{0}\tLv.{0}\t等級{0}\tLv.{0}\n"
    "132\t{0}/{1}\t{0}/{1}\t{0}/{1}\t{0}/{1}\n"
    "401\t英雄\tHero\t英雄\tヒーロー\n"
    "404\t设置\tSettings\t設定\t設定\n"
    "427\t关卡\tStage\t關卡\tステージ\n"
    "21020\t拥有{4,1}%生命，最多{4,2}只\tHas {4,1}% health, up to {4,2}\t擁有{4,1}%生命，最多{4,2}隻\t{4,1}%のHP、最大{4,2}体\n";

class LabelLocalization : public ::testing::Test {
 protected:
  // The order matters: the template is registered before the module root is first asked for, and
  // the test table goes in last so that it is the one in use.
  LabelLocalization() {
    ShellSettings settings;
    settings.languageType = LanguageType::CN;
    RegisterModuleTemplate(app.App().Resources(), settings);
    // ASSERT_ macros cannot be used in a constructor, so a failure here is recorded but does not
    // stop the setup.
    EXPECT_NE(ModuleRoot::Singleton(), nullptr);  // made on first use, with the language manager
    TableDataClassCode::InitTablesDataFromTexts({{"GLocalization", kTexts}});
  }
  // The tables are static and would carry over into the next test. This body runs before the app
  // member is destroyed.
  ~LabelLocalization() override { TableDataClassCode::Reset(); }

  engine::Text& MakeLabel(const std::string& text) {
    engine::GameObject& object = app.World().CreateGameObjectWith<engine::RectTransform>("Label");
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    return label;
  }
  void Switch(LanguageType type) {
    LanguageManager::Instance->SwitchLanguage(type);
    app.Frames(1);
  }

  testing::HeadlessApp app;
};

TEST_F(LabelLocalization, TheDictionaryTranslatesTableTextsAndTextsMadeFromThem) {
  // An empty `expected` means no translation was found, which is not the same as a translation
  // that happens to equal the shown text, as with 設定.
  struct Case {
    const char* shown;
    LanguageType from, to;
    std::optional<std::string> expected;
  };
  // For example, "第2/5波" fits row 104's Chinese pattern with the values 2 and 5, which then fill
  // "Wave {0}/{1}". "3/5" would fit only row 132, which has no words of its own, so it is refused.
  const Case cases[] = {
      {"英雄", LanguageType::CN, LanguageType::EN, "Hero"},
      {"設定", LanguageType::JP, LanguageType::TR, "設定"},
      {"Settings", LanguageType::CN, LanguageType::JP, "設定"},  // found in another language too
      {"第2/5波", LanguageType::CN, LanguageType::EN, "Wave 2/5"},
      {"Lv.12", LanguageType::EN, LanguageType::CN, "等级12"},
      {"关卡 3", LanguageType::CN, LanguageType::TR, "關卡 3"},  // numbers around a text stay
      {"Has 60% health, up to 2", LanguageType::EN, LanguageType::JP, "60%のHP、最大2体"},  // a description's values
      {"3/5", LanguageType::CN, LanguageType::EN, std::nullopt},  // a pattern of numbers alone fits anything
      {"1234", LanguageType::CN, LanguageType::EN, std::nullopt},
      {"Riftguard", LanguageType::EN, LanguageType::CN, std::nullopt},
      {"", LanguageType::CN, LanguageType::EN, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizeDictionary::Translate(c.shown, c.from, c.to), c.expected) << c.shown;
}

TEST_F(LabelLocalization, AFixedIdLabelFollowsEverySwitchWithItsAdditions) {
  engine::Text& label = MakeLabel("» 设置:");
  auto& additions = label.GetGameObject().AddComponent<LocalizeAdditionSetter>();
  // The label's text already contains both additions. After a switch they must surround the new
  // translation once, not pile up.
  additions.prefix = "» ";
  additions.suffix = ":";
  label.GetGameObject().AddComponent<UIMultilingual>().key = 404;
  app.Frames(1);
  Switch(LanguageType::EN);
  EXPECT_EQ(label.text, "» Settings:");
  EXPECT_EQ(label.font, "Fonts/English");
  Switch(LanguageType::JP);
  EXPECT_EQ(label.text, "» 設定:");
  EXPECT_EQ(label.font, "Fonts/Japanese");
}

TEST_F(LabelLocalization, AFixedIdLabelThatCodeRewroteTranslatesWhatCodeWrote) {
  engine::Text& label = MakeLabel("设置");
  label.GetGameObject().AddComponent<UIMultilingual>().key = 404;
  // Lets the component start on its original text before code overwrites it.
  app.Frames(1);
  label.text = "关卡 2";  // the screen now shows something else in it
  // The key is still 404, yet the result comes from row 427: the text on screen wins over the
  // fixed id.
  Switch(LanguageType::EN);
  EXPECT_EQ(label.text, "Stage 2");
}

TEST_F(LabelLocalization, ATextKeyedLabelTakesItsOwnTextAsKeyAndFollowsCode) {
  engine::Text& label = MakeLabel("英雄");
  auto& localize = label.GetGameObject().AddComponent<UILocalize>();
  int changes = 0;
  // Kept in a named variable so the subscription lasts until the test ends. It is declared after
  // `changes`, so it is destroyed before the counter it refers to.
  const Subscription counting = localize.onTextChange.Add([&](engine::Text&) { ++changes; });
  app.Frames(1);
  EXPECT_EQ(localize.Key(), "英雄") << "an empty key is the label's text";
  Switch(LanguageType::EN);
  EXPECT_EQ(label.text, "Hero");
  label.text = "第1/3波";  // code writes a new text: it becomes the key
  Switch(LanguageType::JP);
  EXPECT_EQ(label.text, "ウェーブ 1/3");
  // Takes effect at once, without a frame, and the English key is found although Japanese is
  // showing.
  localize.SetKey("Settings");
  EXPECT_EQ(label.text, "設定");
  // One change for each new text: "Hero", "ウェーブ 1/3" and "設定". More notifications are allowed.
  EXPECT_GE(changes, 3);
}

TEST_F(LabelLocalization, AFontOnlyLabelKeepsItsTextAndTakesTheFont) {
  engine::Text& label = MakeLabel("1234");
  label.GetGameObject().AddComponent<FontWidget>();
  // No frame has run since the component was added; the one inside Switch() must be enough to
  // bring the font.
  Switch(LanguageType::TR);
  EXPECT_EQ(label.text, "1234");
  EXPECT_EQ(label.font, "Fonts/TraditionalChinese");
}

TEST_F(LabelLocalization, AChosenLanguageIsKeptForTheNextStart) {
  engine::PreferenceStore& preferences = app.App().Preferences();
  EXPECT_EQ(StoredLanguage(preferences), std::nullopt) << "nothing chosen yet";
  ChooseLanguage(LanguageType::TR);
  EXPECT_EQ(LanguageManager::Instance->languageType, LanguageType::TR);
  EXPECT_EQ(StoredLanguage(preferences), LanguageType::TR);
  // Overwrites the stored choice directly, so the code is one that ChooseLanguage did not write.
  preferences.SetString("language", "fr");
  EXPECT_EQ(StoredLanguage(preferences), std::nullopt) << "an unknown code is no choice";
}

}  // namespace
}  // namespace riftguard
