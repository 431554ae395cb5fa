/*
 * Checks how texts are chosen for the current language and kept right when it changes. Localizer
 * holds the language and its entries; T looks up a key, while Localizable, LocaleToken and Wording
 * put words on widgets and renew them after a switch. The widget tests spawn a few texts, switch
 * the language and compare what is shown, hidden widgets included. The last test compares the
 * loaded languages entry by entry.
 */
#include "core/localisation/Localizer.h"

#include <regex>
#include <set>

#include "core/binding/Providers.h"
#include "core/localisation/LanguageButton.h"
#include "core/localisation/LocaleToken.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/math/Color.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using enum SystemLanguage;

class Localisation : public EngineTest {};

class LanguageAtStart : public EngineTest, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(LanguageAtStart, FollowsTheDeviceAndNotTheSavedChoice) {
  const auto [device, number] = GetParam();
  platform.Surroundings().language = device;
  // The saved choice is set to the other number, so the expected one must have come from the
  // device; it then replaces the saved one.
  Localizer::SetPrefLanguage(number == 10 ? 40 : 10);
  EXPECT_EQ(static_cast<int>(Localizer::Instance().Language()), number);
  EXPECT_EQ(platform.preferences->GetInt("__current_language__"), number);
}

// zh-TW shares 40 with zh-CN, and fr-FR, having no texts here, ends at 10.
INSTANTIATE_TEST_SUITE_P(Devices, LanguageAtStart,
                         testing::Values(std::pair("zh-CN", 40), std::pair("zh-TW", 40),
                                         std::pair("fr-FR", 10)));

TEST_F(Localisation, AMissingTextFallsBackToEnglishThenToNothing) {
  engine::Assets::AddText("texts/Extra", "Extra/Only: {en: English only}");
  Localizer::Instance().SetLanguage(ChineseSimplified);
  Localizer::Instance().SetLanguage(ChineseTraditional);
  EXPECT_EQ(Logged("Language ChineseTraditional not supported"), 1);
  // In turn: the current language, the default one, the default again because Extra/Only has no
  // Chinese, and an empty text for an unknown key.
  EXPECT_EQ(T::_("Quit/Yes") + T::_D("Quit/Yes") + T::_("Extra/Only") + T::_("Extra/None"),
            "是YesEnglish only");
}

TEST_F(Localisation, TextsAreGroupedByTheStartOfTheirKeys) {
  LocaleResource resource;
  resource.code = "en";
  // The group is the part before the first slash: both Shop keys meet in one, though Quit stands
  // between them and Shop/On/off has a second slash.
  engine::Assets::AddText("Few", "{Shop/Buy: {en: Buy}, Quit/Yes: {en: Aye}, Shop/On/off: {en: Switch}}");
  resource.Add(engine::Assets::Document("Few"));
  ASSERT_EQ(resource.Categories().size(), 2U);
  LocaleResource::Category shop = resource.Categories().front();
  // Setting a key already there replaces its text, so the count stays at 2.
  shop.Set({"Shop/Buy", {.text = "Get"}});
  ASSERT_EQ(shop.translations.size(), 2U);
  EXPECT_EQ(shop["Shop/Buy"]->data.text, "Get");
  EXPECT_EQ(shop["Quit/Yes"], nullptr);
}

TEST_F(Localisation, AKeyInTwoFilesIsRefused) {
  engine::Assets::AddText("texts/Extra", "Quit/Yes: {en: Aye}");
  EXPECT_THROW(Localizer::Initialize(), engine::AssetError);
}

TEST_F(Localisation, WidgetsFollowASwitchAndHiddenOnesCatchUp) {
  const engine::SceneObject& root = Spawn(R"(
PrimitiveDataProvider: {anInt: 3}
LanguageButton: {language: ChineseSimplified}
children:
  - {name: Yes, Text: ~, Localizable: {Text: Quit/Yes | UpperCaseString, LocalScale: _Styles/Text Scale 12}}
  - {name: No, Text: ~, Localizable: Quit/No}
  - {name: Level, Text: ~, LocaleToken: "Game/Level {0}", DataBinder: anInt}
  - {name: Lost, Text: ~, Localizable: "Quit/{Maybe}"}
)");
  const auto shown = [&] {
    std::string all;
    for (const engine::Text* text : root.GetAllInChildren<engine::Text>(engine::Search::All))
      all += text->GetText();
    return all;
  };
  EXPECT_EQ(shown(), "YESNoLevel 3");
  EXPECT_GT(Logged("No translation (key=Quit/{Maybe}, gameObject=Lost)"), 0);

  // Hidden during the switch, this widget still reads No afterwards and changes to 否 once it is
  // shown.
  root.Find("No")->SetActive(false);
  root.Get<LanguageButton>()->Activate();
  EXPECT_EQ(shown(), "是No3级");
  EXPECT_FLOAT_EQ(root.Find("Yes")->LocalScale().x, 1.2f);
  root.Find("No")->SetActive(true);
  root.Get<PrimitiveDataProvider>()->TriggerChanged();
  EXPECT_EQ(shown(), "是否3级");
}

TEST_F(Localisation, AValueInAPatternIsWordedAgainAtASwitchAndWhenShownAfterOne) {
  // As the income is: its value is given by code, and may stay the same for long.
  const engine::SceneObject& root = Spawn(R"(
children:
  - {name: Shown, Text: ~, LocaleToken: "Hud/{0} a second"}
  - {name: Hidden, Text: ~, LocaleToken: "Hud/{0} a second"}
)");
  // Set is called once per token; the later texts must come from the value it has kept.
  for (LocaleToken* token : root.GetAllInChildren<LocaleToken>()) token->Set("5");
  const auto shown = [&] {
    return root.Find("Shown")->Get<engine::Text>()->GetText() + " " +
           root.Find("Hidden")->Get<engine::Text>()->GetText();
  };
  root.Find("Hidden")->SetActive(false);
  Localizer::Instance().SetLanguage(ChineseSimplified);
  root.Find("Hidden")->SetActive(true);
  EXPECT_EQ(shown(), "+5/秒 +5/秒");
  Localizer::Instance().SetLanguage(English);
  EXPECT_EQ(shown(), "+5/s +5/s");
}

TEST_F(Localisation, WordsMadeByCodeAreMadeAgainAtASwitchUnlessWrittenOver) {
  const engine::SceneObject& root = Spawn(R"(
children: [{name: Shown, Text: ~}, {name: Hidden, Text: ~}, {name: Over, Text: ~}]
)");
  const auto text = [&](std::string_view name) { return root.Find(name)->Get<engine::Text>(); };
  // A function is handed over instead of a text, so the words can be made again in the new
  // language; Over loses that tie when its text is set directly.
  for (const char* name : {"Shown", "Hidden", "Over"})
    Wording::Set(*text(name), [] { return engine::Format(T::_("Game/Level {0}"), 3) + "!"; });
  text("Over")->SetText("Max");
  root.Find("Hidden")->SetActive(false);
  Localizer::Instance().SetLanguage(ChineseSimplified);
  root.Find("Hidden")->SetActive(true);
  EXPECT_EQ(text("Shown")->GetText() + text("Hidden")->GetText() + text("Over")->GetText(), "3级!3级!Max");
}

TEST_F(Localisation, ForeignTextsAreTheOtherLanguagesWordsOnTheScreen) {
  // A text is found despite markup, capitals or filled-in numbers, as Yes, 2 DIAMONDS and the
  // videos line show. Left out are Yesterday, which merely begins with a known word, the inactive
  // Away, and numbers with a short ending such as 1.5s, 2.1No and 30s.
  Spawn(R"-(
name: Screen
Canvas: {}
children:
  - {name: Income, Frame: {size: [200, 40]}, Text: {text: "+5/s"}}
  - {name: Ours, Frame: {size: [200, 40]}, Text: {text: "+5/秒"}}
  - {name: Yes, Frame: {size: [200, 40]}, Text: {text: "<b>Yes</b>"}}
  - {name: Longer, Frame: {size: [200, 40]}, Text: {text: "Yesterday"}}
  - {name: Same, Frame: {size: [200, 40]}, Text: {text: "+5%"}}
  - {name: Away, Frame: {size: [200, 40]}, Text: {text: "Yes"}, active: false}
  - {name: Videos, Frame: {size: [200, 40]}, Text: {text: "Watch 5 videos (2/5)"}}
  - {name: Capitals, Frame: {size: [200, 40]}, Text: {text: "2 DIAMONDS"}}
  - {name: Septillions, Frame: {size: [200, 40]}, Text: {text: "1.5s"}}
  - {name: Huge, Frame: {size: [200, 40]}, Text: {text: "2.1No"}}
  - {name: Seconds, Frame: {size: [200, 40]}, Text: {text: "30s"}}
)-");
  Step();
  Localizer::Instance().SetLanguage(ChineseSimplified);
  EXPECT_EQ(Localizer::Instance().ForeignTexts(),
            (std::vector<std::string>{"Screen/Income: +5/s", "Screen/Yes: Yes",
                                      "Screen/Videos: Watch 5 videos (2/5)", "Screen/Capitals: 2 DIAMONDS"}));
  Localizer::Instance().SetLanguage(English);
  EXPECT_EQ(Localizer::Instance().ForeignTexts(), (std::vector<std::string>{"Screen/Ours: +5/秒"}));
}

TEST_F(Localisation, ValuesAreReadByTheirKind) {
  using Kind = BindingData::Kind;
  // A Bool needs 1 to be true, and an Int that is not whole reads as 0, not 1.
  EXPECT_FALSE((BindingData{Kind::Bool, "true"}.Value().As<bool>()));
  EXPECT_TRUE((BindingData{Kind::Bool, "1"}.Value().As<bool>()));
  EXPECT_EQ((BindingData{Kind::Int, "1.5"}.Value().As<int>()), 0);
  EXPECT_EQ((BindingData{Kind::Color, "1|0|0.5|1"}.Value().As<engine::Color>()),
            (engine::Color{1, 0, 0.5, 1}));
  EXPECT_NE(T::D("Assets/Video Sprite").AsObject(), nullptr);
}

std::set<std::string> Placeholders(const std::string& text) {
  // The pattern stops after the digits, so {0} and {0:N1} both give 0, and the set drops order and
  // repeats: "{1} of {0}, {1}" gives 0 and 1.
  static const std::regex placeholder(R"(\{(\d+))");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), {}};
}

TEST_F(Localisation, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
  const Localizer& localizer = Localizer::Instance();
  ASSERT_EQ(localizer.SupportedLanguages(), (std::vector{English, ChineseSimplified}));
  const LocaleResource& chinese = *localizer.Get(ChineseSimplified);
  // Equal counts, with each English key found in Chinese below, rule out Chinese entries that have
  // no English one.
  EXPECT_EQ(chinese.Entries().size(), localizer.Default().Entries().size());
  for (const auto& [key, english] : localizer.Default().Entries()) {
    const LocaleEntry* translation = chinese.Get(key);
    ASSERT_NE(translation, nullptr) << key;
    const std::set<std::string> placeholders = Placeholders(english.data.text);
    EXPECT_EQ(Placeholders(translation->data.text), placeholders) << key;
    // std::ranges::includes needs sorted ranges, which the sets are. A key may name fewer
    // placeholders than its text, but none that the text lacks.
    EXPECT_TRUE(std::ranges::includes(placeholders, Placeholders(key))) << key;
    for (const LocaleEntry* entry : {&english, translation}) {
      EXPECT_NO_THROW(engine::Format(entry->data.text, 0, 1, 2, 3, 4, 5)) << key;
    }
  }
}

}  // namespace
