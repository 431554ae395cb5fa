#pragma once

/// The numbers are kept in the preferences.
enum class SystemLanguage { English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

/// The language that the player's system is set to.
SystemLanguage DeviceLanguage();
