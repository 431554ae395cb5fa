#include "core/localisation/SystemLanguage.h"

#include <string>

#include "platform/Desktop.h"
#include "platform/Platform.h"

SystemLanguage DeviceLanguage() {
  const std::string tag = platform::Current().desktop->Language();
  if (tag.starts_with("en")) return SystemLanguage::English;
  for (const char* traditional : {"zh-TW", "zh-HK", "zh-MO", "zh-Hant"}) {
    if (tag.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
  }
  return tag.starts_with("zh") ? SystemLanguage::ChineseSimplified : SystemLanguage::Unknown;
}
