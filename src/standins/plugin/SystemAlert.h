#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace standins {

/// A system alert, drawn over everything by the template "system_alert". Nothing behind it can be tapped.
class SystemAlert : public engine::Component {
public:
  struct Content {
    std::string title;
    std::string message;
    std::array<std::string, 3> buttons;  ///< OK, cancel and more. An empty one is left out.
  };

  static void Register(engine::Registry& types);

  /// Replaces the alert that is showing, which then never answers.
  static void Show(const Content& content, std::function<void(int button)> answer);

private:
  void Press(int button);

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  std::vector<engine::Handle<engine::SceneObject>> buttons;
  std::function<void(int)> answer;
};

}  // namespace standins
