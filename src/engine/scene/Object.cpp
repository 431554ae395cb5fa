/*
 * Gives each Object a slot in one shared table and the generation that slot has at the time, the
 * pair by which a Lifetime tells whether its object still exists. Destruction raises the
 * generation and frees the slot for reuse. The first object gets slot 1, as slot 0 is taken from
 * the start.
 */
#include "engine/scene/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Guarded.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr std::uint32_t NobodysGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations{NobodysGeneration};
  std::vector<std::uint32_t> free;
};

// Never destroyed: static objects may outlive any other static.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

const std::uint32_t* Lifetime::generations = &NobodysGeneration;

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growing may move the array, so the pointer that Alive reads through must follow it.
    Lifetime::generations = slots.generations.data();
  }
  life.slot = slots.free.back();
  life.generation = slots.generations[life.slot];
  slots.free.pop_back();
}

Object::~Object() {
  // From generation 1 this makes 2: old Lifetimes still hold 1 and read as dead, while the slot's
  // next object starts with 2.
  ++TheSlots().generations[life.slot];
  TheSlots().free.push_back(life.slot);
}

const Type& Object::GetType() const {
  const Type* type = FindType(typeid(*this));
  return type ? *type : TypeOf<Object>();
}

std::string Object::ToString() const { return GetType().name; }

void ThrowEmptyHandle(const std::type_info& handle) {
  throw std::logic_error("Used an empty or dead " + Type(handle).name);
}

void ReportUncaught(const std::exception& error) {
  platform::log::Write(platform::log::Level::Uncaught,
                       "Uncaught " + Type(typeid(error)).name + ": " + error.what());
}

}  // namespace engine
