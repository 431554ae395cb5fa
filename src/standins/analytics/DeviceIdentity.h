#pragma once

#include <string>
#include <string_view>

#include "standins/plugin/Plugin.h"

/// What a phone would tell an SDK about itself. The ids are random: none is taken from the real machine.
namespace standins::device {

/// A new UUID, drawn apart from the game's own chance so that reporting never changes how a run plays.
std::string NewUuid();
/// A UUID that is made on first use and kept in the preferences under `key`.
std::string LastingId(std::string_view key);

std::string AdvertisingId();
std::string UniqueId();
std::string Model();
/// The system's language by its English name, such as "French"; "Unknown" for one that has no name here.
std::string LanguageName();

inline constexpr const char* PlatformName = "Android";
inline constexpr const char* ApplicationId = Plugin::PackageName;
/// No store installed the game.
inline constexpr const char* InstallerName = "";

}  // namespace standins::device
