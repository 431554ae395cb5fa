/*
 * Reports how a split test goes. Enrolment and status changes pass through Report, which shapes
 * the same facts for three back-ends, while completion only writes a log line.
 */
#include "analytics/backends/BackEnds.h"
#include "analytics/hub/Analytics.h"
#include "analytics/splittests/Splittest.h"
#include "monetisation/store/Store.h"

namespace {

using enum Analytics::ClientFlags;

/// Each back-end has its own way of saying that `event` took `value`.
void Report(const Splittest& test, const std::string& event, const std::string& key, const std::string& value,
            const std::string& conversion, const EventParameters& extras) {
  // For a test "Foo" enrolled in "B", Facebook gets the event "Foo" with "group" set to "B", and
  // GAAnalytics gets the single name "Foo:B".
  Analytics::LogEvent(Facebook, event, key, value);
  Analytics::GetClient<Pellum::GAAnalytics>()->LogEvent(event + ':' + value, {}, {});
  const EventParameters common{{"TestName", test.Name()},
                               {"Group", test.ActiveVariant()},
                               {"Conversion", conversion},
                               {"Payer", Store::HasBoughtSomething() ? "1" : "0"}};
  // The event name is the same for all tests, so TestName and Group are what tells them apart
  // here.
  Analytics::LogEvent(Appsflyer, "SplitTest", std::nullopt, common.With(extras));
}

}  // namespace

void Analytics::OnSplittestEnrolled(const Splittest& test) {
  Log("Analytics.OnSplittestEnrolled", "{0} => {1}", test.Name(), test.ActiveVariant());
  Report(test, test.Name(), "group", test.ActiveVariant(), "nan", {{"Conversion_Metrics", "nan"}});
}

void Analytics::OnSplittestStatusChanged(const Splittest& test, Text status, const EventParameters& extras) {
  Log("Analytics.OnSplittestStatusChanged", "{0} => {1}", test.Name(), status);
  // The suffix keeps these reports apart from the enrolment, which uses the bare test name.
  Report(test, test.Name() + "Status", "status", status, status, extras);
}

void Analytics::OnSplittestCompleted(const Splittest& test) {
  Log("Analytics.OnSplittestCompleted", "{0}", test.Name());
}
