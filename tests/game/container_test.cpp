// The scene container and the scene base: the build order, the six relays, the teardown walk,
// nothing reaching a scene after it has been left, and scenes that leave themselves from inside
// their own hooks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tween.hpp"
#include "world.hpp"

using namespace game_tests;
using engine::EventType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr EventType kRelayed[] = {EventType::MouseDown, EventType::EnterFrame, EventType::MouseMove,
                                  EventType::MouseOut,  EventType::MouseOver,  EventType::MouseUp};

int relaysOn(const Container_Quillaby& c) {
  int n = 0;
  for (int slot = 0; slot < 6; ++slot) {
    if (c.hasEventListener(kRelayed[slot], {&c, slot})) ++n;
  }
  return n;
}

// A world with a scene running: Play, then Start on the level card.
struct Running {
  Running() {
    w.start();
    w.host.tap("BtnPlay");
    w.host.tap("btnStart");
  }
  World w;
};

}  // namespace

TEST(Container, BuildsTheSceneOffStageStoppedAtFrameOneBeforeListening) {
  World w;
  w.start();
  Quillaby::currentLevel = 4;
  auto c = std::make_shared<Container_Quillaby>();
  ASSERT_TRUE(c->init());

  ASSERT_TRUE(c->step);
  EXPECT_EQ(c->step->symbolName(), "Step4_Quillaby");
  EXPECT_EQ(c->step->parent(), c.get());
  EXPECT_EQ(c->numChildren(), 1);
  EXPECT_EQ(c->step->CurrentStep, 1);  // the base's init ran
  EXPECT_THAT(journal(), ElementsAre("Welcome_Quillaby.init",
                                     "Step4_Quillaby.init in container off stage stopped frame 1"));
  EXPECT_EQ(relaysOn(*c), 6);
  EXPECT_THAT(w.traced("scene "), ElementsAre("scene Step4_Quillaby"));
  c->removeListeners();
}

TEST(Container, TheFirstTickReachesTheSceneAfterItsInitAndEveryTickAfter) {
  Running r;
  auto scene = r.w.scene();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->ticks, 0);
  r.w.host.tick(5);
  EXPECT_EQ(scene->ticks, 5);
  EXPECT_LT(journalIndex("Step1_Quillaby.init in container off stage stopped frame 1"),
            journalIndex("Step1_Quillaby.onEnter first"));
}

TEST(Container, RelaysPointerEventsWithTheTouchedElementsName) {
  Running r;
  r.w.host.tick();
  journal().clear();
  r.w.host.tap("kHit");  // the pose clip at (300, 300)
  // The press first brings the pointer over the pose.
  EXPECT_THAT(journal(),
              ElementsAre("Step1_Quillaby.onOver", "Step1_Quillaby.onDown kHit", "Step1_Quillaby.onUp kHit"));
  journal().clear();
  r.w.host.move(700, 50);  // off the pose, onto the ground
  EXPECT_THAT(journal(),
              ElementsAre("Step1_Quillaby.onOut", "Step1_Quillaby.onOver", "Step1_Quillaby.onMove"));
}

TEST(Container, TeardownStopsEveryClipRemovesEveryChildAndEmptiesStep) {
  Running r;
  r.w.host.tick(2);
  auto scene = r.w.scene();
  ASSERT_TRUE(scene);
  auto pose = std::dynamic_pointer_cast<engine::MovieClip>(scene->getChildByName("kHit"));
  auto inner = std::dynamic_pointer_cast<engine::MovieClip>(pose->getChildByName("inner"));
  auto empty = std::dynamic_pointer_cast<engine::MovieClip>(scene->getChildByName("emptyClip"));
  ASSERT_TRUE(pose && inner && empty);
  scene->play();
  ASSERT_TRUE(pose->isPlaying() && inner->isPlaying() && empty->isPlaying());
  const auto container = r.w.game->container;
  journal().clear();

  container->removeListeners();

  // removeLoopSounds came first, while the scene still stood whole in its container.
  EXPECT_THAT(journal(), ElementsAre("Step1_Quillaby.removeLoopSounds in container children 4"));
  EXPECT_FALSE(scene->isPlaying());
  EXPECT_FALSE(pose->isPlaying());
  EXPECT_FALSE(inner->isPlaying());
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_EQ(scene->numChildren(), 0);
  EXPECT_EQ(scene->parent(), nullptr);
  EXPECT_FALSE(container->step);
  EXPECT_EQ(relaysOn(*container), 0);
  EXPECT_FALSE(scene->lifetime().alive());

  container->removeListeners();  // a second teardown finds nothing to do
  EXPECT_EQ(journal().size(), 1u);
}

TEST(Container, TheWalkStopsNestedClipsAndPassesOverShapesAndTexts) {
  World w;
  auto top = w.host.library().create("TestPose");
  auto holder = std::make_shared<engine::DisplayObjectContainer>();  // a plain holder, not a clip
  auto deep = w.host.library().create("TestPose");
  holder->addChild(deep);
  top->addChild(holder);
  top->addChild(std::make_shared<engine::TextField>());
  Container_Quillaby::stopAllClips(*top);
  EXPECT_FALSE(top->isPlaying());
  EXPECT_FALSE(deep->isPlaying());
  EXPECT_FALSE(std::dynamic_pointer_cast<engine::MovieClip>(deep->getChildByName("inner"))->isPlaying());
}

TEST(Container, NoTickOrPointerEventReachesASceneAfterItIsLeft) {
  Running r;
  r.w.host.tick();
  auto old = r.w.scene();
  Quillaby::currentLevel = 2;
  r.w.game->startLevel();
  auto fresh = r.w.scene();
  ASSERT_TRUE(fresh);
  ASSERT_NE(old, fresh);
  const int ticks = old->ticks;
  const int pointer = old->pointerEvents;

  r.w.host.tick(3);
  r.w.host.tap("kHit");
  r.w.host.move(10, 10);

  EXPECT_EQ(old->ticks, ticks);
  EXPECT_EQ(old->pointerEvents, pointer);
  EXPECT_EQ(fresh->ticks, 3);
  EXPECT_GT(fresh->pointerEvents, 0);
}

TEST(Container, TweensOwnedByASceneEndWithIt) {
  Running r;
  auto scene = r.w.scene();
  auto pose = scene->getChildByName("kHit");
  bool finished = false;
  auto tween = engine::Tween::create(pose, engine::TweenProperty::X, engine::Easing::RegularEaseOut, 0, 100,
                                     0.4, scene->lifetime().watch());
  tween->onFinish([&] { finished = true; });
  tween->start();
  r.w.host.tick();
  r.w.host.keyBack();  // back to the title screen: the scene is left
  r.w.host.tick(20);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(tween->isPlaying());
}

// A scene that asks for another scene from inside its own hook runs on to the end of that hook
// (the sanitizer build proves nothing freed is touched), and only the new scene hears what follows.
struct SelfLeave {
  const char* what;
  const char* hook;
  std::function<void(World&)> trigger;
};

void PrintTo(const SelfLeave& c, std::ostream* os) {
  *os << c.what << " (in " << c.hook << ")";
}

class SceneLeavesItself : public ::testing::TestWithParam<SelfLeave> {};

TEST_P(SceneLeavesItself, RunsOnSafelyAndTheNewSceneTakesOver) {
  const auto& param = GetParam();
  Running r;
  r.w.host.tick();
  TestStep_Quillaby::actions()[std::string("Step1_Quillaby.") + param.hook] = [](TestStep_Quillaby& s,
                                                                                 engine::Event*) {
    Quillaby::currentLevel = 2;
    s.controller().startLevel();
    // Still inside the hook: the scene and its own fields are alive, its art is gone.
    s.afterHandover = "ran on with " + std::to_string(s.numChildren()) + " children";
    s.ticks += 1000;
  };
  std::weak_ptr<TestStep_Quillaby> old = r.w.scene();
  const int oldBefore = TestStep_Quillaby::alive();

  param.trigger(r.w);

  auto fresh = r.w.scene();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->symbolName(), "Step2_Quillaby");
  EXPECT_TRUE(old.expired()) << "the old scene is released once its hook has returned";
  EXPECT_EQ(TestStep_Quillaby::alive(), oldBefore);  // one out, one in
  EXPECT_EQ(r.w.screens(), std::vector<std::string>{"container"});
  EXPECT_THAT(r.w.errors(), IsEmpty());
  r.w.host.tick(2);
  EXPECT_EQ(fresh->ticks, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, SceneLeavesItself,
    ::testing::Values(SelfLeave{"from_onDown", "onDown", [](World& w) { w.host.tap("kHit"); }},
                      SelfLeave{"from_onEnter", "onEnter", [](World& w) { w.host.tick(); }},
                      SelfLeave{"from_onUp", "onUp", [](World& w) { w.host.tap("kHit"); }}),
    caseName<SelfLeave>);

TEST(Container, ASceneThatLeavesFromOnDownFinishesItsHookBeforeBeingFreed) {
  Running r;
  std::string seen;
  TestStep_Quillaby::actions()["Step1_Quillaby.onDown"] = [&](TestStep_Quillaby& s, engine::Event* e) {
    Quillaby::currentLevel = 2;
    s.controller().startLevel();
    seen = s.symbolName() + " " + e->targetName() + " " + (s.parent() ? "held" : "loose");
  };
  r.w.host.tap("kHit");
  EXPECT_EQ(seen, "Step1_Quillaby kHit loose");
}

TEST(Container, AnUnregisteredSceneIsAnErrorNamingTheNumberAndTheClass) {
  World w({"Step5_Quillaby"});
  w.start();
  Quillaby::currentLevel = 5;
  auto c = std::make_shared<Container_Quillaby>();
  EXPECT_FALSE(c->init());
  EXPECT_FALSE(c->step);
  EXPECT_EQ(relaysOn(*c), 0);
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors()[0], HasSubstr("scene 5"));
  EXPECT_THAT(w.errors()[0], HasSubstr("Step5_Quillaby"));
}

TEST(Container, ASceneNumberOutOfRangeIsAnError) {
  World w;
  w.start();
  for (int n : {0, 11, -3}) {
    Quillaby::currentLevel = n;
    auto c = std::make_shared<Container_Quillaby>();
    EXPECT_FALSE(c->init()) << n;
  }
  ASSERT_EQ(w.errors().size(), 3u);
  EXPECT_THAT(w.errors()[1], HasSubstr("scene number 11"));
}

TEST(Step, ReachesTheControllerTwoLevelsUpAndSaysSoWhenItCannot) {
  Running r;
  auto scene = r.w.scene();
  EXPECT_EQ(&scene->controller(), r.w.game.get());
  r.w.game->createWelcome();  // the scene is left
  EXPECT_THROW((void)scene->controller(), engine::ElementError);
  Step_Quillaby loose;
  try {
    (void)loose.controller();
    FAIL();
  } catch (const engine::ElementError& e) {
    EXPECT_THAT(e.what(), HasSubstr("not in a scene container"));
  }
}
