/*
 * Registers the widget types and adds the systems that run them. Layout is added to the input
 * phase ahead of the delivery of events, so that hit tests meet frames in their current places,
 * and again to the layout phase for what has changed since.
 */
#include "engine/widgets/Widgets.h"

#include "engine/reflection/Registry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/KeptClear.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetInput.h"

namespace engine {
namespace {

void DeliverInput() {
  WidgetInput& widgets = WidgetInput::Instance();
  for (const platform::InputEvent& event : Input::Events()) {
    // As on a phone, the back key first puts the keyboard away.
    const bool typing = dynamic_cast<InputField*>(widgets.Focus()) != nullptr;
    // Processing the key may take the focus away from the field, which is why typing was noted
    // beforehand.
    widgets.Process(event);
    if (typing && event.key == platform::Key::Back) Input::ConsumeKey(event.key);
  }
}

void LayOut() {
  // The canvases take up the screen's size first, since that can leave more frames waiting for
  // layout.
  Canvas::FollowScreen();
  Frame::LayOutPending();
}

}  // namespace

void RegisterWidgetTypes(Registry& types) {
  // Types stand after those they build on: Frame before Widget, Text and WorldCanvas before
  // WorldText, Control before Toggle and Slider. Put a new type below its base and the components
  // it requires.
  Anchor::Register(types);
  Insets::Register(types);
  Sprite::Register(types);

  Frame::Register(types);
  Widget::Register(types);
  Canvas::Register(types);
  WorldCanvas::Register(types);
  Group::Register(types);
  Clip::Register(types);
  KeptClear::Register(types);

  Graphic::Register(types);
  Image::Register(types);
  Text::Register(types);
  WorldText::Register(types);

  Layout::Register(types);
  LineLayout::Register(types);
  Row::Register(types);
  Column::Register(types);
  Grid::Register(types);

  Control::Register(types);
  Button::Register(types);
  Toggle::Register(types);
  Slider::Register(types);
  Dropdown::Register(types);
  InputField::Register(types);
  ScrollView::Register(types);

  World& world = World::Instance();
  world.AddSystem(World::Phase::Input, LayOut);
  world.AddSystem(World::Phase::Input, DeliverInput);
  world.AddSystem(World::Phase::Layout, LayOut);
  // Unscaled time keeps this moving while game time is slowed or stopped.
  world.AddSystem(World::Phase::Layout, [] { WorldCanvas::GiveWay(Time::UnscaledDelta()); });
}

}  // namespace engine
