/*
 * Keeps a roster of living drawables, which construction joins and destruction leaves.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Roster.h"

namespace engine {

Drawable::Drawable() { Roster<Drawable>::Join(this); }
// The copy joins under its own address.
Drawable::Drawable(const Drawable&) : Drawable() {}
Drawable::~Drawable() { Roster<Drawable>::Leave(this); }

const std::vector<Drawable*>& Drawable::All() { return Roster<Drawable>::All(); }

}  // namespace engine
