#pragma once

#include <string>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace VexelExtra {

/// Passes the calls that an animation makes on to whatever the scene has wired.
class AnimationClipEventTeller : public engine::Component {
public:
  engine::Callbacks<> onEvent;
  engine::Callbacks<float> onFloatEvent;
  engine::Callbacks<int> onIntEvent;
  engine::Callbacks<const std::string&> onStringEvent;
  engine::Callbacks<engine::Object*> onObjectEvent;
};

}  // namespace VexelExtra
