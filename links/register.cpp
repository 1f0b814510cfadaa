/*
 * Hands the asset library the five link button classes in one call, each wrapped by the
 * ENGINE_CLASS macro.
 */
#include "links/register.hpp"

#include "engine/library.hpp"
#include "links/link_buttons.hpp"

namespace links {

void registerClasses(engine::AssetLibrary& library) {
  library.registerClasses({
      ENGINE_CLASS(applebtn_logo_1727),
      ENGINE_CLASS(gp_logo_1725),
      ENGINE_CLASS(fbbutton_1724),
      ENGINE_CLASS(zntlogo_1717),
      ENGINE_CLASS(youtubebtn_1729),
  });
}

}  // namespace links
