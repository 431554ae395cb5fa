#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/layout/IResolutionChangedHandler.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Insets.h"

/// Moves a frame out of the way of a notch or a banner, on the devices that have one.
class Padinator : public engine::Component, public IResolutionChangedHandler {
public:
  /// Tags a condition with the words that go before its name in the log.
  struct ConditionAttribute {
    std::string positive = "Is";
    std::string negative = "Not";
  };

  struct ConditionPropertyInfo : ConditionAttribute {
    std::string name;
  };

  /// The conditions are the registered properties of this class.
  struct Conditions {
    static std::vector<std::string> Names();
    static std::vector<ConditionPropertyInfo> Infos();
    static const engine::Member* Property(std::string_view name);
  };

  struct ConditionInfo {
    std::string propertyName;
    bool negate = false;

    /// One that names no condition holds.
    bool Holds() const;
    std::string ToString() const;
  };

  struct Pad {
    float top = 0;
    float bottom = 0;
    std::vector<ConditionInfo> conditions;

    bool Accept() const;
    std::string ToString() const;
  };

  static void Register(engine::Registry& types);

  /// Always starts from where the frame first was.
  void Apply();
  void Restore() { Place(0, 0); }
  void ApplyNewResolution() override { Apply(); }
  /// Each is captured the first time that it is needed.
  engine::Vec2 OriginalPosition();
  engine::Vec2 OriginalOffsetMin() { return {OriginalMargin().left, OriginalMargin().bottom}; }
  engine::Vec2 OriginalOffsetMax() { return {-OriginalMargin().right, -OriginalMargin().top}; }
  /// Logs the name of every data provider in the scene.
  static void Haha();

private:
  void OnEnable() override { Apply(); }
  void Place(float top, float bottom);
  const engine::Insets& OriginalMargin();

  std::vector<Pad> pads{{.bottom = 85, .conditions = {{"iPhoneX"}}}};
  std::optional<engine::Vec2> originalPosition;
  std::optional<engine::Insets> originalMargin;
};

/// Decoration around a notch, which no Android phone shows.
class iPhoneX : public engine::Component {
public:
  engine::Handle<engine::Image> top;
  engine::Handle<engine::Image> bottom;

private:
  void OnEnable() override { Owner().SetActive(false); }
};
