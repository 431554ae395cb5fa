/*
 * Fills an object's fields from text, first from the preferences and then from a web server. Sync
 * applies the kept text and sends the request; a successful answer goes to Fetched, which stores
 * it, fills the target again and calls the callback. Both passes use Fill, so kept and fresh text
 * are read by the same rules.
 */
#include "core/wex/RemoteFileSync.h"

#include <exception>
#include <utility>

#include "core/wex/CLog.h"
#include "core/wiring/Shorthand.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace wex {
namespace {

// Removing "\r" lets lines that end in "\r\n" work after a split at "\n". Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void RemoteFileSync::Register(engine::Registry& types) {
  types.Class<RemoteFileSync, engine::Component>("wex.RemoteFileSync")
      .Field("url", &RemoteFileSync::url)
      .Field("prefsKey", &RemoteFileSync::prefsKey)
      .Field("target", &RemoteFileSync::target)
      .Method("Sync", [](RemoteFileSync& self) { self.Sync(); });
}

void RemoteFileSync::Sync(OnDataFetched<engine::Object> onFetched) {
  if (target) Fill(*target, platform::Current().preferences->GetString(prefsKey));
  if (url.empty()) return;
  // The answer may come after this component is destroyed, so the callback holds a handle and
  // tests it before use.
  platform::Current().http->Send({.url = url}, [self = engine::Handle<RemoteFileSync>(this),
                                                onFetched](const platform::HttpResponse& response) {
    if (!self) return;
    if (response.Succeeded()) {
      self->Fetched(response.body, onFetched);
    } else {
      // Status 0 is reported with the error text, any other failure with its number.
      CLog::Err(*self,
                engine::Format("Could not fetch {0}: {1}", self->url,
                               response.status == 0 ? response.error : std::to_string(response.status)));
    }
  });
}

void RemoteFileSync::Fetched(const std::string& text, const OnDataFetched<engine::Object>& onFetched) {
  // Stored before the target is tested, so an answer is kept for the next Sync even when there is
  // nothing to fill.
  platform::Current().preferences->SetString(prefsKey, text);
  if (!target) return;
  Fill(*target, text);
  if (onFetched) onFetched(*target);
}

void RemoteFileSync::Fill(engine::Object& target, std::string_view text) {
  const engine::Type& type = target.GetType();
  for (const std::string& line : shorthand::Split(text, '\n')) {
    // Only the first "=" divides the line: "motto=a=b" sets `motto` to "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view name = Trimmed(std::string_view(line).substr(0, equals));
    const engine::Member* field = type.FindMember(name, engine::Member::Kind::Field);
    if (!field) continue;
    // Caught line by line, so one unreadable value is logged and the remaining fields are still
    // set.
    try {
      field->Set(engine::Value::Refer(target),
                 std::string(Trimmed(std::string_view(line).substr(equals + 1))));
    } catch (const std::exception& error) {
      CLog::Err(target, engine::Format("Could not read {0}: {1}", name, error.what()));
    }
  }
}

}  // namespace wex
