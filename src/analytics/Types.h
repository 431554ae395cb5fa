/*
 * Declares the one function that registers the analytics module's types.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterAnalyticsTypes(engine::Registry& types);
