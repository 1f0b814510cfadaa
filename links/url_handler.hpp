#pragma once
// The link handler keeps the game's outbound links and opens them in the system browser. A
// portal code, chosen at start from the build's system, decides where the generic links lead
// (more games, add games, main site, social page); the maker's company site is fixed. It also
// owns the catalogue of the maker's games (GameURL) and a small table of category pages.
//
// All of it is class-wide: the controller makes one instance in its own constructor, only for the
// work the constructor does, and keeps no reference to it. Every address comes from the link
// settings (links/settings.hpp); configure() starts a run's link state from a set of settings,
// and without it the first use reads the default settings file.
//
// Openings of the prepared links ignore a refusal by the system; the store buttons' openings
// follow their own rules (openGooglePlayBtn falls back to the maker's store page, the others
// then open nothing). An address that is unset or empty opens nothing and bothers no one.

#include <map>
#include <optional>
#include <string>

#include "links/game_url.hpp"
#include "links/settings.hpp"

// A ready request for the system browser: the address it opens, or none.
struct URLRequest {
  std::optional<std::string> url;
  bool operator==(const URLRequest&) const = default;
};

class URLHandler {
 public:
  using Text = std::optional<std::string>;
  // Category key -> {"ZNT": page or "", "PYG": page or ""}.
  using CategoryTable = std::map<std::string, std::map<std::string, std::string>>;

  // Makes the catalogue, the family portal's more-games page (from CATEGORY as it is now) and
  // the category table. Selects no portal and opens nothing.
  URLHandler();

  // Selects the portal code and its link set, then makes the five prepared requests anew from
  // the current link texts. Any text is accepted; only "ZNT", "PYG", "GP", "APPS" and "AZS"
  // (exactly, case counts) change links.
  static void setPortal(const std::string& portalName);

  // --- openings of the prepared links; a refusal by the system is ignored
  static void openAPKMoreGames();  // the more-games link (the settings screen's rate button)
  static void openMainSiteURL();   // the main-site link (the circle logo, the portal logo button)
  static void openFBURL();         // the social link (the social button)
  static void openSiteURL();       // the maker's company site
  static void openAddMoreGames();  // the add-games link

  // --- openings of a game's page from the catalogue, by game key
  // Its "GP" page; when the system refuses it, the maker's Google Play developer page.
  static void openGooglePlayBtn(const std::string& gamename);
  // Its "APPS" page, or the maker's App Store developer page when the game has none there.
  static void openApplePlayBtn(const std::string& gamename);
  // Its "AZS" page, or the maker's brand search on the Amazon store when it has none there.
  static void openAmazonBtn(const std::string& gamename);
  // Its page on the selected portal, or the more-games request when it has none there.
  static void getGameLink(const std::string& gamename);

  // The category's page on the selected portal, or the main-site link when it has none there.
  static void openPlayMoreGames(const std::string& categoryName);

  // Opens `url` without its first character and its last two, in a new window.
  void openPictureAuthorURL(const std::string& url);

  // --- the run's link state from settings
  // Puts `settings` in use and sets every field back to its start value: no portal, no
  // category, no current links but the main site (the maker's portal home) and the company site,
  // no requests, no catalogue and no category table until the constructor runs.
  static void configure(links::LinkSettings settings);
  // The settings in use (read from the default file on first use when none were given).
  [[nodiscard]] static const links::LinkSettings& settings();

  // --- selection and current links (class-wide, public)
  static inline Text PORTAL;
  static inline Text CATEGORY;  // nothing in the game sets it
  static inline Text playmoregamesURL;
  static inline Text addgamesURL;
  static inline Text mainsiteURL;
  static inline Text FBURL;
  static inline Text siteURL;
  // Unset until the first setPortal; a request of an unset text has no address.
  static inline std::optional<URLRequest> playmoregamesURLRequest;
  static inline std::optional<URLRequest> addmoreURLRequest;
  static inline std::optional<URLRequest> mainsiteURLRequest;
  static inline std::optional<URLRequest> FBURLRequest;
  static inline std::optional<URLRequest> siteURLRequest;
  static inline std::optional<GameURL> gameURLS;
  static inline std::optional<CategoryTable> categoryArray;

 private:
  enum class Outcome { Opened, Refused, NoAddress };

  static void ensureStarted();
  static void startValues();
  static Outcome open(const Text& url, bool newWindow = false);
  static Outcome open(const std::optional<URLRequest>& request);
  // A game's row of the catalogue; reports (and returns nullptr for) a game key that the
  // catalogue lacks, which is the caller's fault: nothing opens then.
  static const GameURL::Row* gameRow(const char* operation, const std::string& gamename);

  static inline bool started_ = false;

  // The link constants (addresses from the settings; PYGMore is built by the constructor).
  static inline Text ZNTMore;
  static inline Text PYGMore;
  static inline Text GPMore;
  static inline Text APPSMore;
  static inline Text AZSMore;
  static inline Text ZNTAddGames;
  static inline Text PYGAddGames;
  static inline Text ZNTLogo;
  static inline Text PYGLogo;
  static inline Text ZNTFBLogo;
  static inline Text PYGFBLogo;
};
