/*
 * Gathers the tools whenever a scene has loaded and caches the tagged methods of each. Setup
 * rebuilds the sorted tool list and the method map together; GetMethods and GetGroups only read
 * that map, so a tool is unknown to them until Setup has found it. The map is keyed by the tool's
 * address, which serves for the lookup alone.
 */
#include "core/wiring/MasterTool.h"

#include <algorithm>

#include "engine/reflection/Registry.h"

namespace {

double AverageOrder(const MasterTool::Groups::value_type& group) {
  double sum = 0;
  for (const auto& method : group.second) sum += method.attribute->order;
  // A group is created together with its first method, so the size is not zero here. Orders 1 and
  // 4 give 2.5, which places the group between averages of 2 and 3.
  return sum / static_cast<double>(group.second.size());
}

}  // namespace

const std::string& MasterTool::ToolMethod::Label() const {
  return attribute->name.empty() ? method->name : attribute->name;
}

void MasterTool::ToolMethod::Invoke(const IToolable& target) const {
  method->Call(engine::Value::Refer(target), {});
}

void MasterTool::Register(engine::Registry& types) {
  types.Class<MasterTool, engine::Component>("MasterTool").Method("Setup", &MasterTool::Setup);
}

MasterTool::Methods MasterTool::FindMethods(const IToolable& target) {
  Methods found;
  for (const engine::Member* member : engine::Value::Refer(target).GetType()->Members()) {
    if (const auto* attribute = member->Find<MethodAttribute>()) found.push_back({attribute, member});
  }
  // The sort is stable, so methods of equal order stay as Members() lists them.
  std::ranges::stable_sort(found, {}, [](const ToolMethod& method) { return method.attribute->order; });
  return found;
}

void MasterTool::OnCreate() {
  engine::World::Instance().OnSceneLoaded.Subscribe(this, [this] { Setup(); });
}

void MasterTool::Setup() {
  std::vector<IToolable*> found = FindAll<IToolable>();
  std::ranges::stable_sort(found, {}, &IToolable::Order);
  tools.assign(found.begin(), found.end());
  // Without this, GetMethods would still answer for tools that the new search did not find.
  methods.clear();
  for (const IToolable* tool : found) methods[tool] = FindMethods(*tool);
}

const MasterTool::Methods* MasterTool::GetMethods(const IToolable& target) const {
  const auto entry = methods.find(&target);
  return entry == methods.end() ? nullptr : &entry->second;
}

std::optional<MasterTool::Groups> MasterTool::GetGroups(const IToolable& target) const {
  const Methods* all = GetMethods(target);
  if (!all) return std::nullopt;
  Groups groups;
  for (const ToolMethod& method : *all) {
    auto group = std::ranges::find(groups, method.attribute->group, &Groups::value_type::first);
    // The insertion may move the vector's storage, so the iterator is taken anew from emplace.
    if (group == groups.end()) group = groups.emplace(group, method.attribute->group, Methods());
    group->second.push_back(method);
  }
  std::ranges::stable_sort(groups, {}, AverageOrder);
  return groups;
}
