/*
 * Enters the five link button classes in the asset library; the strings are the symbol names, so
 * renaming a class must leave them unchanged.
 */
#include "links/register.hpp"

#include "engine/library.hpp"
#include "links/link_buttons.hpp"

namespace links {

void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<applebtn_logo_1727>("applebtn_logo_1727");
  library.registerClass<gp_logo_1725>("gp_logo_1725");
  library.registerClass<fbbutton_1724>("fbbutton_1724");
  library.registerClass<zntlogo_1717>("zntlogo_1717");
  library.registerClass<youtubebtn_1729>("youtubebtn_1729");
}

}  // namespace links
