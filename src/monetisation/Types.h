/*
 * Declares the entry point through which monetisation types enter an engine registry.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterMonetisationTypes(engine::Registry& types);
