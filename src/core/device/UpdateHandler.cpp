/*
 * Sends update requests to the plugin and hands its answers to the waiting callbacks. Initialize
 * creates the component, and OnCreate subscribes it to the plugin's messages. CheckUpdate and
 * Update each have their own callback slot, which the matching message empties.
 */
#include "core/device/UpdateHandler.h"

#include <utility>

#include "core/device/PluginClass.h"

namespace {

constexpr PluginClass UpdateHelper{"com.fennick.pellum.utils.UpdateHelper"};

void Answer(UpdateHandler::Callback& waiting, const std::string& answer) {
  using enum UpdateHandler::Availability;
  // The slot is emptied before the call, so the callback may start the next request. An answer
  // that nobody waits for is dropped.
  if (const auto callback = std::exchange(waiting, nullptr)) {
    // Text that contains "immediate" gives Immediate, any other text gives Available, and no text
    // gives None.
    callback(answer.empty() ? None : answer.find("immediate") != answer.npos ? Immediate : Available);
  }
}

}  // namespace

UpdateHandler& UpdateHandler::Initialize() {
  auto& responder = engine::SceneObject::Create("UpdateStatusResponder");
  responder.KeepAcrossScenes();
  return responder.Add<UpdateHandler>();
}

void UpdateHandler::OnCreate() {
  standins::Plugin::Instance().OnUpdateMessage.Subscribe(
      this, [this](const std::string& method, const std::string& answer) {
        // Every method name other than the check's counts as the answer to an update.
        method == "OnCheckUpdateResponse" ? OnCheckUpdateResponse(answer) : OnUpdateResponse(answer);
      });
}

void UpdateHandler::CheckUpdate(Callback callback) {
  // Stored before the plugin is called, so that even an instant answer finds it. A second check
  // replaces a callback that still waits.
  onChecked = std::move(callback);
  UpdateHelper.Call("checkUpdate");
}

void UpdateHandler::Update(int priority, Callback callback) {
  onUpdated = std::move(callback);
  UpdateHelper.Call("update", priority);
}

void UpdateHandler::OnCheckUpdateResponse(const std::string& answer) { Answer(onChecked, answer); }
void UpdateHandler::OnUpdateResponse(const std::string& answer) { Answer(onUpdated, answer); }
