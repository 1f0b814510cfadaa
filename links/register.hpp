#pragma once
// The clip classes of the outbound links, registered by their symbol names.

namespace engine {
class AssetLibrary;
}

namespace links {

void registerClasses(engine::AssetLibrary& library);

}  // namespace links
