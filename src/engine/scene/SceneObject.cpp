/*
 * Keeps the scene tree: parents own their children and components, and each object caches whether
 * it is active and its world matrix. A change to a switch or parent first updates the cached state
 * of the whole branch and only then calls the components, in execution order. A change of place
 * only marks the branch as moved, and WorldMatrix does the work when someone asks. Destroy just
 * queues the object with the World, which takes it down at the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include <deque>
#include <stdexcept>

#include "engine/reflection/Registry.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void CollectRequirements(const Type& type, std::vector<const Type*>& requirements) {
  // Bases go first, so what a base class requires is attached before what the derived class adds.
  // Repeats are harmless, as AddRequirements skips what is already present.
  for (const Type::Base& base : type.bases) CollectRequirements(*base.type, requirements);
  requirements.insert(requirements.end(), type.requirements.begin(), type.requirements.end());
}

/// Zero where the divisor is, so that a parent scaled to nothing does not poison its children.
Vec3 Divide(Vec3 value, Vec3 by) { return glm::mix(value / by, Vec3(0), glm::equal(by, Vec3(0))); }

}  // namespace

LayerMask LayerNamed(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // An unknown name gives an index equal to the number of names, so 32 is reached only when all 32
  // bits are taken. "Default" gets bit 1, the next new name 2, then 4.
  if (index == 32) throw std::length_error("There is no layer left for " + std::string(name));
  if (index == names.size()) names.emplace_back(name);
  return LayerMask{1} << index;
}

void SceneObject::Register(Registry& types) {
  types.Class<SceneObject, Object>("engine.SceneObject")
      .Property("Name", &SceneObject::Name, &SceneObject::SetName)
      .Property("Active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Property("Position", &SceneObject::Position, &SceneObject::SetPosition)
      .Property("LocalPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Property("LocalEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
      .Property("LocalScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& home = parent ? *parent : World::Instance().scene;
  SceneObject& object = home.Adopt(std::make_unique<SceneObject>(std::move(name)));
  object.layer = home.layer;
  // Set directly, without RefreshActive: a new object has no components to tell. Below an inactive
  // parent it starts inactive, though its own switch is on.
  object.active = home.active;
  home.NotifyChildrenChanged();
  return object;
}

void SceneObject::Destroy() {
  if (InScene()) World::Instance().doomed.emplace_back(this);
}

void SceneObject::DestroyNow() { World::Instance().DestroyNow(*this); }

void SceneObject::KeepAcrossScenes() { SetParent(&World::Instance().kept); }

bool SceneObject::InScene() const { return parent ? parent->InScene() : isTop; }

std::string SceneObject::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

bool SceneObject::PathEndsIn(std::string_view path) const {
  const std::size_t slash = path.rfind('/');
  const std::string_view last = path.substr(slash + 1);
  // The rest of the name may only begin with a bracket: "Close" fits "Close(Instance)" but not
  // "Closet". Without a slash, `slash + 1` wraps to 0 and the whole path is the last name.
  if (!name.starts_with(last) || (name.size() > last.size() && name[last.size()] != '(')) return false;
  return slash == std::string_view::npos || (Parent() && parent->PathEndsIn(path.substr(0, slash)));
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  RefreshActive();
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  // The whole branch has its new state before the first component hears of it, so a handler never
  // sees half a change. The stable sort keeps parents before children where the order is equal.
  CollectActiveChanges(affected);
  std::ranges::stable_sort(affected, {}, &Component::executionOrder);
  for (Component* component : affected) component->Refresh();
}

void SceneObject::CollectActiveChanges(std::vector<Component*>& affected) {
  const bool shouldBe = activeSelf && parent && parent->active;
  // The descent ends where nothing changes, because a child's state depends only on its own switch
  // and on this one. A child that is switched off therefore stays untouched when its parent goes
  // on or off.
  if (std::exchange(active, shouldBe) == shouldBe) return;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->CollectActiveChanges(affected);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
  SceneObject& home = newParent ? *newParent : World::Instance().scene;
  if (&home == parent) return;
  // Template roots and the world's hidden roots have no parent and cannot be moved. Moving an
  // object into its own branch would make a circle that no root owns.
  if (!parent || home.IsWithin(*this))
    throw std::logic_error("Cannot move " + Path() + " into " + home.Path());

  // Read before the move, since afterwards the same calls would answer relative to the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  SceneObject& former = *parent;
  home.Adopt(Detach());
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    // Scales multiply down the tree, axis by axis: a world scale of 2 below a parent of 4 needs a
    // local scale of 0.5.
    SetLocalScale(Divide(scale, home.Scale()));
  }
  NotifyParentChanged();
  RefreshActive();
  former.NotifyChildrenChanged();
  home.NotifyChildrenChanged();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which then removes an empty pointer instead of
  // destroying the object. A caller that drops the result destroys the whole branch.
  std::unique_ptr<SceneObject> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

void SceneObject::NotifyParentChanged() {
  for (Component* component : GetAllInChildren<Component>(Search::All)) {
    if (component->lifeStage == Component::Stage::Created) Guarded([&] { component->OnParentChanged(); });
  }
}

void SceneObject::NotifyChildrenChanged() {
  // By index, as a handler may add a component.
  for (std::size_t index = 0; index < components.size(); ++index) {  // NOLINT(modernize-loop-convert)
    if (components[index]->running) Guarded([&] { components[index]->OnChildrenChanged(); });
  }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Only the siblings between the two places shift. In A B C D, moving A to index 2 gives B C A D,
  // and moving D to index 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  NotifyParentChanged();
  parent->NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  // Goes level by level, which is what makes the first match the nearest one. The object itself is
  // not a candidate, but it and its ancestors may match the earlier names in the path.
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children) {
      if (child->PathEndsIn(path)) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  const std::size_t first = components.size();
  // Attached before its requirements are looked up, so it can itself satisfy one, and a circle of
  // requirements comes to an end. If A requires B and B requires C, the list grows as A, B, C and
  // is refreshed as C, B, A.
  Component& added = Attach(std::move(component));
  AddRequirements(added);
  // Backwards, so that a component finds those it requires already created.
  for (std::size_t index = components.size(); index-- > first;) components[index]->Refresh();
  return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  component->executionOrder = component->GetType().order;
  return *components.emplace_back(std::move(component));
}

void SceneObject::AddRequirements(const Component& component) {
  std::vector<const Type*> requirements;
  CollectRequirements(component.GetType(), requirements);
  for (const Type* required : requirements) {
    if (std::ranges::any_of(components, [&](auto& each) { return required->fromObject(each.get()); }))
      continue;
    AddRequirements(Attach(required->CreateObject<Component>()));
  }
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::MarkMoved() {
  // A matrix is only ever made after its parent's, so below a stale one all are stale already.
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
  // Builds translation * rotation * scale: each rotation column is multiplied by its axis's scale,
  // then the position fills the last column. Asking the parent brings its matrix up to date too,
  // which MarkMoved relies on when it stops at a stale object.
  if (std::exchange(moved, false)) {
    worldMatrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= localScale[axis];
    worldMatrix[3] = Vec4(localPosition, 1);
    if (Parent()) worldMatrix = parent->WorldMatrix() * worldMatrix;
  }
  return worldMatrix;
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

Quat SceneObject::Rotation() const { return Parent() ? parent->Rotation() * localRotation : localRotation; }

void SceneObject::SetRotation(Quat value) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation back
  // out.
  SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 SceneObject::Scale() const { return Parent() ? parent->Scale() * localScale : localScale; }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes the transforms from the top down, and within each object position, then rotation, then
  // scale. At position 10 with scale 2 and no rotation, world 14 becomes (14 - 10) / 2 = 2. An
  // axis scaled to zero gives 0.
  const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
  return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

}  // namespace engine
