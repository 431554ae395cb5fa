#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

namespace standins {

/// An alert of the system, drawn over the whole game. Nothing behind it can be tapped, and the back key gives
/// the cancel button's answer, or the OK button's when there is none.
class SystemAlert : public engine::Component {
public:
  enum Choice { Ok, Cancel, More };

  struct Content {
    std::string title;
    std::string message;
    std::array<std::string, 3> buttons;  ///< By `Choice`. An empty one is left out.
  };

  static void Register(engine::Registry& types);

  /// Replaces the alert that is showing, which then never answers.
  static void Show(const Content& content, std::function<void(int choice)> answer);

private:
  void OnUpdate() override;
  void Press(int choice);
  void Close();

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  std::vector<engine::Handle<engine::SceneObject>> buttons;
  std::function<void(int)> answer;
};

}  // namespace standins
