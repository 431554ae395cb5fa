/*
 * Gathers the facts of a support report. The constructor fixes the case id, version, install time
 * and city statistics, while the static methods read their values anew at each call. The cities'
 * saves are held as paths only, and SmtpHelper reads the files when it sends.
 */
#include "analytics/support/EmailContent.h"

#include "analytics/hub/Analytics.h"
#include "core/device/Device.h"
#include "core/device/Utils.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "monetisation/ads/Mediation.h"
#include "monetisation/store/Inventory.h"
#include "monetisation/store/Store.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "standins/analytics/DeviceIdentity.h"

// In a UUID of the usual 36 characters, substr(24) leaves the 12 after the last hyphen, a short id
// to quote. The version reads like `1.4.0-52`, with `-CN` added for the China setting. `::Device`
// needs its colons because the member function Device() hides the class of that name in here.
EmailContent::EmailContent(std::string address, std::string text)
    : caseId(standins::device::NewUuid().substr(24)),
      email(std::move(address)),
      message(std::move(text)),
      version(engine::Format("{0}-{1}{2}", Utils::GetAppVersionName(), Utils::GetAppVersionCode(),
                             Pellum::Settings::China() ? "-CN" : "")),
      os(::Device::IsAndroid() ? "Android" : "iOS"),
      install_time(TimeUtils::Epoch + TimeSpan{Analytics::InstallTimeTicks()}),  // Counted in local time.
      city_1_data(Cities::Instance().City1().DataStorage().Path()),
      city_2_data(Cities::Instance().City2().DataStorage().Path()),
      statistics_city_1(Cities::Instance().City1().Statistics()),
      statistics_city_2(Cities::Instance().City2().Statistics()) {}

int EmailContent::Videos() { return Mediation::WatchVideoCount(); }

std::string EmailContent::Device() { return standins::device::Model(); }

std::string EmailContent::OsVersion() { return platform::Current().desktop->OperatingSystem(); }

// Filters the whole catalogue by what the store reports as bought; without purchases the list is
// empty.
std::vector<std::string> EmailContent::Iaps() {
  std::vector<std::string> ids;
  for (const auto& product : Inventory::Instance().Products()) {
    if (Store::HasBought(product.ID())) ids.push_back(product.ID());
  }
  return ids;
}
