// The link handler's rules as one table: which addresses each opening hands to the system after a
// given selection of portals, and what it does when the system refuses.

#include "links/url_handler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/runtime.hpp"
#include "opener.hpp"

using namespace links_test;

namespace {

// Runs the link handler against a recording opener and compares the whole list of attempted
// addresses with the one expected. A table row selects portals, sets which addresses are refused,
// and then performs one action; the small functions before the table turn the handler's calls into
// such actions. A second group of tests looks at the handler's static fields, where the order of
// making the handler, writing a field and selecting a portal decides the result. The addresses
// here repeat the PYQuillaby row of the test settings and must change with it.
const std::string kOwnGP = "https://t.example/gp/quillaby";
const std::string kOwnAPPS = "https://t.example/apps/quillaby";
const std::string kOwnAZS = "https://t.example/azs/quillaby";
const std::string kOwnZNT = "https://t.example/znt/quillaby";
const std::string kOwnPYG = "https://t.example/pyg/quillaby";

// Must match the suffix that Opener adds. For a new window the recorder puts " (new window)"
// before it, so that row writes its text out in full.
std::string refused(const std::string& url) {
  return url + " (refused)";
}

const std::vector<std::string> kAndroid{"GP", "GP"};
// The star is a mark for the test body, not a pattern: Opener compares whole addresses, so the
// star in its set would match none of them.
const std::set<std::string> kEvery{"*"};

struct Case {
  const char* what;
  std::vector<std::string> portals;  // selected in this order once the handler is made
  std::function<void()> act;
  std::vector<std::string> attempts;  // every address handed to the system, in order
  std::set<std::string> refuse = {};  // addresses the system refuses; {"*"}: every one
  bool construct = true;              // whether the controller's handler is made first
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what << ": opens " << ::testing::PrintToString(c.attempts);
}

void rate() {
  URLHandler::openAPKMoreGames();
}
void logo() {
  URLHandler::openMainSiteURL();
}
void social() {
  URLHandler::openFBURL();
}
void addGames() {
  URLHandler::openAddMoreGames();
}
void site() {
  URLHandler::openSiteURL();
}
// The returned action keeps its own copy of the name, because it runs long after the table row was
// built.
std::function<void()> googlePlay(std::string game) {
  return [game] { URLHandler::openGooglePlayBtn(game); };
}
std::function<void()> apple(std::string game) {
  return [game] { URLHandler::openApplePlayBtn(game); };
}
std::function<void()> amazon(std::string game) {
  return [game] { URLHandler::openAmazonBtn(game); };
}
std::function<void()> gameLink(std::string game) {
  return [game] { URLHandler::getGameLink(game); };
}
std::function<void()> category(std::string key) {
  return [key] { URLHandler::openPlayMoreGames(key); };
}
// Makes another handler after the row's selections and calls through it. The cut takes one
// character from the front and two from the back, so "abc" leaves nothing to open. In UTF-8 the
// quotation marks of the second example take two bytes each, and a cut by bytes would split them.
std::function<void()> picture(std::string url) {
  return [url] { URLHandler().openPictureAuthorURL(url); };
}

// Attempts must match in number and order, so an empty list demands silence. For a refused Google
// Play page, refusing just the game's address gives two attempts, the second one accepted;
// refusing every address still gives two, because the fallback has no fallback of its own.
const Case kCases[] = {
    // The Android start-up: the controller selects "GP", then the shell selects it once more.
    {"android: the rate button opens the maker's Google Play page", kAndroid, rate, {kGPMore}},
    {"android: the circle logo and the portal logo open the family portal's home",
     kAndroid,
     logo,
     {kPYGLogo}},
    {"android: the Google Play button opens the game's own Google Play page",
     kAndroid,
     googlePlay("PYQuillaby"),
     {kOwnGP}},
    {"android: the App Store button opens the game's own App Store page",
     kAndroid,
     apple("PYQuillaby"),
     {kOwnAPPS}},
    {"android: the social button has no page", kAndroid, social, {}},
    {"android: there is no add-games page", kAndroid, addGames, {}},
    {"the company site is fixed, whatever the portal", kAndroid, site, {kSite}},
    {"iOS: the rate button opens the maker's App Store page", {"GP", "APPS"}, rate, {kAPPSMore}},
    {"Amazon: the rate button opens the brand's search page", {"GP", "AZS"}, rate, {kAZSMore}},

    // A web portal's links stay behind under a store code.
    {"ZNT then GP: the more-games link follows GP", {"ZNT", "GP"}, rate, {kGPMore}},
    {"ZNT then GP: the main-site link follows GP", {"ZNT", "GP"}, logo, {kPYGLogo}},
    {"ZNT then GP: the add-games link stays ZNT's", {"ZNT", "GP"}, addGames, {kZNTAddGames}},
    {"ZNT then GP: the social link stays ZNT's", {"ZNT", "GP"}, social, {kZNTFBLogo}},
    {"ZNT: the maker's portal home is the main site", {"ZNT"}, logo, {kZNTLogo}},
    {"PYG: the family portal's links",
     {"PYG"},
     [] {
       // No category is set, so the more-games page is built from the default word "party" and
       // ends in "/party-games".
       rate();
       addGames();
       logo();
       social();
     },
     {kPYGMore, kPYGAddGames, kPYGLogo, kPYGFBLogo}},

    // A code that is none of the five changes nothing but PORTAL.
    {"GP then \"gp\": the links stay those of GP",
     {"GP", "gp"},
     [] {
       rate();
       logo();
     },
     {kGPMore, kPYGLogo}},
    {"\"gp\" first: nothing but the start value of the main site",
     {"gp"},
     [] {
       // Four calls give two attempts: no more-games or social text has been set yet, while the
       // main site and the company site have theirs from the start.
       rate();
       logo();
       social();
       site();
     },
     {kZNTLogo, kSite}},
    {"\"gp\": getGameLink finds no column and opens the more-games link",
     {"GP", "gp"},
     gameLink("PYQuillaby"),
     {kGPMore}},
    {"\"gp\": openPlayMoreGames opens the main-site link", {"GP", "gp"}, category("pet"), {kPYGLogo}},
    {"before any selection there are no requests",
     {},
     [] {
       // Openings use requests that a selection prepares. The main site and the company site
       // already have texts here, but without a request they open nothing.
       rate();
       logo();
       site();
     },
     {}},

    // The catalogue's empty texts.
    {"openApplePlayBtn with no App Store page opens the maker's App Store page",
     kAndroid,
     apple("PYWebOnly"),
     {kAPPSMore}},
    {"openAmazonBtn with no Amazon page opens the brand's search page",
     kAndroid,
     amazon("PYWebOnly"),
     {kAZSMore}},
    {"openAmazonBtn opens the game's own Amazon page", kAndroid, amazon("PYQuillaby"), {kOwnAZS}},
    {"openGooglePlayBtn with an empty Google Play text opens nothing and falls back to nothing",
     kAndroid,
     googlePlay("PYWebOnly"),
     {}},
    {"getGameLink under ZNT for a store-only row opens ZNT's more-games page",
     {"ZNT"},
     gameLink("PYStoreOnly"),
     {kZNTMore}},
    {"getGameLink under PYG for a store-only row opens PYG's more-games page",
     {"PYG"},
     gameLink("PYStoreOnly"),
     {kPYGMore}},
    {"getGameLink under ZNT for an empty ZNT text opens ZNT's more-games page",
     {"ZNT"},
     gameLink("PYWebOnly"),
     {kZNTMore}},
    {"getGameLink opens the game's page on the selected portal",
     {"ZNT", "PYG", "GP"},
     [] {
       // GP was selected last, so it decides the first link. The column is looked up at each call,
       // which lets one row go through all five portals.
       gameLink("PYQuillaby")();
       URLHandler::setPortal("ZNT");
       gameLink("PYQuillaby")();
       URLHandler::setPortal("PYG");
       gameLink("PYQuillaby")();
       URLHandler::setPortal("APPS");
       gameLink("PYQuillaby")();
       URLHandler::setPortal("AZS");
       gameLink("PYQuillaby")();
     },
     {kOwnGP, kOwnZNT, kOwnPYG, kOwnAPPS, kOwnAZS}},

    // The category table.
    {"baby-pomsy under ZNT opens ZNT's more-games page", {"ZNT"}, category("baby-pomsy"), {kZNTMore}},
    {"baby-pomsy under PYG opens the main site", {"PYG"}, category("baby-pomsy"), {kPYGLogo}},
    {"baby-pomsy under every store code opens the main site",
     {"GP"},
     [] {
       // The table has only ZNT and PYG columns for a category, so a store code finds no page and
       // the main-site link is used; under all three store codes that is the family portal's home.
       category("baby-pomsy")();
       URLHandler::setPortal("APPS");
       category("baby-pomsy")();
       URLHandler::setPortal("AZS");
       category("baby-pomsy")();
     },
     {kPYGLogo, kPYGLogo, kPYGLogo}},
    {"pet under PYG opens the family portal's pet-games page",
     {"PYG"},
     category("pet"),
     {kPYGLogo + "/pet-games"}},
    {"pet under ZNT opens the maker's portal home", {"ZNT"}, category("pet"), {kZNTLogo}},

    // The picture author's page.
    {"openPictureAuthorURL drops the first character and the last two, in a new window",
     kAndroid,
     picture("[https://t.example/author]]"),
     {"https://t.example/author (new window)"}},
    {"openPictureAuthorURL counts characters, not bytes",
     kAndroid,
     picture("«https://t.example/é»»"),
     {"https://t.example/é (new window)"}},
    {"openPictureAuthorURL of three characters opens nothing", kAndroid, picture("abc"), {}},

    // Refusals: the prepared links ignore them.
    {"a refused rate button opens nothing more", kAndroid, rate, {refused(kGPMore)}, kEvery},
    {"a refused main site opens nothing more", kAndroid, logo, {refused(kPYGLogo)}, kEvery},
    {"a refused social link opens nothing more", {"ZNT"}, social, {refused(kZNTFBLogo)}, kEvery},
    {"a refused company site opens nothing more", kAndroid, site, {refused(kSite)}, kEvery},
    {"a refused add-games link opens nothing more", {"PYG"}, addGames, {refused(kPYGAddGames)}, kEvery},
    {"a refused picture author's page opens nothing more",
     kAndroid,
     picture("[https://t.example/author]]"),
     {"https://t.example/author (new window) (refused)"},
     kEvery},
    // ... Google Play falls back once ...
    {"a refused Google Play page falls back to the maker's Google Play page",
     kAndroid,
     googlePlay("PYQuillaby"),
     {refused(kOwnGP), kGPMore},
     {kOwnGP}},
    {"a refused fallback is not handled either",
     kAndroid,
     googlePlay("PYQuillaby"),
     {refused(kOwnGP), refused(kGPMore)},
     kEvery},
    // ... and the rest do nothing.
    {"a refused App Store page opens nothing more",
     kAndroid,
     apple("PYQuillaby"),
     {refused(kOwnAPPS)},
     kEvery},
    {"a refused Amazon page opens nothing more", kAndroid, amazon("PYQuillaby"), {refused(kOwnAZS)}, kEvery},
    {"a refused game link opens nothing more", {"ZNT"}, gameLink("PYQuillaby"), {refused(kOwnZNT)}, kEvery},
    {"a refused category page opens nothing more",
     {"PYG"},
     category("pet"),
     {refused(kPYGLogo + "/pet-games")},
     kEvery},
};

class LinkRules : public ::testing::TestWithParam<Case> {
 protected:
  // The handler's state is static and outlives a test, so each test configures it anew. The
  // handler itself is made in the test body, after this.
  void SetUp() override {
    runtime_.setPlatform(opener_);
    URLHandler::configure(testSettings());
  }
  engine::Runtime runtime_;
  std::shared_ptr<Opener> opener_ = std::make_shared<Opener>();
};

TEST_P(LinkRules, OpensWhatTheRulesSay) {
  const Case& c = GetParam();
  if (c.construct) URLHandler();
  for (const auto& code : c.portals) URLHandler::setPortal(code);
  opener_->refuseUrls = c.refuse.count("*") != 0;
  opener_->refuse = c.refuse;
  c.act();
  // Recording starts before the handler is made, so an address opened by the constructor or by a
  // selection would fail the row too.
  EXPECT_EQ(opener_->attempts, c.attempts);
  EXPECT_TRUE(runtime_.errors().empty()) << runtime_.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Links, LinkRules, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return caseName(row.param.what); });

// ---------------------------------------------------------------- the fields themselves

class LinkFields : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.setPlatform(opener_);
    URLHandler::configure(testSettings());
  }
  engine::Runtime runtime_;
  std::shared_ptr<Opener> opener_ = std::make_shared<Opener>();
};

TEST_F(LinkFields, AnUnknownCodeBecomesThePortalAndRemakesTheRequestsFromTheCurrentTexts) {
  URLHandler();
  URLHandler::setPortal("GP");
  // A text written after a selection is not opened until the next one.
  URLHandler::playmoregamesURL = "https://t.example/written-later";
  URLHandler::openAPKMoreGames();
  // The unknown code writes no texts of its own, but requests are made again from the current
  // ones, so the address written above is now used.
  URLHandler::setPortal("gp");
  URLHandler::openAPKMoreGames();
  EXPECT_EQ(URLHandler::PORTAL, "gp");
  EXPECT_EQ(opener_->attempts, (std::vector<std::string>{kGPMore, "https://t.example/written-later"}));
}

TEST_F(LinkFields, StartValuesBeforeTheFirstSelection) {
  URLHandler();
  // Tests that the field holds no value at all, which is different from holding an empty text.
  EXPECT_FALSE(URLHandler::PORTAL);
  EXPECT_EQ(URLHandler::mainsiteURL, kZNTLogo);
  EXPECT_EQ(URLHandler::siteURL, kSite);
  EXPECT_FALSE(URLHandler::playmoregamesURL);
  EXPECT_FALSE(URLHandler::FBURL);
  // The main site has its text already, but its request waits for the first selection.
  EXPECT_FALSE(URLHandler::mainsiteURLRequest);
  ASSERT_TRUE(URLHandler::gameURLS);
  EXPECT_EQ(URLHandler::gameURLS->gamesurls.size(), 3u);
  ASSERT_TRUE(URLHandler::categoryArray);
  // An empty text marks a portal without a page for the category. The maker's category leads to
  // ZNT's more-games page, while "doctor" gets a PYG page built from the portal's home and
  // "/doctor-games".
  EXPECT_EQ(URLHandler::categoryArray->at("baby-pomsy"),
            (std::map<std::string, std::string>{{"ZNT", kZNTMore}, {"PYG", ""}}));
  EXPECT_EQ(URLHandler::categoryArray->at("doctor"),
            (std::map<std::string, std::string>{{"ZNT", ""}, {"PYG", kPYGLogo + "/doctor-games"}}));
}

TEST_F(LinkFields, TheCategoryOfTheMoreGamesPageIsTakenWhenTheHandlerIsMade) {
  // Has to be written before the handler is made; otherwise the page would be built from the
  // default category.
  URLHandler::CATEGORY = "pet";
  URLHandler();
  URLHandler::CATEGORY = "doctor";  // too late: the page is built once
  URLHandler::setPortal("PYG");
  EXPECT_EQ(URLHandler::playmoregamesURL, kPYGLogo + "/pet-games");
}

// An unknown name differs from an empty text. A listed game without an App Store page opens the
// maker's page, but a game missing from the catalogue opens nothing, not even a fallback. Each
// call reports its error to the runtime and returns, so the four errors stand in the order of the
// calls.
TEST_F(LinkFields, AGameOrCategoryTheTablesLackIsReportedAndOpensNothing) {
  URLHandler();
  URLHandler::setPortal("GP");
  URLHandler::openGooglePlayBtn("PYNoSuchGame");
  URLHandler::openApplePlayBtn("PYNoSuchGame");
  URLHandler::getGameLink("PYNoSuchGame");
  URLHandler::openPlayMoreGames("cooking");
  EXPECT_TRUE(opener_->attempts.empty());
  // Stops here if the count is wrong, because entries 0 and 3 are read next.
  ASSERT_EQ(runtime_.errors().size(), 4u);
  EXPECT_NE(runtime_.errors()[0].find(
                "openGooglePlayBtn: no game \"PYNoSuchGame\" in the catalogue of test-links.json"),
            std::string::npos)
      << runtime_.errors()[0];
  EXPECT_NE(runtime_.errors()[3].find("no category \"cooking\""), std::string::npos) << runtime_.errors()[3];
}

}  // namespace
