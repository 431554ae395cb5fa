#pragma once

#include <span>
#include <string>

#include "engine/reflection/Value.h"

/// Reaches into the running game by reflection. Each function throws when its path leads nowhere.
///
/// A path is names joined by dots. It begins with a class (its statics, else its `Instance`, else the first
/// such component in the world, else the asset of that name) or with the end of an object's path. It goes on
/// through fields, properties, methods without arguments, an object's components, a map's keys, and a list's
/// indices or `Count`: `Cities.Current.Blocks.0.Unlocked`, `Hud/Gold.Text.Text`.
namespace replay::inspector {

engine::Value Get(const std::string& path);
/// Writes each copy that the path went through back into its owner, the innermost first. Throws, having
/// changed nothing, when one is a method's result or a read-only property's.
void Set(const std::string& path, const std::string& value);
/// An argument that stands for an object is a path itself, or `none`.
engine::Value Call(const std::string& path, std::span<const std::string> arguments);

/// Numbers are plain, however the game would show them.
std::string Describe(const engine::Value& value);
/// Numbers compare as numbers, and all else as `Describe` writes it.
bool Compare(const engine::Value& value, const std::string& relation, const std::string& expected);

}  // namespace replay::inspector
