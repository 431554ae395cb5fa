#include "core/device/Utils.h"

#include <gmock/gmock.h>

#include "core/device/StoreUtils.h"
#include "core/device/UtilsAndroid.h"
#include "core/profile/Settings.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Survey.h"
#include "platform/Settings.h"
#include "standins/plugin/ReviewService.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Device : public EngineTest, public engine::Object {
protected:
  Device() {
    standins::Plugin::Instance().OnMessage.Subscribe(
        this, [this](const std::string& message) { messages.push_back(message); });
  }

  /// False when a finger cannot reach it.
  bool Tap(std::string_view path) {
    using Kind = platform::InputEvent::Kind;
    // Stepping first lets objects made just before take part. The path must name one that exists,
    // because false means out of reach, not absent.
    Step();
    const auto point = engine::survey::TapPoint(*world.FindObject(path));
    if (!point) return false;
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
      engine::Input::Push({kind, point->x, point->y});
    Step(3);
    return true;
  }

  std::vector<std::string> messages;
};

TEST_F(Device, AnAlertCoversTheGameUntilOneOfItsButtonsAnswers) {
  Spawn("{name: Hud, Canvas: {}, children: [{name: Buy, Frame: fill, Image: {}, Button: {}}]}");
  Utils::ShowSystemAlert("Whoops", "No video", "Retry", "Later");
  EXPECT_FALSE(Tap("Hud/Buy"));
  EXPECT_FALSE(Tap("More"));
  EXPECT_TRUE(Tap("Cancel"));
  EXPECT_TRUE(Tap("Hud/Buy"));

  Utils::ShowSystemAlert("Sent", "Thank you", "OK");
  engine::Input::Push({.kind = platform::InputEvent::Kind::Key, .key = platform::Key::Back});
  Step(2);
  // Cancel on the first alert sends 1, and Back on the one-button alert counts as its OK, 0.
  EXPECT_THAT(messages, ElementsAre("dialog:1", "dialog:0"));
  EXPECT_FALSE(world.FindObject("SystemAlert"));
}

TEST_F(Device, OnlyTheLatestAlertHearsTheAnswerAndOnlyOnce) {
  std::vector<int> heard;
  Utils::ShowSystemAlert("", "First", "OK", "", "", [&](int) { heard.push_back(-1); });
  Utils::ShowSystemAlert("", "Second", "OK", "", "", [&](int button) { heard.push_back(button); });
  EXPECT_TRUE(Tap("Ok"));
  EXPECT_FALSE(world.FindObject("SystemAlert"));
  // Tapping closed the alert without reaching the callback, as nothing here connects it to the
  // plugin's messages. The first of these calls delivers 2 and uses the callback up, so the second
  // finds none.
  Utils::OnNativeDialogClicked(2);
  Utils::OnNativeDialogClicked(2);
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_EQ(Logged("Alert callback is not null"), 1);
}

TEST_F(Device, StorePagesOpenOnlyWhereTheSettingsNameThem) {
  // The developer page is left unset, so the second call below must open nothing.
  platform.settings->Set("store.appPage", std::string("https://store.example/app?id="));
  StoreUtils::OpenStore("harrowby");
  UtilsAndroid::OpenDeveloperStore("fennick");
  EXPECT_THAT(platform.Surroundings().openedLinks, ElementsAre("https://store.example/app?id=harrowby"));
}

TEST_F(Device, OnlyAReviewThatGetsToItsEndCountsAsRated) {
  struct Failing : standins::ReviewService {
    engine::Task<bool> Launch() override { co_return false; }
  } failing;
  StoreUtils::ShowReviewFlow(failing);
  Step(3);
  EXPECT_EQ(Logged("[ReviewFlow] Launch Error2"), 1);
  EXPECT_FALSE(Pellum::Settings::AndroidRated());

  StoreUtils::ShowReviewFlow();
  Step(3);
  EXPECT_TRUE(Pellum::Settings::AndroidRated());
}

constexpr PluginClass Notification{"com.fennick.pellum.notification.Notification"};

TEST_F(Device, ANotificationIsShownOnceWhenDueUnlessReplacedOrCancelled) {
  Notification.Call("schedule", 8, 60, "", "Replaced", "small", "large");
  Notification.Call("schedule", 8, 90, "", "New spin", "small", "large");
  Notification.Call("schedule", 9, 30, "", "Cancelled", "small", "large");
  Notification.Call("cancel", 9);
  // The clock stands at 70, 140 and 210 in turn. The reminder of 60 was replaced under the same
  // number 8, so nothing shows at 70; the one of 90 shows by 140 and is not repeated at 210.
  for (const std::size_t shown : {0, 1, 1}) {
    platform.Time().Advance(70);
    standins::Plugin::Instance().ShowDueReminders();
    EXPECT_EQ(platform.Surroundings().notifications, std::vector<std::string>(shown, "Harrowby: New spin"));
  }
}

TEST_F(Device, AFaultyCallToThePluginIsThrownToTheCaller) {
  EXPECT_THROW(Notification.Call("cancel", "8"), std::bad_variant_access);
  EXPECT_THROW(Notification.Call("cancel"), std::invalid_argument);
}

}  // namespace
