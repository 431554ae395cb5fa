#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

/// The mock of a phone's alert.
class EditorDialog : public engine::Component {
public:
  using Words = const std::string&;

  static void Register(engine::Registry& types);

  /// The cancel and more buttons show only with a text.
  void Show(Words titleText, Words messageText, Words okText, Words cancelText, Words moreText,
            std::function<void(int)> onAnswer);
  /// `button` is 0, 1 or 2. The game hears of it as it would from the plugin.
  void OnClicked(Words button);

private:
  void OnCreate() override { SetVisible(false); }
  void SetVisible(bool visible) const;

  engine::Handle<engine::SceneObject> dialog;
  engine::Handle<engine::Image> backdrop;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  // Each of these is its button's child.
  engine::Handle<engine::Text> ok;
  engine::Handle<engine::Text> cancel;
  engine::Handle<engine::Text> more;
  std::function<void(int)> callback;
};

/// The mock of a phone's share sheet.
class EditorShare : public engine::Component, public DataProvider {
public:
  struct ShareContent {
    std::string message;
    std::shared_ptr<engine::Texture> image;
  };

  static void Register(engine::Registry& types);

  void Share(const std::string& message, const std::string& imagePath);
  void Close() { Owner().SetActive(false); }

private:
  engine::Handle<engine::Image> picture;
  ShareContent content;
};
