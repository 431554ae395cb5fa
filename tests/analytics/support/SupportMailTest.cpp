/*
 * Checks the address rule and then sends the support form through a real mail relay on this
 * machine. Begin starts the relay script, waits for its port, points the mail settings at it and
 * fills in the form. The relay leaves what it hears as files in a shared temporary folder, which
 * Heard reads, so a test compares those files with the form and the log. Sending runs beside the
 * game, so the tests poll for its end.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include <gmock/gmock.h>
#include <unistd.h>

#include "analytics/support/EmailAddress.h"
#include "analytics/support/SupportPopup.h"
#include "app/AssetFolders.h"
#include "core/storage/CityDataStorage.h"
#include "platform/FileSystem.h"
#include "platform/Mailer.h"
#include "platform/Settings.h"
#include "standins/plugin/SystemAlert.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/popups/GamePopupController.h"

namespace {

using testing::HasSubstr;

TEST(EmailAddress, IsANameAtADomainOrAtFourNumbers) {
  for (const char* good : {"a@b.cc", "a.b+c{}@x-1.y_z.info", "me@10.0.0.255", "灯泡@例子.cn"}) {
    EXPECT_TRUE(IsEmailAddress(good)) << good;
  }
  // The last part of a name may have two letters, as in cc, or four, as in info, but not one or
  // six. A line break, a space or an angle bracket spoils the whole address.
  for (const char* bad : {"", "a@b", "a@b.c", "a@b.museum", "a..b@c.de", ".a@c.de", "a b@c.de", "a@b@c.de",
                          "a@.de", "a@1.2.3", "a@1.2.3.4567", "a@b.de\nBcc: x", "<a>@b.de"}) {
    EXPECT_FALSE(IsEmailAddress(bad)) << bad;
  }
  // A matcher that recurses for each character would run out of stack on a name this long.
  EXPECT_TRUE(IsEmailAddress(std::string(1'000'000, 'a') + "@b.cc"));
}

/// The filled-in support form, and a real relay for it.
class SupportMail : public GameTest {
protected:
  void Begin(const std::string& mode) {
    const auto script = app::SourceFolder() / "tests/analytics/support/relay.py";
    const std::string command =
        "/usr/bin/python3 '" + script.string() + "' " + folder.Path().string() + " " + mode + " 2>/dev/null";
    // The game holds the writing end of the script's input. Destroying the handle closes that pipe
    // and then waits for the script to exit.
    relay.reset(popen(command.c_str(), "w"));
    Boot();
    // The port is known only once the script has written it, and a connection before that could
    // not succeed. Tests wrap Begin in ASSERT_NO_FATAL_FAILURE because a failed assertion here
    // leaves only this method.
    ASSERT_TRUE(support::PollUntil([this] { return !Heard("port").empty(); }));

    platform::Settings& settings = *platform.settings;
    settings.Set("mail.host", std::string("127.0.0.1"));
    settings.Set("mail.port", std::stod(Heard("port")));
    settings.Set("mail.caFile", (folder.Path() / "certificate.pem").string());
    settings.Set("mail.user", std::string("POSTMASTER"));
    settings.Set("mail.from", std::string("game@harrowby.test"));
    settings.Set("mail.to.0", std::string("one@harrowby.test"));
    settings.Set("mail.to.1", std::string("two@harrowby.test"));
    setenv("HARROWBY_MAIL_PASSWORD", "sesame", 1);

    GamePopupController::Instance()->ShowSupport();
    Form().OnEmailChanged("player@home.test");
    // In SMTP a line with a single dot ends the message, and QUIT after it would be read as a
    // command. Both have to arrive as text, and the tags have to arrive escaped.
    Form().OnMessageChanged("<b>灯</b>\r\n.\r\nQUIT");
  }

  void SendAndWait() {
    Form().SendFeedBack();
    // Each poll first steps the game by a frame, as the form learns of the result there, and then
    // asks whether it is still sending.
    ASSERT_TRUE(support::PollUntil([this] { return Step(), !Form().Sending(); }));
  }

  SupportPopup& Form() const { return The<SupportPopup>(); }
  std::string Heard(const std::filesystem::path& name) const {
    // A file that does not exist reads as empty, so an empty answer means that the relay has not
    // heard this yet.
    return platform.files->Read(folder.Path() / name).value_or("");
  }

  platform::TemporaryFolder folder;
  // Declared after the folder and therefore destroyed before it, so the script has ended when its
  // folder is removed.
  std::unique_ptr<FILE, decltype(&pclose)> relay{nullptr, pclose};
};

TEST_F(SupportMail, ArrivesOnceWithBothSavesAndLeavesNothingPrivateInTheLog) {
  ASSERT_NO_FATAL_FAILURE(Begin("tls"));
  Cities::OtherCity().Unlock();
  TheCity().Save();
  // The saves are read before sending, to be compared byte for byte with the attachments that the
  // relay stores under the same names.
  std::map<std::filesystem::path, std::string> saves;
  for (const CityData* city : Cities::AllCities()) {
    saves[city->DataStorage().Path().filename()] = platform.files->Read(city->DataStorage().Path()).value();
  }
  // SendAndWait asks for a second send while this one is running. It must be ignored, so there is
  // one case number in the log.
  Form().SendFeedBack();
  SendAndWait();

  EXPECT_FALSE(Form().Owner().IsActive());
  EXPECT_EQ(Logged("Case ID"), 1);
  EXPECT_EQ(Heard("login"), "POSTMASTER:sesame");
  EXPECT_EQ(
      Heard("envelope"),
      "\"Harrowby Support\" <game@harrowby.test>|one@harrowby.test two@harrowby.test|Harrowby Feedback");
  EXPECT_THAT(Heard("body"), HasSubstr("feedback from player@home.test</b>"));
  EXPECT_THAT(Heard("body"), HasSubstr("<b>City 2</b><ul><li>prestige_count: 0</li>\n<li>highest_building"));
  EXPECT_THAT(Heard("body"), HasSubstr("<b>Message</b>: &lt;b&gt;灯&lt;/b&gt;\r\n.\r\nQUIT</p>"));
  for (const auto& [name, bytes] : saves) EXPECT_EQ(Heard(name), bytes);
  for (const char* secret : {"POSTMASTER", "sesame", "player@", "QUIT"})
    EXPECT_EQ(Logged(secret), 0) << secret;
}

TEST_F(SupportMail, TellsNoPasswordToARelayWithoutTls) {
  ASSERT_NO_FATAL_FAILURE(Begin("plain"));
  SendAndWait();
  EXPECT_EQ(Logged("Send failed: Requested SSL level failed"), 1);
  // Joining the two texts checks both at once: neither a login nor an envelope was sent. The form
  // stays open and can be sent again.
  EXPECT_EQ(Heard("login") + Heard("envelope"), "");
  EXPECT_TRUE(Form().Owner().IsActive() && Form().Sendable());
}

TEST_F(SupportMail, TellsNoPasswordToARelayOfAnotherNameOrWithAnUntrustedCertificate) {
  ASSERT_NO_FATAL_FAILURE(Begin("tls"));
  // The first send changes only the host name. The second restores it and changes only the
  // certificate file. Both have to fail at the certificate, before the login.
  platform.settings->Set("mail.host", std::string("localhost"));
  SendAndWait();
  platform.settings->Set("mail.host", std::string("127.0.0.1"));
  platform.settings->Set("mail.caFile", std::string());
  SendAndWait();
  EXPECT_EQ(Logged("Send failed: SSL peer certificate"), 2);
  EXPECT_EQ(Heard("login") + Heard("envelope"), "");
}

TEST_F(SupportMail, ALateResultLeavesAReopenedFormAlone) {
  ASSERT_NO_FATAL_FAILURE(Begin("tls"));
  Form().SendFeedBack();
  // The first form is closed while its mail is under way, and the same popup is opened again. The
  // late result belongs to the earlier opening, so it may neither close the form nor raise an
  // alert.
  Form().Dismiss(false);
  GamePopupController::Instance()->ShowSupport();
  ASSERT_TRUE(support::PollUntil([this] { return Logged("Send completed") > 0; }));
  // The log line can come before the game has dealt with the result, so it gets a second to do so.
  Run(1);
  int missing = 0;
  for (const CityData* city : Cities::AllCities())
    missing += !platform.files->Exists(city->DataStorage().Path());
  // Each city without a save on disk accounts for one such line, and the mail is sent
  // nevertheless.
  EXPECT_EQ(Logged("not exist"), missing);
  EXPECT_TRUE(Form().Owner().IsActive());
  EXPECT_EQ(world.Find<standins::SystemAlert>(), nullptr);
}

TEST_F(SupportMail, QuittingHangsUpOnARelayThatNeverAnswers) {
  ASSERT_NO_FATAL_FAILURE(Begin("stall"));
  Form().SendFeedBack();
  // With the envelope received, the send is certainly in the middle of its conversation.
  ASSERT_TRUE(support::PollUntil([this] { return !Heard("envelope").empty(); }));
  alarm(60);  // Sooner than the send would time out by itself.
  // The assignment destroys the old mailer, which has to break off the send. If it waited instead,
  // the alarm would end the whole test process; alarm(0) calls that off.
  platform.mailer = std::make_unique<platform::Mailer>();
  alarm(0);
  // A send that was broken off logs neither a completion nor a failure.
  EXPECT_EQ(Logged("Send "), 0);
}

}  // namespace
