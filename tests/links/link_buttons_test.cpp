// The link buttons on their own art: nothing opens while a button stands on frame 1; from frame 2
// on each click opens its page once.

#include "links/link_buttons.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "asset_check.hpp"
#include "engine/runtime.hpp"
#include "links/register.hpp"
#include "links/url_handler.hpp"
#include "opener.hpp"

using namespace links_test;

namespace {

// Plays each link button from the real art file in a small engine runtime and compares what its
// clicks hand to the system with a table row. The fixture prepares the URLHandler first, then
// creates the button and puts it on the stage; the tests move it on with ticks and press it with
// pointer events. The opener given to the runtime keeps the list of attempts that the tests read.
// The last test checks the art itself for the symbols and frames that the rows rely on.
const std::string kArt = std::string(QUILLABY_ASSETS_DIR) + "/links/buttons.json";

struct ButtonCase {
  const char* what;
  const char* symbol;
  std::vector<std::string> portals;
  std::vector<std::string> perClick;  // what one click hands to the system
  std::set<std::string> refuse = {};
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << c.what << " (" << c.symbol << "): a click opens " << ::testing::PrintToString(c.perClick);
}

// GP is selected twice, so these rows also show that repeating a selection changes no link.
const std::vector<std::string> kAndroid{"GP", "GP"};

// A refused row spells its address in two ways: perClick holds the recorder's text with "
// (refused)" added, while the last column holds the plain address that openUrl looks up. An empty
// perClick means a click must hand over nothing.
const ButtonCase kButtons[] = {
    {"the App Store button opens the game's App Store page",
     "applebtn_logo_1727",
     kAndroid,
     {"https://t.example/apps/quillaby"}},
    {"the Google Play button opens the game's Google Play page",
     "gp_logo_1725",
     kAndroid,
     {"https://t.example/gp/quillaby"}},
    {"a refused Google Play page falls back to the maker's",
     "gp_logo_1725",
     kAndroid,
     {"https://t.example/gp/quillaby (refused)", kGPMore},
     {"https://t.example/gp/quillaby"}},
    {"the social button has no page under the store codes", "fbbutton_1724", kAndroid, {}},
    {"the social button opens the web portal's social page", "fbbutton_1724", {"ZNT"}, {kZNTFBLogo}},
    {"the portal logo opens the family portal's home under GP", "zntlogo_1717", kAndroid, {kPYGLogo}},
    {"the portal logo opens the maker's portal home under ZNT", "zntlogo_1717", {"ZNT"}, {kZNTLogo}},
    {"the video button opens its own address", "youtubebtn_1729", kAndroid, {kVideo}},
    {"a refused video opens nothing more", "youtubebtn_1729", kAndroid, {kVideo + " (refused)"}, {kVideo}},
};

class LinkButtons : public ::testing::TestWithParam<ButtonCase> {
 protected:
  // The handler takes its texts from the configured settings when it is made, so configure() comes
  // first and the portals are selected last. The button is placed at 200,150 because click()
  // presses exactly there.
  void SetUp() override {
    runtime_.setPlatform(opener_);
    runtime_.library().load(kArt);
    links::registerClasses(runtime_.library());
    URLHandler::configure(testSettings());
    URLHandler();
    for (const auto& code : GetParam().portals) URLHandler::setPortal(code);
    opener_->refuse = GetParam().refuse;
    button_ = runtime_.library().create(GetParam().symbol);
    button_->setX(200);
    button_->setY(150);
    runtime_.stage().addChild(button_);
  }

  void click() {
    runtime_.stage().pointerDown({200, 150});
    runtime_.stage().pointerUp({200, 150});
  }

  // For the row that falls back, one click makes two attempts, so clicks(2) is a list of four.
  std::vector<std::string> clicks(int n) const {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), GetParam().perClick.begin(), GetParam().perClick.end());
    return out;
  }

  engine::Runtime runtime_;
  std::shared_ptr<Opener> opener_ = std::make_shared<Opener>();
  engine::MovieClipPtr button_;
};

TEST_P(LinkButtons, OpenNothingOnFrameOneAndOncePerClickFromFrameTwo) {
  // A new clip shows its frame 1 for one tick, and goes on to frame 2 by itself.
  click();
  runtime_.stage().tick();
  ASSERT_EQ(button_->currentFrame(), 1);
  click();
  EXPECT_TRUE(opener_->attempts.empty()) << "a click on frame 1 opened something";

  runtime_.stage().tick();
  EXPECT_EQ(button_->currentFrame(), 2);
  runtime_.stage().tick();
  EXPECT_EQ(button_->currentFrame(), 2) << "frame 2 stops the button";
  EXPECT_FALSE(button_->isPlaying());

  click();
  EXPECT_EQ(opener_->attempts, clicks(1));
  click();
  EXPECT_EQ(opener_->attempts, clicks(2));
  // front() is evaluated only when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(runtime_.errors().empty()) << runtime_.errors().front();
}

TEST_P(LinkButtons, ShowingFrameTwoAgainDoesNotOpenTwicePerClick) {
  runtime_.stage().tick();
  runtime_.stage().tick();
  // Each pass sends the clip back to frame 1 and lets it play on. If every arrival at frame 2
  // added another click handler, the single click below would open its page several times.
  for (int pass = 0; pass < 3; ++pass) {
    button_->gotoAndPlay(1);
    runtime_.stage().tick();
  }
  button_->gotoAndStop(2);
  click();
  EXPECT_EQ(opener_->attempts, clicks(1));
}

INSTANTIATE_TEST_SUITE_P(Links, LinkButtons, ::testing::ValuesIn(kButtons),
                         [](const auto& row) { return caseName(row.param.what); });

TEST(LinkButtonArt, HoldsWhatTheClassesNeed) {
  engine::AssetLibrary library;
  links::registerClasses(library);
  std::ostringstream out;
  EXPECT_EQ(assetcheck::checkAssetFiles(library, {kArt}, out), 0) << out.str();
  for (const char* symbol :
       {"applebtn_logo_1727", "gp_logo_1725", "fbbutton_1724", "zntlogo_1717", "youtubebtn_1729"}) {
    // Stops the test before symbol() is dereferenced for a name the library lacks.
    ASSERT_TRUE(library.hasSymbol(symbol)) << symbol;
    EXPECT_GE(library.symbol(symbol)->frames, 2) << symbol;
  }
}

}  // namespace
