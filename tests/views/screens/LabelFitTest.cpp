/*
 * Builds the battle's HUD and views once per language and measures their labels with the real
 * fonts of an offscreen SDL platform. The headless app runs the world, while the platform supplies
 * the text metrics, so the metrics service is set before the HUD is built. One test measures the
 * labels as they stand; the other writes skill and hero names from the tables into the labels that
 * show them. Both go through Fault, which returns a description of the first problem or an empty
 * string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/battle_ui/BattleHudBuilder.h"
#include "views/battle_ui/BattleHudView.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "views/battle_ui/SkillUI.h"
#include "views/kit/UISkill.h"
#include "engine/backends/sdl/FontChain.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/core/text/Utf8.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/RogueLikeSkillCell.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "combat/SkillTypes.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"

namespace riftguard {
namespace {

// One test parameter: name becomes part of the test's name, type selects the game's texts, and
// code goes to the platform's config and into the app's data name.
struct Language {
  const char* name;
  LanguageType type;
  const char* code;
};

// The battle's HUD and views built in one language, measured with the
// window's real fonts.
class LabelFit : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    engine::SdlConfig config;
    config.language = GetParam().code;
    sdl = engine::testing::OpenOffscreenPlatform(config);
    ASSERT_NE(sdl, nullptr);
    app = std::make_unique<testing::HeadlessApp>("assets", std::string("label-fit-") + GetParam().code);
    sdl->SetResources(&app->App().Resources(), &app->App().Files());
    // From here the app's world holds a pointer into sdl, so the platform must outlive the app.
    app->World().GetServices().Set<engine::ITextMetrics>(&sdl->TextMetrics());
    ShellSettings settings;
    settings.languageType = GetParam().type;
    RegisterModuleTemplate(app->App().Resources(), settings);
    RegisterBattleUiTemplates(app->App().Resources());
    controller = &testing::SetUpStageOne(*app, 7);
    // The language is switched before the HUD is built, so that its labels are made with the texts
    // under test.
    LanguageManager::Instance->SwitchLanguage(GetParam().type);
    hud = &BuildBattleHud(app->World(), *controller);
    app->Frames(2);
  }
  void TearDown() override {
    testing::EndBattleTables();
    // The app goes first because its services still point at the platform's text metrics.
    app.reset();
    sdl.reset();
  }

  // What is wrong with the text in its box: cut lines, a line wider than
  // the box, a character no font has. Empty when it fits.
  std::string Fault(const engine::Text& label) {
    if (label.text.empty()) return "";
    const auto& rect = static_cast<const engine::RectTransform&>(label.GetTransform());
    const engine::TextLayout layout = label.Layout();
    // lineCount is the number of lines the text needs and lines holds those kept, so 3 against 2
    // means that one was cut. Labels allowed to overflow downwards are exempt.
    if (!label.overflowVertical && layout.lineCount > static_cast<int>(layout.lines.size()))
      return "cut after " + std::to_string(layout.lines.size()) + " of " + std::to_string(layout.lineCount) + " lines";
    // The half unit absorbs rounding: in a box 100 wide, 100.4 passes and 100.6 fails.
    if (layout.width > rect.Size().x + 0.5f)
      return "wider than its box (" + std::to_string(layout.width) + " > " + std::to_string(rect.Size().x) + ")";
    const engine::FontChain& chain = sdl->Fonts().ChainFor(label.font);
    // The index advances by the decoded length, not by one, since a character may take several
    // bytes; a three-byte one moves it from 0 to 3.
    for (std::size_t at = 0; at < label.text.size();) {
      const engine::Utf8Decoded c = engine::DecodeUtf8At(label.text, at);
      at += c.length;
      // Spaces and control characters such as line breaks need no glyph, so only code points above
      // the space are looked up in the font chain.
      if (c.codepoint > U' ' && !chain.Covers(c.codepoint))
        return "no glyph for U+" + std::to_string(static_cast<std::uint32_t>(c.codepoint));
    }
    return "";
  }
  void ExpectFits(const engine::Text& label, const std::string& what) {
    const std::string fault = Fault(label);
    // A non-fatal check, so one run reports every label that does not fit instead of stopping at
    // the first.
    EXPECT_EQ(fault, "") << what << " '" << label.text << "' in " << label.GetGameObject().Name();
  }

  std::unique_ptr<engine::SdlPlatform> sdl;
  std::unique_ptr<testing::HeadlessApp> app;
  GameController* controller = nullptr;
  BattleHudView* hud = nullptr;
};

TEST_P(LabelFit, EveryLabelOfTheBattleFitsItsBox) {
  std::size_t checked = 0;
  for (const engine::Text* label : app->World().FindObjectsOfType<engine::Text>(true)) {
    ExpectFits(*label, "label");
    ++checked;
  }
  // The loop would pass without checking anything if no labels were found; this floor rules that
  // out.
  EXPECT_GT(checked, 50u) << "the HUD and its views were built";
}

// Every text row that names a skill or a hero goes where the battle shows it:
// the skill button's strip, the offer card's title, the portrait. (Every
// other row the battle shows is already on a label above.)
TEST_P(LabelFit, EveryNameRowFitsWhereItIsShown) {
  // The first button, the first card and the portrait serve as measuring boxes: each name is
  // written into the real label, so its own size, font and wrapping apply.
  SkillUI* button = hud->skillUIs.front().Get();
  ASSERT_NE(button, nullptr);
  engine::Text& strip = *button->nameTxt.Get();
  auto* choice = app->World().FindObjectOfType<SelectedRogueLikeView>(true);
  ASSERT_NE(choice, nullptr);
  engine::Text& cardTitle = *choice->skillCellList.front()->uiSkill->skillNameText.Get();
  engine::Text& portrait = *hud->portraitName.Get();
  for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
    const std::string name = LanguageManager::GetLanguage(skill.Name);
    if (name.empty()) continue;
    // Only active skills are equipped on buttons; upgrades and talents are bought on cards.
    if (static_cast<SkillType>(skill.Type) == SkillType::Active) {
      strip.text = name;
      ExpectFits(strip, "button: skill " + std::to_string(skill.Id));
    }
    // Outside the condition above, so an active skill's name has to fit both the button strip and
    // the card title.
    cardTitle.text = name;
    ExpectFits(cardTitle, "card: skill " + std::to_string(skill.Id));
  }
  for (const HeroData& hero : TableDataClassCode::HeroDataTable()) {
    // Empty names need no skip here, because Fault accepts an empty text.
    portrait.text = LanguageManager::GetLanguage(hero.Name);
    ExpectFits(portrait, "hero " + std::to_string(hero.Id));
  }
}

// The generator uses the name field because test names may hold only letters, digits and
// underscores; each test above runs once for each of the four languages.
INSTANTIATE_TEST_SUITE_P(Languages, LabelFit,
                         ::testing::Values(Language{"Chinese", LanguageType::CN, "cn"},
                                           Language{"English", LanguageType::EN, "en"},
                                           Language{"TraditionalChinese", LanguageType::TR, "tc"},
                                           Language{"Japanese", LanguageType::JP, "jp"}),
                         [](const ::testing::TestParamInfo<Language>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace riftguard
