#pragma once

#include <string>
#include <vector>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {
class Frame;
}

namespace Pellum {

/// Names an entry of a list. It sits on a direct child of the list's content.
class ScrollRectAnchor : public engine::Component {
public:
  engine::Frame& RT() const;

  std::string name;
  engine::Callbacks<> onLocated;
};

/// Scrolls the list beside it to a named entry.
class ScrollRectLocator : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// After two frames, by when the list has been laid out.
  void Locate(const std::string& name);
  void LocateAnchor(ScrollRectAnchor& anchor);
  /// Brings the entry to the top, or as near as the end of the list allows.
  void LocateImmediately(engine::Frame& entry);

private:
  void OnCreate() override;

  std::vector<engine::Handle<ScrollRectAnchor>> anchors;
};

}  // namespace Pellum
