/*
 * Declares the single call that registers the tools' types, with Registry only forward declared.
 */
#pragma once

namespace engine {
class Registry;
}

namespace tools {

void RegisterToolTypes(engine::Registry& types);

}  // namespace tools
