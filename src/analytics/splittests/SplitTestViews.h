#pragma once

#include <string>
#include <vector>

#include "core/binding/IDataProvider.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Splittest;

namespace engine {
class Text;
}

/// One variant of a test. Pressing it makes it the player's, and tells analytics nothing.
class SplitTestActiveVariantView : public engine::Component {
public:
  static void Register(engine::Registry& types);

  static inline engine::Event<Splittest&> OnNeedReLoad;
  static void InvokeReloadAll(Splittest& changed) { OnNeedReLoad.Raise(changed); }

  void Setup(Splittest& ofTest, std::string name);
  void OnClick();

private:
  void OnEnable() override { OnNeedReLoad.Subscribe(this, &SplitTestActiveVariantView::OnReLoad); }
  void OnDisable() override { OnNeedReLoad.Unsubscribe(this); }
  void OnReLoad(Splittest& changed);

  engine::Handle<engine::Text> text;
  engine::Color activeColor;
  engine::Color inActiveColor;
  Splittest* test = nullptr;
  std::string variant;
};

/// A test's name, and a cell for each of its variants.
class ASplitTestView : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Setup(Splittest& test);

private:
  engine::Handle<SplitTestActiveVariantView> variantView;
  engine::Handle<engine::Text> nameText;
  std::vector<engine::Handle<SplitTestActiveVariantView>> cells;
};

/// A row for each test that this install takes part in.
class SplitTestListView : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;

  engine::Handle<ASplitTestView> aSplitTestView;
  std::vector<engine::Handle<ASplitTestView>> rows;
};

/// Offers the `SplittestController` to bindings.
class SplittestControllerDataProvider : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  const engine::Type* GetDataType() const override;
  engine::Value GetData() override;
};
