#pragma once
// Link settings of the tests' own: every address its own, so a test can tell which one a button
// opened. A fixture adds the catalogue row its game needs and puts the settings in use.

#include <string>
#include <utility>

#include "links/settings.hpp"
#include "links/url_handler.hpp"

namespace test_support {

// The company's and the makers' addresses, with no catalogue rows.
inline links::LinkSettings testLinkAddresses() {
  links::LinkSettings s;
  s.file = "test settings";
  s.siteURL = "https://example.org/test/company";
  s.links = {{"ZNTMore", "https://example.org/test/maker-games"},
             {"GPMore", "https://example.org/test/store-developer"},
             {"APPSMore", "https://example.org/test/apps-developer"},
             {"AZSMore", "https://example.org/test/azs-brand"},
             {"ZNTAddGames", "https://example.org/test/maker-downloads"},
             {"PYGAddGames", "https://example.org/test/family-downloads"},
             {"ZNTLogo", "https://example.org/test/maker-home"},
             {"PYGLogo", "https://example.org/test/family-home"},
             {"ZNTFBLogo", "https://example.org/test/maker-social"},
             {"PYGFBLogo", "https://example.org/test/family-social"}};
  s.defaultCategory = "party";
  s.ownGame = "PYQuillaby";
  return s;
}

// Starts the run's link state from `settings`, as the controller's own constructor does, on the
// store portal.
inline void useLinks(links::LinkSettings settings) {
  URLHandler::configure(std::move(settings));
  URLHandler handler;
  URLHandler::setPortal("GP");
}

}  // namespace test_support
