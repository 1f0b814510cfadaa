// The class registry, clip creation, and elements looked up by path with the messages a missing
// one gives.

#include "engine/library.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.hpp"

namespace {

using engine::AssetLibrary;
using engine::ClassUses;
using engine::DisplayObject;
using engine::Element;
using engine::ElementError;
using engine::MovieClip;
using engine::TextField;

// A scene of three frames: a box (with a button and a text inside) on frames 1-2, a title
// throughout.
const char* kScene = R"({
  "drawings": {"square": {"items": [{"rect": [0, 0, 10, 10], "fill": "#08f"}]}},
  "symbols": {
    "Button": {"frames": 2, "labels": {"up": 1, "down": 2},
               "layers": [{"spans": [{"frames": [1, 2], "drawing": "square", "name": "face"}]}]},
    "Box": {"layers": [{"spans": [{"frames": 1, "symbol": "Button", "name": "btn"}]},
                       {"spans": [{"frames": 1, "name": "label", "text": {"text": "3"}}]}]},
    "Scene": {"frames": 3, "labels": {"start": 1, "end": 3},
              "layers": [{"spans": [{"frames": [1, 2], "symbol": "Box", "name": "box"}]},
                         {"spans": [{"frames": [1, 3], "name": "title", "text": {"text": "Hello"}}]}]}
  }
})";

class CountingClip : public MovieClip {
 public:
  // Starts at 0 for a new clip, so a value of 1 after creation proves that constructed() ran once,
  // neither skipped nor repeated.
  int constructedCalls = 0;

 protected:
  void constructed() override { ++constructedCalls; }
};

class SceneClass : public CountingClip {
 public:
  static ClassUses uses() {
    // Two entries may share a path. The first asks that the button be there at the scene's label
    // "start", the second that the button itself have a label "down".
    return {{.path = "box.btn", .label = "start"}, {.path = "box.btn", .labels = {"down"}}};
  }
};

// Has no uses() and is unrelated to SceneClass, which the tests need for a class that declares
// nothing and for a cast that must fail.
class OtherClip : public MovieClip {};

struct LibraryTest : ::testing::Test {
  // Must stay above `lib`, which is a reference into this runtime: members are initialised in the
  // order they are declared.
  engine::Runtime rt;
  AssetLibrary& lib = rt.library();
  // The test framework builds a new fixture for each test, so classes registered in one test do
  // not reach the next.
  LibraryTest() { lib.loadText(kScene, "scene.json"); }

  std::shared_ptr<MovieClip> sceneOnStage() {
    auto scene = lib.create("Scene");
    // The name and the place on the stage give the clip the path "stage.scene", which the error
    // messages are expected to quote.
    scene->setName("scene");
    rt.stage().addChild(scene);
    return scene;
  }
};

// Scene shows a box and a title on frame 1, hence 2 children; Box holds a button and a label.
// CodeOnly has no symbol in the art, so it gets a single frame and no children but is still
// created under its name.
TEST_F(LibraryTest, CreatesRegisteredAndPlainClasses) {
  lib.registerClass<SceneClass>("Scene");
  lib.registerClass<CountingClip>("CodeOnly");  // a class that draws everything from code

  struct Case {
    std::string name;
    bool registered;
    int frames;
    int children;
  };
  const std::vector<Case> cases = {
      {"Scene", true, 3, 2},
      {"Box", false, 1, 2},
      {"CodeOnly", true, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = lib.create(c.name);
    ASSERT_TRUE(clip);
    // One cast serves both registered rows, because SceneClass derives from CountingClip; Box has
    // no class registered and comes out as a plain clip.
    EXPECT_EQ(dynamic_cast<CountingClip*>(clip.get()) != nullptr, c.registered);
    if (auto* counted = dynamic_cast<CountingClip*>(clip.get())) {
      EXPECT_EQ(counted->constructedCalls, 1);
    }
    EXPECT_EQ(clip->symbolName(), c.name);
    EXPECT_EQ(clip->totalFrames(), c.frames);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->numChildren(), c.children);
  }
  EXPECT_TRUE(lib.createAs<SceneClass>("Scene"));
}

TEST_F(LibraryTest, RefusesUnknownNamesAndWrongClasses) {
  try {
    (void)lib.create("Scnee");
    FAIL() << "created an unknown symbol";
  } catch (const ElementError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Scnee\""), std::string::npos) << e.what();
  }
  lib.registerClass<OtherClip>("Box");
  // The symbol exists and can be built, but as an OtherClip. The mismatch is raised as an error
  // instead of being returned as a null pointer.
  EXPECT_THROW((void)lib.createAs<SceneClass>("Box"), ElementError);
}

// Chain0 would need 5,000 levels. The last creation starts at Chain4936 (5000 - 64) and runs to
// Chain4999, which is exactly 64 clips, so the limit itself is still allowed.
TEST_F(LibraryTest, RefusesToBuildClipsNestedDeeperThanTheLimit) {
  // Symbols added from code pass no loader: a chain of 5,000, each holding the next, is refused
  // while it is built, with a message, and the program's stack is never at risk.
  for (int i = 0; i < 5000; ++i) {
    auto symbol = std::make_shared<engine::Symbol>();
    symbol->name = "Chain" + std::to_string(i);
    // The last symbol gets no layer, which ends the chain; otherwise it would refer to a
    // "Chain5000" that is not there.
    if (i + 1 < 5000) {
      engine::Span span;
      span.kind = engine::Span::Kind::Instance;
      // Names a symbol that is added only in the next round, so addSymbol has to accept it and the
      // name is looked up when a clip is built.
      span.ref = "Chain" + std::to_string(i + 1);
      span.keys.push_back({1, {}, engine::Ease::None});
      symbol->layers.push_back({"", {span}});
    }
    lib.addSymbol(symbol);
  }
  try {
    (void)lib.create("Chain0");
    ADD_FAILURE() << "built";
  } catch (const ElementError& e) {
    EXPECT_NE(std::string(e.what()).find("would nest clips more than 64 deep"), std::string::npos)
        << e.what();
  }
  // The 64 nearest the end of the chain still build.
  EXPECT_NE(lib.create("Chain" + std::to_string(5000 - engine::kMaxSymbolNesting)), nullptr);
}

TEST_F(LibraryTest, RecordsWhatAClassDeclaresItUses) {
  lib.registerClass<SceneClass>("Scene");
  lib.registerClass<OtherClip>("Box");
  // Stops the test if the count is wrong, since the next lines index entries 0 and 1.
  ASSERT_EQ(lib.classUses("Scene").size(), 2u);
  EXPECT_EQ(lib.classUses("Scene")[0].label, "start");
  EXPECT_EQ(lib.classUses("Scene")[1].labels, std::vector<std::string>{"down"});
  EXPECT_TRUE(lib.classUses("Box").empty()) << "a class without uses() still registers";
  lib.registerClass<OtherClip>("Scene");
  EXPECT_TRUE(lib.classUses("Scene").empty()) << "registering again replaces what was declared";
  // Scene was registered first and twice, yet the list has it once and after Box: the names come
  // back sorted and without repeats.
  EXPECT_EQ(lib.registeredClasses(), (std::vector<std::string>{"Box", "Scene"}));
}

TEST_F(LibraryTest, FindsElementsByDottedPath) {
  auto scene = sceneOnStage();
  struct Case {
    std::string path;
    std::string found;  // the name of what is found; "" for nothing
  };
  const std::vector<Case> cases = {
      {"box", "box"},     {"box.btn", "btn"},  {"box.btn.face", "face"},
      {"title", "title"}, {"box.nothing", ""}, {"nothing.btn", ""},
      {"title.x", ""},    {"box..btn", ""},    {"", ""},
      {"box.", ""},
  };
  for (const auto& c : cases) {
    // The path starts below the scene, so "scene" is not part of it. A step fails if no child has
    // that name, as in "box.nothing", or if the element before it holds no children, as the text
    // field does in "title.x". The result is then null, not an exception.
    auto found = engine::findByPath(*scene, c.path);
    EXPECT_EQ(found ? found->name() : "", c.found) << c.path;
  }
}

TEST_F(LibraryTest, AMissingElementNamesTheClipTheFrameThePathAndTheStep) {
  auto scene = sceneOnStage();
  struct Case {
    int frame;
    std::string path;
    std::vector<std::string> fragments;
  };
  const std::vector<Case> cases = {
      {1, "kHit", {"stage.scene (Scene, frame 1 \"start\")", "no element \"kHit\""}},
      {3,
       "box.btn",
       {"stage.scene (Scene, frame 3 \"end\")", "no element \"box.btn\"",
        "\"box\" is missing in stage.scene"}},
      {1,
       "box.knob.face",
       {"no element \"box.knob.face\"", "\"knob\" is missing in stage.scene.box (Box, frame 1)"}},
      {2, "title.text", {"frame 2 \"start\"", "\"title\" is a text field, which holds no \"text\""}},
  };
  for (const auto& c : cases) {
    // The message describes the clip as it stands, so the frame is set first. On frame 2 the label
    // is still "start", because a label holds until the next one, "end" on frame 3. Going from 3
    // back to 1 also brings the box back for the "knob" row.
    scene->gotoAndStop(c.frame);
    const std::string message = engine::missingElementMessage(*scene, c.path);
    for (const auto& f : c.fragments)
      EXPECT_NE(message.find(f), std::string::npos) << message << "\nlacks " << f;
  }
}

TEST_F(LibraryTest, ElementsFollowTheTimelineAndNameWhatIsMissing) {
  auto scene = sceneOnStage();
  // These are made once and used across the frame changes below, so the path has to be looked up
  // again at each use and not remembered. They refer to the scene, which is declared before them
  // and so outlives them.
  Element<MovieClip> btn{*scene, "box.btn"};
  Element<TextField> title{*scene, "title"};
  // Making an element of the wrong kind raises nothing; the mismatch shows when it is used, as
  // false from exists() and as an error from get().
  Element<TextField> boxAsText{*scene, "box"};

  EXPECT_TRUE(btn.exists());
  EXPECT_EQ(btn->symbolName(), "Button");
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_FALSE(boxAsText.exists()) << "a clip is not a text field";
  try {
    (void)boxAsText.get();
    ADD_FAILURE() << "a clip was taken for a text field";
  } catch (const ElementError& e) {
    EXPECT_NE(std::string(e.what()).find("of another kind"), std::string::npos) << e.what();
  }

  scene->gotoAndStop("end");  // the box's span ends at frame 2
  EXPECT_FALSE(btn.exists());
  try {
    (void)btn.get();
    ADD_FAILURE() << "an element outside its span was found";
  } catch (const ElementError& e) {
    // An element that is absent at this moment has to be reported with the clip, its current frame
    // and the full path, not just the step that failed.
    const std::string m = e.what();
    EXPECT_NE(m.find("stage.scene"), std::string::npos) << m;
    EXPECT_NE(m.find("frame 3"), std::string::npos) << m;
    EXPECT_NE(m.find("box.btn"), std::string::npos) << m;
  }
  scene->gotoAndStop(1);
  EXPECT_TRUE(btn.exists()) << "coming back makes the element again";
}

}  // namespace
