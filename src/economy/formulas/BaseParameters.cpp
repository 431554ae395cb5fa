/*
 * Turns a table of declarations into a graph of nodes owned by a map, and hands those nodes out by
 * name. Build creates and files all nodes, then wires their inputs, then sets the tagged fields of
 * the subclass; each step relies on the one before. Inject later does the same kind of binding for
 * outside objects. An input missing from the table stops the build with an exception, while a
 * binding that fails is only logged.
 */
#include "economy/formulas/BaseParameters.h"

#include <stdexcept>

#include "core/logging/Logger.h"
#include "economy/formulas/Names.h"
#include "economy/formulas/ParameterDeclaration.h"
#include "economy/formulas/ParameterSelector.h"
#include "engine/reflection/Registry.h"

void BaseParameters::Register(engine::Registry& types) {
  types.Class<BaseParameters>("BaseParameters").Method("Item", &BaseParameters::operator[]);
}

std::vector<std::string> BaseParameters::ParameterProperties(const engine::Type& type) {
  std::vector<std::string> names;
  for (const engine::Member* member : type.Members()) {
    // The result lists the names of nodes, which can differ from the names of the fields that hold
    // them.
    const auto* bind = member->Find<AutoBindAttribute>();
    if (bind && member->ValueType()->DerivesFrom(engine::TypeOf<IParameter>())) names.push_back(bind->name);
  }
  return names;
}

IParameter* BaseParameters::operator[](std::string_view name) const {
  const auto found = parameterMap.find(name);
  return found == parameterMap.end() ? nullptr : found->second.get();
}

bool BaseParameters::AddParameter(const std::string& key, std::unique_ptr<IParameter> node) {
  // When the key is taken, the node already filed stays, and the new one is destroyed with the
  // argument on return.
  return parameterMap.try_emplace(key, std::move(node)).second;
}

// Must run from the subclass's constructor body, where GetType() already gives the subclass whose
// fields are to be bound.
void BaseParameters::Build(const std::vector<ParameterDeclaration>& table) {
  Names::ValidateProperties();
  ProcessAttributes(table);
  ProcessAutoBind();
}

void BaseParameters::ProcessAttributes(const std::vector<ParameterDeclaration>& table) {
  // Only rows whose node was filed get wired. A rejected duplicate would otherwise wire its inputs
  // into the node of the first row with that name.
  std::vector<const ParameterDeclaration*> filed;
  for (const ParameterDeclaration& row : table) {
    std::unique_ptr<IParameter> node = row.create();
    if (!node) {
      platform::log::Error(engine::Format("[{0}] Cannot create parameter with key {1}", row.kind, row.name));
    } else if (AddParameter(row.name, std::move(node))) {
      filed.push_back(&row);
    } else {
      platform::log::Error(engine::Format("Parameter with key {0} already existed", row.name));
    }
  }
  // A second pass, so that a row can use nodes declared after it. The lookup by row name cannot
  // fail here, since each of these rows was filed above.
  for (const ParameterDeclaration* row : filed) {
    ParameterDeclaration::Inputs inputs;
    for (const std::string& input : row->inputs) inputs.push_back(TryGet(*row, input));
    row->wire(*(*this)[row->name], inputs);
  }
}

// Throws instead of returning null, so wire is never handed an empty input.
IParameter* BaseParameters::TryGet(const ParameterDeclaration& row, const std::string& name) const {
  if (IParameter* node = (*this)[name]) return node;
  throw std::logic_error(engine::Format("[{0}] Cannot find parameter {1} from {2}", row.kind, name, *this));
}

void BaseParameters::ProcessAutoBind() {
  for (const engine::Member* member : GetType().Members()) {
    const auto* bind = member->Find<AutoBindAttribute>();
    if (!bind) continue;
    try {
      if (IParameter* node = (*this)[bind->name]) member->Set(this, node);
    } catch (const std::exception& error) {
      platform::log::Error(engine::Format("Error binding {0} ({1})", member->name, error.what()));
    }
    // Reading the field back covers both a name without a node and a set that threw. Neither stops
    // the remaining fields from being bound.
    if (member->Get(this).IsNone()) {
      platform::log::Warning(engine::Format("Binding for {0} is null", member->name));
    }
  }
}

void BaseParameters::Inject(engine::Object& target) const {
  const engine::Value self = target;
  const auto members = target.GetType().Members();
  for (const engine::Member* member : members) {
    const auto* inject = member->Find<InjectParameterAttribute>();
    if (!inject) continue;
    try {
      if (IParameter* node = FindFor(target, member->name, inject->name)) member->Set(self, node);
    } catch (const std::exception& error) {
      Logger::Error(GetType().name, "Exception binding to {0} ({1}.{2}): {3}", target, target.GetType().name,
                    member->name, error.what());
    }
  }
  // Selectors are recognised by their type, not by a tag, and carry the wanted node's name in
  // child. They are changed in place, so a member that offers no address is skipped.
  for (const engine::Member* member : members) {
    if (!member->address || member->type != &engine::TypeOf<BoundParameterSelector>()) continue;
    auto& selector =
        *static_cast<BoundParameterSelector*>(member->address(member->getter, self.Cast(*member->owner)));
    if (IParameter* node = FindFor(target, member->name, selector.child)) selector.Inject(*node);
  }
}

IParameter* BaseParameters::FindFor(const engine::Object& target, const std::string& member,
                                    const std::string& name) const {
  IParameter* node = (*this)[name];
  if (!node) {
    Logger::Error(GetType().name, "Unable to bind to {0} ({1}.{2}): No parameter {3} found", target,
                  target.GetType().name, member, name);
  }
  return node;
}
