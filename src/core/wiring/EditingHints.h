#pragma once

// Tags for registered fields that tell an editing tool how to show them. The game does not read them.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Component.h"

struct BinderValueAttribute {};
struct BindingFlagsAttribute {};
struct ProviderMemberSelectorAttribute {};
struct LocaleCategoryAttribute {};
struct SortingLayerAttribute {};

struct MemberSelectorAttribute {
  const engine::Type* returnType = nullptr;
  const engine::Type* parameterType = nullptr;
  float labelWidth = -1;
};

struct LocaleKeyAttribute {
  bool editable = false;
  float labelWidth = -1;
  engine::Color color{1, 1, 1, 1};
};

struct SecuredTypeAttribute {
  bool showLabel = false;
  bool showExtraControl = false;
};

struct IntDropdownAttribute {
  int min = 0;
  int max = 0;
};

struct FolderSelectorAttribute {
  bool relative = true;
  float labelWith = -1;
  bool fileSelect = false;
  bool showLabel = true;
  bool coloring = true;
};

struct BitMaskAttribute {
  const engine::Type* enumType = nullptr;
  std::string label;
  bool showFlags = false;
  std::vector<int> masks;
};

struct NamedAttribute {
  std::string name;
};
struct CFKeyAttribute : NamedAttribute {};
struct ConfigurableAttribute : NamedAttribute {};

namespace Pellum {

struct GuidAttribute {};
struct ReadonlyAttribute {};
struct TimeSpanFormatAttribute {};

/// A slot for objects of this type only.
struct TypedObjectAttribute {
  const engine::Type* type = nullptr;
};

}  // namespace Pellum

namespace Pellum::Parameter {

// Markers of an older way to hand out parameters. No member carries them: parameter sets fill the members
// that carry InjectParameterAttribute.
struct InjectAttribute {
  std::string name;
};
struct BridgeInjectAttribute {
  std::string name;
};

}  // namespace Pellum::Parameter

namespace wex {

struct ReadOnlyAttribute {};

struct InformationAttribute {
  enum class InformationType { Error, Info, None, Warning };

  std::string message;
  InformationType type = InformationType::Info;
  bool messageAfterField = false;
};

/// Shows the library's tags in use.
struct SampleAttributes : engine::Component {
  int hp = 0;
};

}  // namespace wex
