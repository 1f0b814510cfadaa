/*
 * Opens the game's outbound pages from links, requests and tables shared by the whole program.
 * startValues copies the link constants from the settings, the constructor adds the game catalogue
 * and the category table, and setPortal picks the current links by portal code and builds the
 * requests that the open functions use. A handler therefore has to be constructed before
 * setPortal, which reads the PYGMore built there. An unset or empty address opens nothing.
 */
#include "links/url_handler.hpp"

#include "engine/runtime.hpp"

namespace {

URLHandler::Text setting(const std::string& address) {
  return address.empty() ? URLHandler::Text{} : URLHandler::Text{address};
}

URLRequest requestOf(const URLHandler::Text& text) {
  return URLRequest{text};
}

// Bytes of the first UTF-8 character of `s` starting at `at`.
std::size_t charLength(const std::string& s, std::size_t at) {
  // Starting at 1 keeps innerText's loop moving even on a stray continuation byte. Bytes of the
  // form 10xxxxxx belong to the character before them, so the bytes C3 A9 give 2.
  std::size_t n = 1;
  while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// `s` without its first character and its last two (characters, not bytes); "" when it has
// fewer than three.
std::string innerText(const std::string& s) {
  // Holds the byte offset at which each character starts. For "abcdef" the cut runs from 1 to 4
  // and leaves "bcd"; three characters leave an empty text.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) starts.push_back(i);
  if (starts.size() < 3) return "";
  const std::size_t from = starts[1];
  const std::size_t to = starts[starts.size() - 2];
  return s.substr(from, to - from);
}

}  // namespace

// The settings go in first because startValues reads them back through activeSettings. It also
// clears the portal, the catalogue and the category table, so a handler must be constructed and
// setPortal called again afterwards.
void URLHandler::configure(links::LinkSettings settings) {
  links::useSettings(std::move(settings));
  startValues();
}

const links::LinkSettings& URLHandler::settings() {
  return links::activeSettings();
}

// Keeps a second handler or a repeated setPortal from wiping the values already set.
void URLHandler::ensureStarted() {
  if (!started_) startValues();
}

void URLHandler::startValues() {
  const links::LinkSettings& s = links::activeSettings();
  started_ = true;
  ZNTMore = setting(s.link("ZNTMore"));
  PYGMore.reset();
  GPMore = setting(s.link("GPMore"));
  APPSMore = setting(s.link("APPSMore"));
  AZSMore = setting(s.link("AZSMore"));
  ZNTAddGames = setting(s.link("ZNTAddGames"));
  PYGAddGames = setting(s.link("PYGAddGames"));
  ZNTLogo = setting(s.link("ZNTLogo"));
  PYGLogo = setting(s.link("PYGLogo"));
  ZNTFBLogo = setting(s.link("ZNTFBLogo"));
  PYGFBLogo = setting(s.link("PYGFBLogo"));

  PORTAL.reset();
  CATEGORY.reset();
  playmoregamesURL.reset();
  addgamesURL.reset();
  // Has to follow the ZNTLogo line above. The request itself stays unset, so openMainSiteURL opens
  // nothing until setPortal has run.
  mainsiteURL = ZNTLogo;
  FBURL.reset();
  siteURL = setting(s.siteURL);
  playmoregamesURLRequest.reset();
  addmoreURLRequest.reset();
  mainsiteURLRequest.reset();
  FBURLRequest.reset();
  siteURLRequest.reset();
  gameURLS.reset();
  categoryArray.reset();
}

URLHandler::URLHandler() {
  ensureStarted();
  const links::LinkSettings& s = links::activeSettings();
  gameURLS.emplace();

  // The family portal's games of one category: its home, "/", the category word, "-games". The
  // game's own category is not set by anything, so the settings name the word used meanwhile.
  auto categoryPage = [](const std::string& word) { return PYGLogo ? *PYGLogo + "/" + word + "-games" : ""; };
  // The word "party" gives PYGLogo followed by "/party-games"; without a PYGLogo the link stays
  // unset.
  PYGMore = setting(categoryPage(CATEGORY ? *CATEGORY : s.defaultCategory));

  // Each row fills one portal's column and leaves the other empty; for the empty one
  // openPlayMoreGames goes to the main site.
  categoryArray.emplace();
  for (const auto& key : s.portalCategories)
    (*categoryArray)[key] = {{"ZNT", ""}, {"PYG", categoryPage(key)}};
  for (const auto& key : s.makerCategories)
    (*categoryArray)[key] = {{"ZNT", ZNTMore.value_or("")}, {"PYG", ""}};
}

void URLHandler::setPortal(const std::string& portalName) {
  ensureStarted();
  PORTAL = portalName;
  if (portalName == "ZNT") {
    playmoregamesURL = ZNTMore;
    addgamesURL = ZNTAddGames;
    mainsiteURL = ZNTLogo;
    FBURL = ZNTFBLogo;
  } else if (portalName == "PYG") {
    playmoregamesURL = PYGMore;
    addgamesURL = PYGAddGames;
    mainsiteURL = PYGLogo;
    FBURL = PYGFBLogo;
  } else if (portalName == "GP") {
    // The store codes leave addgamesURL and FBURL as they stand: straight after startValues both
    // are unset, and after "PYG" they still hold its links.
    playmoregamesURL = GPMore;
    mainsiteURL = PYGLogo;
  } else if (portalName == "APPS") {
    playmoregamesURL = APPSMore;
    mainsiteURL = PYGLogo;
  } else if (portalName == "AZS") {
    playmoregamesURL = AZSMore;
    mainsiteURL = PYGLogo;
  }
  // Any other code changes no link; the requests are made anew all the same.
  playmoregamesURLRequest = requestOf(playmoregamesURL);
  addmoreURLRequest = requestOf(addgamesURL);
  mainsiteURLRequest = requestOf(mainsiteURL);
  FBURLRequest = requestOf(FBURL);
  siteURLRequest = requestOf(siteURL);
}

// Tells a missing address from a refusal by the platform; openGooglePlayBtn falls back only on the
// second.
URLHandler::Outcome URLHandler::open(const Text& url, bool newWindow) {
  if (!url || url->empty()) return Outcome::NoAddress;
  return engine::runtime().platform().openUrl(*url, newWindow) ? Outcome::Opened : Outcome::Refused;
}

URLHandler::Outcome URLHandler::open(const std::optional<URLRequest>& request) {
  return request ? open(request->url) : Outcome::NoAddress;
}

void URLHandler::openAPKMoreGames() {
  open(playmoregamesURLRequest);
}

void URLHandler::openMainSiteURL() {
  open(mainsiteURLRequest);
}

void URLHandler::openFBURL() {
  open(FBURLRequest);
}

void URLHandler::openSiteURL() {
  open(siteURLRequest);
}

void URLHandler::openAddMoreGames() {
  open(addmoreURLRequest);
}

// Returns a pointer into the catalogue, good until a new handler or configure() replaces it. A
// failure is reported under the calling operation's name, so callers just return on nullptr.
const GameURL::Row* URLHandler::gameRow(const char* operation, const std::string& gamename) {
  if (!gameURLS) {
    engine::runtime().reportError(std::string("URLHandler::") + operation +
                                  ": the catalogue is not made yet (no URLHandler was constructed)");
    return nullptr;
  }
  auto row = gameURLS->gamesurls.find(gamename);
  if (row == gameURLS->gamesurls.end()) {
    const auto& file = links::activeSettings().file;
    engine::runtime().reportError(std::string("URLHandler::") + operation + ": no game \"" + gamename +
                                  "\" in the catalogue" + (file.empty() ? "" : " of " + file));
    return nullptr;
  }
  return &row->second;
}

namespace {

// A row's text in one column, unset when the row has no such column.
URLHandler::Text cell(const GameURL::Row& row, const std::string& column) {
  auto it = row.find(column);
  return it == row.end() ? URLHandler::Text{} : URLHandler::Text{it->second};
}

bool hasPage(const URLHandler::Text& text) {
  return text && !text->empty();
}

}  // namespace

void URLHandler::openGooglePlayBtn(const std::string& gamename) {
  const GameURL::Row* row = gameRow("openGooglePlayBtn", gamename);
  if (!row) return;
  // GPMore is tried only when the platform refuses the page. An empty column gives NoAddress, and
  // nothing opens.
  if (open(cell(*row, "GP")) == Outcome::Refused) open(GPMore);
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
  const GameURL::Row* row = gameRow("openApplePlayBtn", gamename);
  if (!row) return;
  const Text page = cell(*row, "APPS");
  // Chosen before opening, so APPSMore stands in for an empty page but not for a refused one, the
  // reverse of openGooglePlayBtn.
  open(hasPage(page) ? page : APPSMore);
}

void URLHandler::openAmazonBtn(const std::string& gamename) {
  const GameURL::Row* row = gameRow("openAmazonBtn", gamename);
  if (!row) return;
  const Text page = cell(*row, "AZS");
  open(hasPage(page) ? page : AZSMore);
}

void URLHandler::getGameLink(const std::string& gamename) {
  const GameURL::Row* row = gameRow("getGameLink", gamename);
  if (!row) return;
  // No portal chosen, a column the row lacks and an empty text all end at the more-games request.
  const Text page = PORTAL ? cell(*row, *PORTAL) : Text{};
  if (hasPage(page)) {
    open(page);
  } else {
    open(playmoregamesURLRequest);
  }
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
  if (!categoryArray) {
    engine::runtime().reportError(
        "URLHandler::openPlayMoreGames: the category table is not made yet (no URLHandler was constructed)");
    return;
  }
  auto row = categoryArray->find(categoryName);
  if (row == categoryArray->end()) {
    engine::runtime().reportError("URLHandler::openPlayMoreGames: no category \"" + categoryName +
                                  "\" in the category table");
    return;
  }
  // The rows have only "ZNT" and "PYG" columns, so under a store code, as with no portal, the main
  // site opens.
  const Text page = PORTAL ? cell(row->second, *PORTAL) : Text{};
  if (hasPage(page)) {
    open(page);
  } else {
    openMainSiteURL();
  }
}

void URLHandler::openPictureAuthorURL(const std::string& url) {
  // Takes the address to have one character before it and two after: "xURLyz" opens "URL". A text
  // of three characters or fewer opens nothing.
  open(Text{innerText(url)}, true);
}
