/*
 * Serves plugin calls that arrive as a class name, a method name and boxed arguments. The
 * constructor fills a table through Add, which uses Bind to wrap each typed body in one common
 * signature; Call looks up the name with the argument count and runs the entry. Results that are
 * not return values go out through the OnMessage and OnUpdateMessage events. Features a desktop
 * lacks are still registered, since an unknown method makes Call throw.
 */
#include "standins/plugin/Plugin.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/scene/World.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Version.h"
#include "standins/plugin/SystemAlert.h"

namespace standins {
namespace {

using Text = const std::string&;

constexpr std::string_view Package = "com.fennick.pellum.";

/// Unboxes the arguments for `body`, and boxes its result.
template <class Result, class... Parameters>
std::pair<std::size_t, Plugin::Method> Bind(std::function<Result(Parameters...)> body) {
  // The index sequence pairs each parameter with the argument at its position.
  const auto call = [body]<std::size_t... I>([[maybe_unused]] const Plugin::Arguments& arguments,
                                             std::index_sequence<I...>) {
    // `decay_t` turns a Text parameter into the std::string that is stored. `std::get` does not
    // convert: a body that takes std::int64_t needs exactly that type, not an int. The count is
    // not checked here, because Call has already matched it.
    return body(std::get<std::decay_t<Parameters>>(arguments[I])...);
  };
  return {sizeof...(Parameters), [call](const Plugin::Arguments& arguments) -> Plugin::Value {
            // A void call gives nothing to box, so it answers with a default Value.
            if constexpr (std::is_void_v<Result>) {
              call(arguments, std::index_sequence_for<Parameters...>());
              return {};
            } else {
              return call(arguments, std::index_sequence_for<Parameters...>());
            }
          }};
}

void DoesNothing(std::string_view feature) {
  platform::log::Info(engine::Format("[Plugin] {0} does nothing on a desktop", feature));
}

/// 1.2.3 gives 10203.
int VersionCode() {
  int code = 0;
  for (std::string_view rest = platform::Version(); !rest.empty();) {
    const auto number = rest.substr(0, rest.find('.'));
    // For 1.2.3 the code grows from 1 to 102 to 10203. Parts after the first must stay below 100
    // to keep versions in order: 1.100 would give 200, the same as 2.0.
    code = code * 100 + engine::Parse<int>(number);
    // The last part has no dot after it, so the step is capped at what is left; `remove_prefix`
    // must not go past the end.
    rest.remove_prefix(std::min(number.size() + 1, rest.size()));
  }
  return code;
}

std::string TemporaryDirectory() {
  const auto folder = platform::Current().dataFolder / "cache";
  // Created on each request, so the caller gets a folder it can write to without making it first.
  platform::Current().files->CreateFolders(folder);
  return folder.string();
}

/// Opens the address that the setting holds, with `id` appended.
void OpenPage(std::string_view setting, Text id) {
  const std::string address = platform::Current().settings->Address(setting);
  if (address.empty())
    return platform::log::Info(engine::Format("[Plugin] {0} names no page to open", setting));
  // Nothing is put between the two, so the setting must end exactly where the id begins.
  platform::Current().desktop->OpenLink(address + id);
}

}  // namespace

Plugin& Plugin::Instance() {
  static Plugin instance;
  return instance;
}

template <class Body>
void Plugin::Add(std::string_view className, std::string_view method, Body body) {
  // The std::function takes its signature from the body, so the argument count follows from the
  // lambda's parameters. A generic lambda would not work here.
  auto [argumentCount, bound] = Bind(std::function(body));
  // The count is part of the key, which lets both forms of "vibrate" stand side by side. Adding
  // the same name and count again replaces the earlier body.
  methods[{engine::Format("{0}{1}.{2}", Package, className, method), argumentCount}] = std::move(bound);
}

// `className` must include the package, which Add puts in front of its names but this lookup does
// not. A wrong number of arguments ends in the same exception as an unknown name.
Plugin::Value Plugin::Call(std::string_view className, std::string_view method, const Arguments& arguments) {
  const std::string name = engine::Format("{0}.{1}", className, method);
  const auto found = methods.find({name, arguments.size()});
  if (found == methods.end()) throw std::invalid_argument("The plugin has no such method: " + name);
  return found->second(arguments);
}

Plugin::Plugin() {
  Add("utils.FileUtils", "getDocumentDirectory", [] { return platform::Current().dataFolder.string(); });
  Add("utils.FileUtils", "getTemporaryDirectory", TemporaryDirectory);

  // The icons are unused but must stay in the list: without them the entry would be filed under
  // four arguments, and a call with six would not find it.
  Add("notification.Notification", "schedule",
      [this](int code, int seconds, Text title, Text message, Text /*icon*/, Text /*largeIcon*/) {
        reminders.Schedule(code, seconds, title, message);
      });
  Add("notification.Notification", "cancel", [this](int code) { reminders.Cancel(code); });

  AddUtils();
  AddStore();
  AddUnavailable();
}

void Plugin::AddUtils() {
  constexpr std::string_view Utils = "utils.Utils";
  Add(Utils, "getAppVersionCode", VersionCode);
  Add(Utils, "getAppVersionName", [] { return std::string(platform::Version()); });
  Add(Utils, "getPackageName", [] { return std::string(PackageName); });
  Add(Utils, "finishActivity", [] { engine::World::Instance().RequestQuit(); });
  Add(Utils, "showAlertDialog", [this](Text title, Text message, Text ok, Text cancel, Text more) {
    // The dialog's result is not returned but raised as text: button 1 gives "dialog:1".
    SystemAlert::Show({title, message, {ok, cancel, more}},
                      [this](int button) { OnMessage.Raise(engine::Format("dialog:{0}", button)); });
  });
  Add(Utils, "showToast", [](Text message) { platform::log::Info("[Plugin] Toast: " + message); });
  Add(Utils, "isTablet", [] { return false; });
  Add(Utils, "screenType", [] { return std::string("phone"); });
  Add(Utils, "getParameterDeeplink", [] { return std::string(); });
  Add(Utils, "getAdvertisingId", [] { return std::string(); });
  Add(Utils, "isAppInstalled", [](Text identifier) { return identifier == PackageName; });
}

void Plugin::AddStore() {
  const auto openApp = [](Text appId) { OpenPage("store.appPage", appId); };
  Add("utils.StoreUtils", "openStore", openApp);
  Add("utils.StoreUtils", "openAppOrInGameStore", openApp);
  Add("utils.StoreUtils", "openDeveloperStore",
      [](Text developerId) { OpenPage("store.developerPage", developerId); });
}

void Plugin::AddUnavailable() {
  Add("utils.Vibrator", "vibrate", [](std::int64_t) { DoesNothing("Vibration"); });
  Add("utils.Vibrator", "vibrate", [](std::int64_t, int) { DoesNothing("Vibration"); });
  Add("utils.Utils", "showReviewFlow", [] { DoesNothing("The review flow"); });
  for (const char* method : {"openApp", "openFacebook", "openTwitter"}) {
    Add("utils.Utils", method, [](Text) { DoesNothing("Opening another app"); });
  }
  Add("twitter.Twitter", "chooser", [](Text, Text) { DoesNothing("Sharing"); });
  // The response is raised inside the call itself, so a listener has to be attached before asking.
  Add("utils.UpdateHelper", "checkUpdate", [this] { OnUpdateMessage.Raise("OnCheckUpdateResponse", ""); });
  Add("utils.UpdateHelper", "update", [this](int) {
    DoesNothing("Updating");
    OnUpdateMessage.Raise("OnUpdateResponse", "");
  });
}

}  // namespace standins
