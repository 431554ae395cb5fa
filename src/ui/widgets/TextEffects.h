#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Text.h"

/// Gives a text one of two colours.
class TextChangeColor : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void ChangeColor(bool trigger) { text->SetColor(trigger ? color2 : color1); }

private:
  engine::Handle<engine::Text> text;
  engine::Color color1;
  engine::Color color2;
};

/// Lets one animated number swell a text and bring up its outline.
class CompoundAnim : public engine::Component {
public:
  static void Register(engine::Registry& types);

  float Factor() const { return factor; }
  void SetFactor(float value);

private:
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Text> outline;  ///< The text whose outline fades; `text` when none.
  float scale = 1.03f;
  float alpha = 0.7f;
  float factor = 0;
};
