/*
 * Decides when a game's banner is due, fades it in and out, and records that it was shown. Start
 * and each return from pause lead to TryPromote(), which picks a game and hands it to Show(). The
 * day count, the switch and the daily flag live in the preferences, so they outlast the session.
 * The showing flag is true only between the end of the fade-in and the call to Close().
 */
#include "monetisation/promotion/CPController.h"

#include "analytics/hub/Analytics.h"
#include "core/device/UtilsAndroid.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/time/TimeUtils.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Group.h"
#include "monetisation/promotion/CPPopup.h"

using Pellum::Settings;

namespace {

constexpr const char* EnabledKey = "cp-enabled";
constexpr const char* FirstDayKey = "cp-first-day";
constexpr float FadeTime = 0.3f;
constexpr float IconInset = 40;

// The day is part of the key, for example "cp-day-4", so the flag needs no reset: a new day reads
// a new key.
std::string TodayKey() { return engine::Format("cp-day-{0}", CPController::Days()); }

}  // namespace

void CPController::Register(engine::Registry& types) {
  types.Class<CPController, engine::Component>("CPController")
      .Requires<engine::Canvas>()
      .Requires<engine::Group>()
      .Field("icon", &CPController::icon)
      .Property("Showing", &CPController::Showing)
      .Method("ShowAny", &CPController::ShowAny)
      .Method("Close", &CPController::Close)
      .Method("Install", &CPController::Install)
      .Method("OpenDeveloperPage", &CPController::OpenDeveloperPage)
      .Method("AlignIcon", &CPController::AlignIcon);
}

// Counts as enabled until a value has been stored.
bool CPController::Enabled() { return Settings::PrefsGetBool(EnabledKey, true); }

void CPController::SetEnabled(bool value) { Settings::PrefsSetBool(EnabledKey, value); }

// Zero or less means unset, and today is then stored. If that was day 20000, Days() gives 1 on
// that day and 4 on day 20003.
std::int64_t CPController::FirstDay() {
  if (Settings::PrefsGetLong(FirstDayKey, 0) <= 0) Settings::PrefsSetLong(FirstDayKey, Today());
  return Settings::PrefsGetLong(FirstDayKey, 0);
}

std::int64_t CPController::Today() { return TimeUtils::CurrentDays(); }

bool CPController::TodayPromoted() { return Settings::PrefsGetBool(TodayKey(), false); }

void CPController::SetTodayPromoted(bool value) { Settings::PrefsSetBool(TodayKey(), value); }

const CPSettings::Game* CPController::TodayPromotion() {
  // Days 2, 4, 6 and so on qualify, so the first day has no banner. A day number below 1, as after
  // the clock is set back, gives none either.
  if (Days() <= 0 || Days() % 2 != 0 || TodayPromoted()) return nullptr;
  return CPSettings::Instance().AnyPromotion();
}

void CPController::TryPromote() {
  if (!Enabled()) return Logger::Log<CPController>("Promotion not enabled");
  const CPSettings::Game* game = TodayPromotion();
  if (!game) return Logger::Log<CPController>("Promote: No promotion");

  // Counted before Show() marks this game as promoted, which would make the number one too high.
  // The first banner thus has index 0 and lights the badge.
  const int promoted = static_cast<int>(CPSettings::Instance().PromotedGames().size());
  if (promoted == 0) ShouldNotify.SetValue(true);
  Show(*game, promoted);
}

void CPController::Show(const CPSettings::Game& game, int index) {
  Logger::Log<CPController>("Promoting {0}", game.name);
  auto& group = *Owner().Get<engine::Group>();
  // Ends a fade-out that Close() may have left running, whose completion would hide the new
  // banner.
  engine::Tween::Kill(this);
  group.SetAlpha(0);
  SetVisible(true);
  engine::Tween(this).Fade(group, 1, FadeTime).OnComplete([this] { showing = true; });

  View().Show(game);
  // Both marks are set for ShowAny() as well, so a banner opened that way uses up the day's
  // promotion.
  game.SetPromoted(true);
  SetTodayPromoted(true);
  Analytics::OnPromotionShown(game.name, Days(), index);
}

// Skips the switch and the day rule, and may pick a game that was already promoted.
void CPController::ShowAny() {
  if (const auto* game = CPSettings::Instance().AnyGame()) Show(*game, 0);
}

void CPController::Close() {
  engine::Tween::Kill(this);
  // Cleared before the fade-out, so a second tap on Install() meanwhile does nothing.
  showing = false;
  engine::Tween(this).Fade(*Owner().Get<engine::Group>(), 0, FadeTime).OnComplete([this] {
    SetVisible(false);
  });
}

void CPController::Install() {
  // Ignores taps until the fade-in is complete.
  if (!showing) return;
  View().OpenPopupLink();
  Close();
}

void CPController::OpenDeveloperPage() const {
  UtilsAndroid::OpenDeveloperStore(CPSettings::Instance().developerId);
}

// For -1 the anchor is at x = 0 and the offset -40; for 1 they are 1 and 40. The height is kept.
void CPController::AlignIcon(int side) {
  const engine::Vec2 edge(side == -1 ? 0 : 1, 0.5f);
  icon->SetAnchor({edge, edge});
  icon->SetAnchoredPosition({static_cast<float>(side) * IconInset, icon->AnchoredPosition().y});
}

void CPController::OnStart() {
  // Must precede TryPromote(), which may make the canvas visible again.
  SetVisible(false);
  Logger::Log<CPController>("Start: {0}", Days());
  TryPromote();
}

void CPController::OnApplicationPause(bool paused) {
  // The day may have changed while the game was in the background.
  if (!paused) TryPromote();
}

CPGameView& CPController::View() const { return *Owner().GetInChildren<CPGameView>(engine::Search::All); }

void CPController::SetVisible(bool visible) const { Owner().Get<engine::Canvas>()->SetEnabled(visible); }
