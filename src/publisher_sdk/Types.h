#pragma once

namespace engine {
class Registry;
}

void RegisterPublisherSdkTypes(engine::Registry& types);
