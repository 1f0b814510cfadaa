// The asset checker: it passes on the shipped art and catches what a class uses that the art
// lacks.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_check.hpp"
#include "demo/demo_classes.hpp"
#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "support/scratch.hpp"

namespace {

using engine::AssetLibrary;
using engine::ClassUses;

// The demonstration's art among the shipped art (the whole of it, with every class of the game,
// is checked once by assets.check_shipped).
TEST(AssetCheck, PassesOnTheShippedAssets) {
  engine::Runtime rt;
  AssetLibrary& lib = rt.library();
  // Both shipped art and demonstration classes must be in place here, because the check compares
  // what a registered class declares with the symbols the library can load.
  demo::registerDemoClasses(lib);
  lib.loadOnFirstUse(QUILLABY_ASSETS_DIR);
  std::ostringstream out;
  // The result is the number of faults and `out` collects their wording, so a failure here prints
  // which uses are not met.
  EXPECT_EQ(assetcheck::checkAssetsOf(lib, out, {"demo.json", "Demo"}), 0) << out.str();
  EXPECT_TRUE(lib.hasSymbol("DemoScene"));
  // Without a declared use the check above could pass by having nothing to look up for DemoScene,
  // so this keeps the zero meaningful.
  EXPECT_FALSE(lib.classUses("DemoScene").empty()) << "the demo scene declares what it uses";
}

// A scene with a button (labels up/down) on frames 3-5, a text throughout, and a label "end".
const char* kArt = R"({
  "drawings": {"dot": {"items": [{"ellipse": [0, 0, 5, 5], "fill": "#f80"}]}},
  "symbols": {
    "Button": {"frames": 2, "labels": {"up": 1, "down": 2},
               "layers": [{"spans": [{"frames": [1, 2], "drawing": "dot", "name": "face"}]}]},
    "Scene": {"frames": 5, "labels": {"start": 1, "end": 5},
              "layers": [{"spans": [{"frames": [3, 5], "symbol": "Button", "name": "btn"}]},
                         {"spans": [{"frames": [1, 5], "name": "score", "text": {"text": "0"}}]}]}
  }
})";

// The class under check declares whatever the current row gives it.
ClassUses g_uses;
struct Declares : engine::MovieClip {
  // The value comes from a global because registerClass takes a type and uses() is static, so a
  // row cannot hand its data to an instance. Tests assign g_uses before they register the class.
  static ClassUses uses() { return g_uses; }
};
// A class that adds a child from code, which the art does not show.
struct AddsFromCode : engine::MovieClip {
  // This use can be met only by the child that constructed() adds, since kArt holds no element
  // "made". It passes only if the checker builds the clip instead of reading the symbol's spans
  // alone.
  static ClassUses uses() { return {{.path = "made"}}; }

 protected:
  void constructed() override {
    auto made = std::make_shared<engine::MovieClip>();
    made->setName("made");
    addChild(made);
  }
};
// A class that fails while it is built.
struct Throws : engine::MovieClip {
 protected:
  // The exception's text must reach the report, where a later test looks for it after "building it
  // failed: ".
  void constructed() override { throw std::runtime_error("no score box"); }
};

struct UseCase {
  const char* what;
  ClassUses uses;
  std::string fault;  // a fragment of the one fault expected; "" for none
};

// In a row, `label` or `frame` says where in Scene to look, while `labels` lists what the found
// element must have; without a path, they are asked of Scene itself. For example "btn" spans
// frames 3-5, so label "end" (frame 5) finds it and "start" (frame 1) does not. "btn.knob" fails
// one step further down, so its message names Button and not Scene.
TEST(AssetCheck, CatchesMissingElementsAndLabels) {
  const std::vector<UseCase> cases = {
      {"an element on some frame", {{.path = "btn"}}, ""},
      {"an element at its label", {{.path = "btn.face", .label = "end"}}, ""},
      {"labels of a child clip", {{.path = "btn", .labels = {"up", "down"}}}, ""},
      {"labels of its own symbol", {{.labels = {"start", "end"}}}, ""},
      {"a missing element", {{.path = "btnNext"}}, "\"btnNext\" is not in Scene on any frame"},
      {"an element not there at the label",
       {{.path = "btn", .label = "start"}},
       "\"btn\" is not in Scene on frame 1"},
      {"an element not there on the frame",
       {{.path = "btn", .frame = 2}},
       "\"btn\" is not in Scene on frame 2"},
      {"a missing element deeper down", {{.path = "btn.knob"}}, "\"knob\" is not in Button on any frame"},
      {"a step through a text field",
       {{.path = "score.digit"}},
       "\"score\" in Scene is a text field, which holds no \"digit\""},
      {"a label the child lacks",
       {{.path = "btn", .labels = {"up", "over"}}},
       "label \"over\" of \"btn\", which Button lacks"},
      {"a label its own symbol lacks",
       {{.labels = {"win"}}},
       "label \"win\" of its own symbol, which Scene lacks"},
      {"a use at a label that does not exist",
       {{.path = "btn", .label = "finish"}},
       "at label \"finish\", but its symbol"},
      {"a use beyond the last frame", {{.path = "btn", .frame = 9}}, "beyond its symbol's frames"},
      {"labels of a text field", {{.path = "score", .labels = {"up"}}}, "which is a text field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh runtime for the row keeps the symbols and the Declares registration of the row
    // before out of this one.
    engine::Runtime rt;
    AssetLibrary& lib = rt.library();
    lib.loadText(kArt, "art.json");
    // This has to come before registerClass, so that the class declares this row's uses and not
    // those of the previous row.
    g_uses = c.uses;
    lib.registerClass<Declares>("Scene");
    std::ostringstream out;
    const int faults = assetcheck::checkAssets(lib, out);
    if (c.fault.empty()) {
      EXPECT_EQ(faults, 0) << out.str();
    } else {
      // Exactly one fault is expected: a use that fails must not also be counted for its later
      // steps or for other frames.
      EXPECT_EQ(faults, 1) << out.str();
      // The prefix joins the name given to loadText with the symbol's name, which is how a reader
      // of the report finds the place in the art.
      EXPECT_NE(out.str().find("art.json: Scene: "), std::string::npos) << out.str();
      EXPECT_NE(out.str().find(c.fault), std::string::npos) << out.str();
    }
  }
}

// Scene holds a Button on frames 3-5, yet the total stays at 1: the exception is counted under
// Button and not a second time under Scene.
TEST(AssetCheck, AcceptsChildrenMadeByCodeAndReportsClassesThatFailToBuild) {
  engine::Runtime rt;
  AssetLibrary& lib = rt.library();
  lib.loadText(kArt, "art.json");
  lib.registerClass<AddsFromCode>("Scene");
  lib.registerClass<Throws>("Button");
  std::ostringstream out;
  EXPECT_EQ(assetcheck::checkAssets(lib, out), 1) << out.str();
  EXPECT_NE(out.str().find("art.json: Button: building it failed: no score box"), std::string::npos)
      << out.str();
  // Searching the whole report for "made" is sound because neither the file name, the symbol names
  // nor the exception text contains that word.
  EXPECT_EQ(out.str().find("made"), std::string::npos) << out.str();
}

// The fault needs two conditions together: the class is registered as having a symbol, and the
// scope covers classes without art. The second and third rows each drop one of them and expect 0.
TEST(AssetCheck, AClassWhoseSymbolIsMissingFromTheWholeArtIsAFault) {
  struct Case {
    const char* what;
    engine::ClassArt art;
    assetcheck::Scope scope;
    int faults;
  };
  for (const Case& c :
       {Case{"the whole art lacks its symbol", engine::ClassArt::Symbol, assetcheck::Scope::EveryClass, 1},
        Case{"a class drawn by code needs none", engine::ClassArt::DrawnByCode, assetcheck::Scope::EveryClass,
             0},
        Case{"a part of the art is checked for its own classes alone", engine::ClassArt::Symbol,
             assetcheck::Scope::ClassesWithArt, 0}}) {
    SCOPED_TRACE(c.what);
    engine::Runtime rt;
    AssetLibrary& lib = rt.library();
    lib.loadText(kArt, "art.json");
    // kArt has no symbol "TitleScreen", and a plain MovieClip declares no uses, so the missing
    // symbol is the one thing that can be reported for it.
    lib.registerClass<engine::MovieClip>("TitleScreen", c.art);
    std::ostringstream out;
    EXPECT_EQ(assetcheck::checkAssets(lib, out, c.scope), c.faults) << out.str();
    if (c.faults) {
      EXPECT_NE(
          out.str().find("TitleScreen (a class without a symbol): the class is registered, but the art has "
                         "no symbol of that name"),
          std::string::npos)
          << out.str();
    }
  }
}

// A part of the art: what the part names (by a symbol's or class's name, or its file's) is built
// and checked, and only that; the whole check also reads the files nothing has used yet.
TEST(AssetCheck, APartIsCheckedAloneAndTheWholeCheckReadsEveryFile) {
  // Three files give three outcomes: art.json and title.json load but lack what their classes use,
  // and broken.json is refused because its symbol has 0 frames.
  test_support::ScratchDir dir("checker-parts");
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // library opens the file.
  std::ofstream(dir / "art.json") << kArt;
  std::ofstream(dir / "title.json") << R"({"symbols": {"TitleScreen": {"frames": 2}}})";
  std::ofstream(dir / "broken.json") << R"({"symbols": {"Broken": {"frames": 0}}})";
  struct Case {
    const char* what;
    std::vector<std::string> parts;   // empty: the whole check
    std::vector<std::string> faults;  // fragments, one a fault
  };
  for (const Case& c : {
           Case{"the scene by its name", {"Scene"}, {"art.json: Scene: the class uses \"btnNext\""}},
           Case{
               "the scene's file by its name", {"art.json"}, {"art.json: Scene: the class uses \"btnNext\""}},
           Case{"the title alone", {"Title"}, {"title.json: TitleScreen: the class uses \"logo\""}},
           Case{"a part with a file that does not parse",
                {"Broken"},
                {"Broken: building it failed: 1 fault in the asset files:"}},
           Case{"the whole art",
                {},
                {"broken.json: /symbols/Broken/frames: a symbol has at least 1 frame", "were not checked"}},
       }) {
    SCOPED_TRACE(c.what);
    engine::Runtime rt;
    AssetLibrary& lib = rt.library();
    // The files stay pending until something needs them, which is what lets the pendingFiles()
    // count below show what a part has read.
    lib.loadOnFirstUse(dir.path());
    g_uses = {{.path = "btnNext"}};
    lib.registerClass<Declares>("Scene");
    struct Title : engine::MovieClip {
      // title.json gives TitleScreen two frames and no layers, so "logo" is missing on both. The
      // row asks for "Title", which shows that the start of a symbol's name is enough to select
      // it.
      static ClassUses uses() { return {{.path = "logo"}}; }
    };
    lib.registerClass<Title>("TitleScreen");
    std::ostringstream out;
    const int faults =
        c.parts.empty() ? assetcheck::checkAssets(lib, out) : assetcheck::checkAssetsOf(lib, out, c.parts);
    // The whole check has two fragments but one fault, since "were not checked" is a closing
    // notice and is not counted: 2 - 1 = 1. The missing "btnNext" is not counted there either,
    // because a load fault stops the class checks.
    EXPECT_EQ(faults, static_cast<int>(c.faults.size() - (c.parts.empty() ? 1 : 0))) << out.str();
    for (const auto& f : c.faults) EXPECT_NE(out.str().find(f), std::string::npos) << f << "\n" << out.str();
    if (!c.parts.empty()) {
      // Three files start out pending. A part that loads takes one away and leaves 2, while
      // broken.json fails to load and stays pending, so the count remains 3.
      EXPECT_EQ(lib.pendingFiles(), c.parts[0] == "Broken" ? 3u : 2u) << "only the part's file is read";
    }
  }
}

TEST(AssetCheck, ReportsLoadFaultsAndChecksNothingMore) {
  engine::Runtime rt;
  AssetLibrary& lib = rt.library();
  std::ostringstream out;
  // The missing folder is the single fault; the notice that the classes were not checked adds
  // nothing to the count.
  EXPECT_EQ(assetcheck::checkAssetFiles(lib, {std::string(QUILLABY_ASSETS_DIR) + "/no-such-folder"}, out), 1);
  EXPECT_NE(out.str().find("no such file or folder"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("were not checked"), std::string::npos) << out.str();
}

}  // namespace
