/*
 * Counts rewarded videos towards a daily diamond reward and shows the matching notice. Each
 * counted video slides in either the progress panel, which leaves by itself, or the finish panel,
 * which waits for GetDiamond. Collecting resets the count, blocks further counting until the next
 * day and shows the comeback notice. The count, the received flag and the reopening time are kept
 * in Settings, while showingFinishNoti marks a reward waiting to be collected. The panels share
 * one delay routine, so HideAllNoti runs before another notice is shown.
 */
#include "ui/offers/VideoNotification.h"

#include "city/particles/UIParticle.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "core/localisation/Wording.h"
#include "core/profile/Settings.h"
#include "core/scheduling/Extensions.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/GameConfig.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hud/MainUI.h"

using engine::Frame;
using engine::Vec2;
using Pellum::Settings;

namespace {

// The start of the next day, in seconds: on day 100 it is 101 days, or 8,726,400.
double NextMidnight() {
  return TimeUtils::TicksToSeconds((TimeUtils::CurrentDays() + 1) * TimeSpan::TicksPerDay);
}

int VideoCount() { return Settings::NotiVideoCount(); }

}  // namespace

void VideoNotification::Register(engine::Registry& types) {
  types.Class<VideoNotification, engine::Component>("VideoNotification")
      .Field("groupCollect", &VideoNotification::groupCollect)
      .Field("groupFinish", &VideoNotification::groupFinish)
      .Field("comeback", &VideoNotification::comeback)
      .Field("descriptionCollect", &VideoNotification::descriptionCollect)
      .Field("descriptionFinish", &VideoNotification::descriptionFinish)
      .Field("diamondCollect", &VideoNotification::diamondCollect)
      .Field("diamondFinish", &VideoNotification::diamondFinish)
      .Field("progress", &VideoNotification::progress)
      .Field("distanceY", &VideoNotification::distanceY)
      .Field("slideDuration", &VideoNotification::slideDuration)
      .Field("aliveTime", &VideoNotification::aliveTime)
      .Field("comeBackAliveTime", &VideoNotification::comeBackAliveTime)
      .Property("WatchVideosText", &VideoNotification::WatchVideosText)
      .Property("NextRewardText", &VideoNotification::NextRewardText)
      .Property("MaxVideo", &VideoNotification::MaxVideo)
      .Property("DiamondReward", &VideoNotification::DiamondReward)
      .Property("Remain", &VideoNotification::Remain)
      .Method("GetDiamond", &VideoNotification::GetDiamond);
}

void VideoNotification::GetDiamond() {
  // Clearing this flag below makes a second tap on the same reward do nothing.
  if (!showingFinishNoti) return;
  MainUI::Instance()->uiParticle->SpawnCollectDiamondEffect(diamondFinish->Owner().Position(),
                                                            DiamondReward(), true);

  showingFinishNoti = false;
  Settings::SetReceivedDiamondOfNoti(true);
  Settings::SetNotiVideoCount(0);
  // ReopenEachDay compares the clock with this stored moment, so the wait does not depend on this
  // object staying alive.
  Settings::SetNextTimeGetRewardNotiVideo(NextMidnight());

  // Has to come before the comeback notice is activated, since it switches that panel off too.
  HideAllNoti();
  // A slide may have left the panel above its place, so it is put back before it is shown.
  comeback->SetAnchoredPosition(originComebackPos);
  comeback->Owner().SetActive(true);
  SlideOutAfter(*comeback, originComebackPos, comeBackAliveTime);
}

std::string VideoNotification::WatchVideosText() const {
  return engine::Format(T::_("AdBoost/Wath {0} Videos"), MaxVideo()) +
         engine::Format(" ({0}/{1})", VideoCount(), MaxVideo());
}

std::string VideoNotification::NextRewardText() const {
  return T::_("AdBoost/Next Reward:") + " " +
         TimeUtils::FormatTimeExcludeSecond(Remain(), T::_("Time/Hours"), T::_("Time/Minute short"));
}

int VideoNotification::MaxVideo() const { return GameConfig::Instance().MaxVideoNoti; }

int VideoNotification::DiamondReward() const { return GameConfig::Instance().DiamondRewardNoti; }

double VideoNotification::Remain() const { return NextMidnight() - TimeUtils::CurrentSeconds(); }

void VideoNotification::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::ReceivedRewardAd, this,
                                          &VideoNotification::OnCompleteVideo);
}

void VideoNotification::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void VideoNotification::OnStart() {
  Init();
  StartRoutine(ReopenEachDay());
}

void VideoNotification::Init() {
  // The resting places must be read before a slide moves the panels; taken later, they could
  // record a spot partway.
  originCollectPos = groupCollect->AnchoredPosition();
  originFinishPos = groupFinish->AnchoredPosition();
  originComebackPos = comeback->AnchoredPosition();
  diamondCollect->SetText(std::to_string(DiamondReward()));
  diamondFinish->SetText(std::to_string(DiamondReward()));

  // A reward earned but not yet collected is offered again at start: 5 videos of 5 and no received
  // flag put the finish panel up at once, without a slide.
  showingFinishNoti = VideoCount() >= MaxVideo() && !Settings::ReceivedDiamondOfNoti();
  groupFinish->Owner().SetActive(showingFinishNoti);
}

engine::Routine VideoNotification::ReopenEachDay() {
  while (true) {
    // Only the flag needs clearing, because GetDiamond has already set the count to 0.
    if (Settings::ReceivedDiamondOfNoti() &&
        TimeUtils::CurrentSeconds() > Settings::NextTimeGetRewardNotiVideo())
      Settings::SetReceivedDiamondOfNoti(false);
    co_await engine::Seconds(1);
  }
}

void VideoNotification::OnCompleteVideo() {
  // Videos watched while a reward waits, or after it was collected for the day, are not counted.
  if (showingFinishNoti || Settings::ReceivedDiamondOfNoti()) return;
  HideAllNoti();
  Settings::SetNotiVideoCount(VideoCount() + 1);

  // With a maximum of 5, a stored 4 becomes 5 and brings the finish panel, which stays until
  // collected. A stored 2 becomes 3 and brings the progress panel, which hides itself.
  showingFinishNoti = VideoCount() >= MaxVideo();
  if (showingFinishNoti) return SlideIn(*groupFinish, originFinishPos, false);
  UpdateUI();
  SlideIn(*groupCollect, originCollectPos, true);
}

void VideoNotification::UpdateUI() {
  Wording::Set(*descriptionCollect, [this] { return WatchVideosText(); });
  // Both sides are cast because integer division would give 0 until the last video; 3 of 5 fills
  // 0.6.
  progress->SetFill(static_cast<float>(VideoCount()) / static_cast<float>(MaxVideo()));
}

// distanceY counts tenths of the design height, so 2 puts the panel a fifth of that height above
// its rest.
Vec2 VideoNotification::Above(Vec2 rest) const {
  return rest + Vec2(0, distanceY * engine::Canvas::DesignSize.y / 10);
}

// Moved to its starting place before it is activated, so it is not seen at rest first. The panel
// is captured by reference and must outlive the slide; callers pass the frames behind the member
// handles.
void VideoNotification::SlideIn(Frame& panel, Vec2 rest, bool autoHide) {
  panel.SetAnchoredPosition(Above(rest));
  panel.Owner().SetActive(true);
  engine::Tween slide = engine::Tween(this).Slide(panel, rest, slideDuration);
  if (autoHide) slide.OnComplete([this, &panel, rest] { SlideOutAfter(panel, rest, aliveTime); });
}

void VideoNotification::SlideOutAfter(Frame& panel, Vec2 rest, float seconds) {
  // There is one slot for the wait, so a new one replaces the last.
  slideRoutine.Stop();
  slideRoutine = Extensions::Delay(*this, seconds, [this, &panel, rest] {
    // The panel is switched off only once the slide has finished, or it would vanish at its
    // resting place.
    engine::Tween(this).Slide(panel, Above(rest), slideDuration).OnComplete([&panel] {
      panel.Owner().SetActive(false);
    });
  });
}

void VideoNotification::HideAllNoti() {
  // A slide that ran on would take the next notice away with it.
  engine::Tween::Kill(this);
  // The wait before a slide out is a routine, not a tween, so it needs its own stop; left running,
  // it would later move a panel that may be in use again.
  slideRoutine.Stop();
  for (const auto& panel : {groupCollect, groupFinish, comeback}) panel->Owner().SetActive(false);
}
