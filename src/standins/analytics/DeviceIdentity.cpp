/*
 * Makes up the identity that a device would report. Its lasting ids are random UUIDs which
 * LastingId draws once per key and keeps in the preferences, so later runs report the same ones.
 * The language is the part that comes from the real system.
 */
#include "standins/analytics/DeviceIdentity.h"

#include <map>

#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace standins::device {

std::string NewUuid() {
  // Seeded once, on the first call; later calls continue the same sequence.
  static platform::Random source(platform::Random::FreshSeed());
  return source.Uuid();
}

std::string LastingId(std::string_view key) {
  platform::Preferences& preferences = *platform::Current().preferences;
  // An empty stored text counts as missing and is replaced.
  if (preferences.GetString(key).empty()) {
    preferences.SetString(key, NewUuid());
    // Saved at once, so the id does not depend on a later save.
    preferences.Save();
  }
  return preferences.GetString(key);
}

std::string AdvertisingId() { return LastingId("Device_AdvertisingId"); }

std::string UniqueId() { return LastingId("Device_UniqueId"); }

std::string Model() { return "Linux PC"; }

std::string LanguageName() {
  static const std::map<std::string, std::string> names = {
      {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
      {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},
      {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},
      {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  const std::string tag = platform::Current().desktop->Language();
  // Only the part before the hyphen counts: "pt-BR" is looked up as "pt". Without a hyphen `find`
  // gives npos, and `substr` keeps the whole tag.
  const auto name = names.find(tag.substr(0, tag.find('-')));
  return name == names.end() ? "Unknown" : name->second;
}

}  // namespace standins::device
