/*
 * Reads the reward text of one spawned notice under two languages, switching the localizer between
 * reads, so the text has to follow the current language and not the one in force when the notice
 * was spawned.
 */
#include "ui/offers/VideoNotification.h"

#include <utility>

#include "core/localisation/Localizer.h"
#include "support/EngineTest.h"

namespace {

using enum SystemLanguage;

class VideoNotice : public EngineTest {};

TEST_F(VideoNotice, TheNextRewardIsTimedInTheLanguageShown) {
  const VideoNotification& notice = *Spawn("VideoNotification: ~").Get<VideoNotification>();
  const std::pair<SystemLanguage, const char*> cases[] = {{ChineseSimplified, "下次奖励： 14小时:00分"},
                                                          {English, "Next reward: 14h:00m"}};
  for (const auto& [language, text] : cases) {
    Localizer::Instance().SetLanguage(language);
    EXPECT_EQ(notice.NextRewardText(), text);
  }
}

}  // namespace
