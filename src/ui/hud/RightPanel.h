#pragma once

#include "engine/scene/Component.h"

class VisitBlockButton;

/// The column of badges and buttons on the right.
// Incomplete: it is empty.
class RightPanel : public engine::Component {
public:
  engine::Handle<VisitBlockButton> visitBlockButton;
};
