#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/Frame.h"

namespace engine {

/// A component that lives in a frame. One is added beside it when the data gives none.
class Widget : public Component {
public:
  static void Register(Registry& types);

  Frame& GetFrame() const;

  /// What a frame that fits its content would measure for this widget's sake.
  virtual std::optional<float> ContentWidth() const { return {}; }
  virtual std::optional<float> ContentHeight(float /*width*/) const { return {}; }

protected:
  void OnEnable() override { GetFrame().InvalidateContent(); }
  void OnDisable() override { GetFrame().InvalidateContent(); }

private:
  mutable Handle<Frame> frame;
};

}  // namespace engine
