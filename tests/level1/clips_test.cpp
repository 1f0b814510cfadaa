// The classroom's clips on the classroom's real art: each animation's frame actions land on the
// frame they belong to (an effect key the scene sounds, a callback of the scene, the holder moved
// to a label), the bubbles open the needs, the pass counters count, the clips do nothing when no
// classroom holds them, the figures report their tap areas, and the art has every element and
// label the scene and its clips rely on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "asset_check.hpp"
#include "engine/audio.hpp"
#include "game/quillaby.hpp"
#include "headless/headless_host.hpp"
#include "levels/level1/clips_classroom.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level_world.hpp"
#include "levels/register.hpp"
#include "sound/sound_controller.hpp"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level1_tests {

using namespace levels_tests;
namespace {

using Check = std::function<bool(Step1_Quillaby&)>;

// The game frame's art and the classroom's, with the game's class table: loaded once, copied into
// each test's host (a library holds only shared, unchanging timelines and drawings).
const engine::AssetLibrary& classroomLibrary() {
  static const engine::AssetLibrary library = [] {
    engine::AssetLibrary lib;
    const std::filesystem::path assets = QUILLABY_ASSETS_DIR;
    for (const auto& art :
         {assets / "links", assets / "game", assets / "levels" / "level1" / "classroom.json"})
      lib.load(art);
    levels::registerModule(lib);
    return lib;
  }();
  return library;
}

// The classroom scene built on its own on the stage of a fresh host, with the sound controller:
// nothing ticks the scene's own work, so what moves is only what its clips do. `init` sets it up
// as its container would (its effect keys, a fresh visit's clock and set-up).
class ClipWorld {
 public:
  explicit ClipWorld(bool init = true) {
    Quillaby::restoreStartValues();
    host.library() = classroomLibrary();
    // A short tone for every recording, so that every sound shows in the trace.
    auto& recordings = host.mixer().library();
    for (const auto* table : {&SoundController_Quillaby::kMusics[0], &SoundController_Quillaby::kSounds[0]}) {
      const std::size_t n = table == &SoundController_Quillaby::kMusics[0]
                                ? SoundController_Quillaby::kMusics.size()
                                : SoundController_Quillaby::kSounds.size();
      for (std::size_t i = 0; i < n; ++i)
        recordings.add(
            std::make_shared<engine::Sound>(table[i].assetClass, std::vector<std::int16_t>(2205, 800)));
    }
    Quillaby::soundController = std::make_unique<SoundController_Quillaby>();
    scene = host.library().createAs<Step1_Quillaby>("Step1_Quillaby");
    host.stage().addChild(scene);
    if (init) scene->init();
  }
  ~ClipWorld() { Quillaby::restoreStartValues(); }
  ClipWorld(const ClipWorld&) = delete;
  ClipWorld& operator=(const ClipWorld&) = delete;

  std::shared_ptr<engine::MovieClip> at(const std::string& path) const {
    return engine::Element<engine::MovieClip>(*scene, path).get();
  }
  std::string label(const std::string& path) const { return at(path)->currentLabel(); }
  void to(const std::string& path, const std::string& label) const { at(path)->gotoAndStop(label); }
  // The animation now playing inside a character clip.
  std::shared_ptr<engine::MovieClip> inner(const std::string& holder) const {
    for (const auto& child : at(holder)->children()) {
      auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child);
      if (clip && clip->symbolName() != "L1HitArea") return clip;
    }
    return nullptr;
  }

  // The sounds played or stopped since a mark in the trace, by constant.
  [[nodiscard]] std::size_t mark() const { return host.trace().size(); }
  [[nodiscard]] std::vector<std::string> sounds(std::size_t from, const char* verb) const {
    std::vector<std::string> out;
    const auto& t = host.trace();
    for (std::size_t i = from; i < t.size(); ++i) {
      std::istringstream line(t[i]);
      std::string tick, kind, constant, what;
      line >> tick >> kind >> constant >> what;
      if (kind == "sound" && what == verb) out.push_back(constant);
    }
    return out;
  }
  [[nodiscard]] std::vector<std::string> soundsPlayed(std::size_t from) const { return sounds(from, "play"); }
  [[nodiscard]] std::vector<std::string> soundsStopped(std::size_t from) const {
    return sounds(from, "stop");
  }
  [[nodiscard]] const std::vector<std::string>& errors() { return host.runtime().errors(); }

  host::HeadlessHost host;
  std::shared_ptr<Step1_Quillaby> scene;
};

// ---------------------------------------------------------------- frame actions

// What happens on a clip's action frame: a sound the scene plays (or stops) for an effect key,
// or a check that holds once the scene's callback has run (and not before).
struct ActionCase {
  const char* what;
  friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.what; }
  const char* holder;     // the character clip on the scene
  const char* label;      // the label the clip plays under
  const char* clipClass;  // the animation expected there
  int frame;              // its action frame
  const char* sound;      // the key's sound, or nullptr
  bool stops;             // the key stops that sound
  Check done;             // the callback's mark, or nullptr
  std::function<void(ClipWorld&)> before = {};
};

bool labelsAre(Step1_Quillaby& s, std::initializer_list<const char*> instances, const char* label) {
  return std::all_of(instances.begin(), instances.end(), [&](const char* name) {
    return engine::Element<engine::MovieClip>(s, name)->currentLabel() == label;
  });
}
bool labelIs(Step1_Quillaby& s, const char* instance, const char* label) {
  return labelsAre(s, {instance}, label);
}

void othersClap(ClipWorld& w) {
  for (const char* kid : {"pomsy1", "wendo1", "ruffo", "oriko", "dalla"}) w.to(kid, "clap");
}

// Every child back at "normal", and with no child left to introduce the teacher asks to be tapped.
bool introductionOver(Step1_Quillaby& s) {
  return labelsAre(s, {"pomsy1", "wendo1", "ruffo", "oriko", "dalla"}, "normal") &&
         s.T.nextAction == "clickMe";
}

const std::vector<ActionCase>& actionCases() {
  static const std::vector<ActionCase> cases = {
      // Pomsy
      {"Pomsy says her name", "pomsy1", "introAnim", "Babystnd3_4step_1d1_213", 7, "SOUND_POMSY", false,
       nullptr},
      {"Pomsy's introduction ends", "pomsy1", "introAnim", "Babystnd3_4step_1d1_213", 40, nullptr, false,
       introductionOver, othersClap},
      {"the class says OK", "pomsy1", "okAnim", "Babystnd3_4step_1d2copy2_226", 2, "SOUND_ALLOK", false,
       nullptr},
      {"the class's OK ends", "pomsy1", "okAnim", "Babystnd3_4step_1d2copy2_226", 13, nullptr, false,
       [](Step1_Quillaby& s) {
         return labelIs(s, "teacher", "helpDiag") && labelIs(s, "pomsy1", "lookMam");
       }},
      {"Pomsy says OK", "pomsy1", "okAnim1", "Babystnd3_4step_1d2copy_227", 2, "SOUND_HOK", false, nullptr},
      {"Pomsy's OK ends", "pomsy1", "okAnim1", "Babystnd3_4step_1d2copy_227", 13, nullptr, false,
       [](Step1_Quillaby& s) { return s.T.nextAction == "keepAside"; }},
      {"the surprise waits for the photo", "pomsy1", "booAnim", "Babystnd3_4step_boom_229", 7, nullptr, false,
       [](Step1_Quillaby& s) {
         return engine::Element<engine::MovieClip>(s, "photoAnim")->currentFrame() == 2;
       }},
      {"Pomsy starts her report", "pomsy1", "finishDiag", "Babystnd3_4step_1d4_228", 2, "SOUND_TALK", false,
       nullptr},
      {"Pomsy's report falls silent", "pomsy1", "finishDiag", "Babystnd3_4step_1d4_228", 19, "SOUND_TALK",
       true, nullptr},
      {"Pomsy's report ends", "pomsy1", "finishDiag", "Babystnd3_4step_1d4_228", 20, nullptr, false,
       [](Step1_Quillaby& s) {
         return labelIs(s, "teacher", "goodDiag") && labelIs(s, "pomsy1", "lookMam");
       }},
      {"Pomsy starts her party plan", "pomsy1", "partyDiag", "Babystnd3_4step1d4_234", 5, "SOUND_TALK", false,
       nullptr},
      {"Pomsy's party plan falls silent", "pomsy1", "partyDiag", "Babystnd3_4step1d4_234", 23, "SOUND_TALK",
       true, nullptr},
      {"Pomsy's party plan ends", "pomsy1", "partyDiag", "Babystnd3_4step1d4_234", 24, nullptr, false,
       [](Step1_Quillaby& s) {
         return labelsAre(s, {"pomsy1", "wendo1"}, "highfiveAnim");
       }},
      {"the high five claps", "pomsy1", "highfiveAnim", "Babystnd3_4step_hifive_235", 6, "SOUND_HIFIVE",
       false, nullptr},
      {"the high five ends", "pomsy1", "highfiveAnim", "Babystnd3_4step_hifive_235", 30, nullptr, false,
       [](Step1_Quillaby& s) {
         return s.K.nextAction == "pickMe" && labelsAre(s, {"pomsy1", "wendo1"}, "normal");
       }},
      {"Pomsy starts her surprise line", "pomsy2", "surpriseDiag", "Babystnd3_4step_1d3_307", 3, "SOUND_TALK",
       false, nullptr},
      {"Pomsy's surprise line falls silent", "pomsy2", "surpriseDiag", "Babystnd3_4step_1d3_307", 25,
       "SOUND_TALK", true, nullptr},
      {"Pomsy's surprise line ends", "pomsy2", "surpriseDiag", "Babystnd3_4step_1d3_307", 26, nullptr, false,
       [](Step1_Quillaby& s) {
         return labelIs(s, "pomsy2", "laugh") && labelsAre(s, {"ruffo", "oriko", "dalla"}, "yehAnim");
       }},
      // Wendo
      {"Wendo introduces himself", "wendo2", "talkAnim", "wendodiloofddf_295", 2, "SOUND_WENDO", false,
       nullptr},
      {"Wendo's introduction ends", "wendo2", "talkAnim", "wendodiloofddf_295", 17, nullptr, false,
       [](Step1_Quillaby& s) {
         return s.isHappy && labelsAre(s, {"pomsy1", "ruffo", "oriko", "dalla"}, "clap");
       }},
      {"Wendo says thank you", "wendo1", "highfiveAnim", "wendohifive_260", 7, "SOUND_WENDOTHANKS", false,
       nullptr},
      {"Wendo leaves", "wendo2", "goAnim", "wendo_going_out_304", 3, nullptr, false,
       [](Step1_Quillaby& s) { return s.H.nextAction == "pickMe" && labelIs(s, "wendo2", "blank"); }},
      // The friends
      {"Ruffo says his name", "ruffo", "introAnim", "Mc_Ulbrostep_1d1_92", 3, "SOUND_RUFFO", false, nullptr},
      {"Ruffo's introduction ends", "ruffo", "introAnim", "Mc_Ulbrostep_1d1_92", 20, nullptr, false,
       introductionOver, othersClap},
      {"Oriko says her name", "oriko", "introAnim", "Japni_step1_d1_173", 4, "SOUND_ORIKO", false, nullptr},
      {"Oriko's introduction ends", "oriko", "introAnim", "Japni_step1_d1_173", 20, nullptr, false,
       introductionOver, othersClap},
      {"Dalla says her name", "dalla", "introAnim", "teffastep_1d1_123", 3, "SOUND_DALLA", false, nullptr},
      {"Dalla's introduction ends", "dalla", "introAnim", "teffastep_1d1_123", 19, nullptr, false,
       introductionOver, othersClap},
      {"Oriko's OK puts her back", "oriko", "okAnim", "Japni_step1_d2_180", 13, nullptr, false,
       [](Step1_Quillaby& s) { return labelIs(s, "oriko", "normal"); }},
      // The teacher
      {"the teacher comes in", "teacher", "comeAnim", "teacher_coming_in_282", 3, nullptr, false,
       [](Step1_Quillaby& s) { return labelIs(s, "teacher", "lookKids"); }},
      {"the teacher has looked at the class", "teacher", "lookKids", "Tchr_Stndlookatkids_283", 13, nullptr,
       false,
       [](Step1_Quillaby& s) { return s.T.nextAction == "wantWendo" && labelIs(s, "teacher", "normal"); }},
      {"the teacher presents Wendo", "teacher", "newDiag", "Tchr_Stndstep1_d1_286", 4, "SOUND_TWENDO", false,
       nullptr},
      {"the teacher has presented Wendo", "teacher", "newDiag", "Tchr_Stndstep1_d1_286", 23, nullptr, false,
       [](Step1_Quillaby& s) { return s.K.nextAction == "clickMe" && labelIs(s, "teacher", "normal1"); }},
      {"the teacher asks for names", "teacher", "intraDiag", "Tchr_Stndstep1_d2_287", 3, "SOUND_TINTRODUCE",
       false, nullptr},
      {"the teacher has asked for names", "teacher", "intraDiag", "Tchr_Stndstep1_d2_287", 20, nullptr, false,
       [](Step1_Quillaby& s) { return s.T.nextAction == "intro"; }},
      {"the teacher has told the day's work", "teacher", "workDiag", "Tchr_Stndstep1_d3_288", 23, nullptr,
       false,
       [](Step1_Quillaby& s) {
         return labelsAre(s, {"pomsy1", "wendo1", "ruffo", "oriko", "dalla"}, "okAnim");
       }},
      {"the teacher has asked Pomsy for help", "teacher", "helpDiag", "Tchr_Stndstep1_d3copy_289", 23,
       nullptr, false,
       [](Step1_Quillaby& s) { return labelIs(s, "pomsy1", "okAnim1") && labelIs(s, "teacher", "normal1"); }},
      {"the teacher praises the class", "teacher", "goodDiag", "Tchr_Stndstep1_d4_290", 4, "SOUND_TGOOD",
       false, nullptr},
      {"the teacher's praise ends", "teacher", "goodDiag", "Tchr_Stndstep1_d4_290", 16, nullptr, false,
       [](Step1_Quillaby& s) {
         return s.isHappy && labelsAre(s, {"pomsy1", "wendo1"}, "laugh");
       }},
      {"the teacher leaves", "teacher", "goAnim", "teacher_going_out_291", 3, nullptr, false,
       [](Step1_Quillaby& s) { return labelIs(s, "teacher", "blank") && labelIs(s, "pomsy1", "thinkAnim"); }},
  };
  return cases;
}

class FrameActions : public ::testing::TestWithParam<ActionCase> {};

// Nothing on the frame before; the key sounds, or the callback has run, on the action frame itself.
TEST_P(FrameActions, HappenOnTheirFrame) {
  const auto& c = GetParam();
  ClipWorld w;
  if (c.before) c.before(w);
  w.to(c.holder, c.label);
  auto clip = w.inner(c.holder);
  ASSERT_TRUE(clip) << c.holder << " shows no animation at " << c.label;
  EXPECT_EQ(clip->symbolName(), c.clipClass);

  const auto mark = w.mark();
  w.host.tick(c.frame - 1);
  ASSERT_EQ(clip->currentFrame(), c.frame - 1);
  if (c.sound) {
    EXPECT_THAT(c.stops ? w.soundsStopped(mark) : w.soundsPlayed(mark), Not(Contains(c.sound)));
  }
  if (c.done) {
    EXPECT_FALSE(c.done(*w.scene)) << "already on frame " << c.frame - 1;
  }

  const auto onFrame = w.mark();
  w.host.tick();
  if (c.sound) {
    EXPECT_THAT(c.stops ? w.soundsStopped(onFrame) : w.soundsPlayed(onFrame), Contains(c.sound));
  }
  if (c.done) {
    EXPECT_TRUE(c.done(*w.scene)) << "not done on frame " << c.frame;
  }
  EXPECT_THAT(w.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Classroom, FrameActions, ::testing::ValuesIn(actionCases()), caseName<ActionCase>);

// A key that falls while the scene is silent (the clock at 0) sounds nothing; the clip still
// makes its call on its last frame.
TEST(FrameActions, ASilentSceneStillGetsTheCall) {
  ClipWorld w;
  w.scene->levelTime = 0;
  othersClap(w);
  w.to("ruffo", "introAnim");
  const auto mark = w.mark();
  w.host.tick(20);
  EXPECT_THAT(w.soundsPlayed(mark), Not(Contains("SOUND_RUFFO")));
  EXPECT_TRUE(introductionOver(*w.scene));
}

// The surprise stands on frame 7 while the photo is taken and plays on to its end when the scene
// restarts it, as the flash's end does.
TEST(FrameActions, TheSurpriseWaitsForThePhotoThenEnds) {
  ClipWorld w;
  w.to("pomsy1", "booAnim");
  auto boo = w.at("pomsy1.innerPomsy");
  w.host.tick(7 + 10);
  EXPECT_EQ(boo->currentFrame(), 7);
  EXPECT_FALSE(boo->isPlaying());
  EXPECT_NE(w.label("pomsy1"), "finishDiag");

  boo->play();
  w.host.tick(8);
  EXPECT_EQ(w.label("pomsy1"), "finishDiag");
  EXPECT_EQ(w.label("teacher"), "normal1");
}

// Wendo's high five stops on its last frame and calls nobody: Pomsy's clip ends both.
TEST(FrameActions, WendosHighFiveStopsOnItsLastFrame) {
  ClipWorld w;
  w.to("wendo1", "highfiveAnim");
  auto clip = w.inner("wendo1");
  w.host.tick(40);
  EXPECT_EQ(clip->currentFrame(), 30);
  EXPECT_EQ(w.label("wendo1"), "highfiveAnim");
  EXPECT_EQ(w.scene->K.nextAction, "");
}

// ---------------------------------------------------------------- pass counters

struct CounterCase {
  const char* what;
  friend void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.what; }
  const char* holder;
  const char* label;
  int passFrame;
  int passes;
  std::function<int&(Step1_Quillaby&)> counter;
  Check done;
};

class PassCounters : public ::testing::TestWithParam<CounterCase> {};

// The counter goes up on each arrival at the pass frame; the call comes on the last counted pass
// only, once, and the counter is back at 0.
TEST_P(PassCounters, CallOnceOnTheLastPass) {
  const auto& c = GetParam();
  ClipWorld w;
  w.to(c.holder, c.label);
  auto clip = w.inner(c.holder);
  ASSERT_TRUE(clip);
  const int loop = clip->totalFrames();
  ASSERT_GT(loop, c.passFrame);
  w.host.tick(c.passFrame);
  for (int pass = 1; pass < c.passes; ++pass) {
    EXPECT_EQ(c.counter(*w.scene), pass);
    EXPECT_FALSE(c.done(*w.scene)) << "called on pass " << pass;
    w.host.tick(loop);
  }
  EXPECT_TRUE(c.done(*w.scene));
  EXPECT_EQ(c.counter(*w.scene), 0);
  EXPECT_THAT(w.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, PassCounters,
    ::testing::Values(CounterCase{"Pomsy thinks five times", "pomsy1", "thinkAnim", 9, 5,
                                  [](Step1_Quillaby& s) -> int& { return s.H.loopCnt; },
                                  [](Step1_Quillaby& s) { return s.H.nextAction == "clickMe"; }},
                      CounterCase{"the friends cheer four times", "oriko", "yehAnim", 9, 4,
                                  [](Step1_Quillaby& s) -> int& { return s.A.loopCnt; },
                                  [](Step1_Quillaby& s) { return s.endFlag; }}),
    caseName<CounterCase>);

// ---------------------------------------------------------------- bubbles

struct BubbleCase {
  const char* what;
  friend void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.what; }
  const char* bubble;
  std::function<CharacterState&(Step1_Quillaby&)> state;
};

class Bubbles : public ::testing::TestWithParam<BubbleCase> {};

// Closed and still on frame 1; played from frame 2 it stands on "canAct" at frame 3 and the
// character's need is open.
TEST_P(Bubbles, OpenTheNeedAtCanAct) {
  const auto& c = GetParam();
  ClipWorld w;
  auto bubble = w.at(c.bubble);
  w.host.tick(5);
  EXPECT_EQ(bubble->currentFrame(), 1);
  EXPECT_FALSE(bubble->isPlaying());
  EXPECT_TRUE(c.state(*w.scene).isWaiting);

  c.state(*w.scene).waitingTime = 7;
  w.at(std::string(c.bubble) + ".hint")->gotoAndStop("wantPaper");
  bubble->gotoAndPlay(2);
  w.host.tick();
  EXPECT_EQ(bubble->currentLabel(), "canAct");
  EXPECT_FALSE(c.state(*w.scene).isWaiting);
  EXPECT_EQ(c.state(*w.scene).waitingTime, 0);
  w.host.tick(3);
  EXPECT_EQ(bubble->currentFrame(), 3);
  EXPECT_EQ(w.label(std::string(c.bubble) + ".hint"), "wantPaper") << "the hint keeps the need it was given";
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, Bubbles,
    ::testing::Values(
        BubbleCase{"Pomsy", "bubbleH", [](Step1_Quillaby& s) -> CharacterState& { return s.H; }},
        BubbleCase{"Wendo", "bubbleK", [](Step1_Quillaby& s) -> CharacterState& { return s.K; }},
        BubbleCase{"Ruffo", "bubbleJ", [](Step1_Quillaby& s) -> CharacterState& { return s.J; }},
        BubbleCase{"Dalla", "bubbleM", [](Step1_Quillaby& s) -> CharacterState& { return s.M; }},
        BubbleCase{"Oriko", "bubbleA", [](Step1_Quillaby& s) -> CharacterState& { return s.A; }},
        BubbleCase{"the teacher", "bubbleT", [](Step1_Quillaby& s) -> CharacterState& { return s.T; }}),
    caseName<BubbleCase>);

// ---------------------------------------------------------------- the papers in the teacher's arms

struct StackCase {
  const char* what;
  friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.what; }
  const char* label;
  int paperCnt;
};

class HeldStack : public ::testing::TestWithParam<StackCase> {};

// Each time her figure with the papers starts, the stack she holds shows paperCnt: also after her
// impatient pose.
TEST_P(HeldStack, ShowsThePapersCollected) {
  const auto& c = GetParam();
  ClipWorld w;
  w.scene->paperCnt = c.paperCnt;
  w.to("teacher", c.label);
  w.host.tick();
  auto stack = w.at("teacher.innerTeacher.paper");
  EXPECT_EQ(stack->currentFrame(), c.paperCnt);
  w.host.tick(60);
  EXPECT_EQ(stack->currentFrame(), c.paperCnt);
}

INSTANTIATE_TEST_SUITE_P(Classroom, HeldStack,
                         ::testing::Values(StackCase{"calm with one paper", "normal2", 2},
                                           StackCase{"calm with all four", "normal2", 5},
                                           StackCase{"impatient with three", "tense2", 4}),
                         caseName<StackCase>);

// ---------------------------------------------------------------- clips on their own

// Every clip class of the classroom, built alone on the stage (as the asset checker and a
// character shown on its own build it) plays through its frames without a scene and reports
// nothing.
class Alone : public ::testing::TestWithParam<const char*> {};

TEST_P(Alone, PlaysWithoutAScene) {
  ClipWorld w;
  w.host.stage().removeChild(w.scene.get());
  auto clip = w.host.library().create(GetParam());
  ASSERT_NE(dynamic_cast<engine::MovieClip*>(clip.get()), nullptr);
  w.host.stage().addChild(clip);
  const auto mark = w.mark();
  w.host.tick(90);
  EXPECT_THAT(w.errors(), IsEmpty());
  EXPECT_THAT(w.soundsPlayed(mark), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, Alone,
    ::testing::Values("Babystnd3_4step_1d1_213", "Babystnd3_4step_1d2copy2_226",
                      "Babystnd3_4step_1d2copy_227", "Babystnd3_4step_boom_229", "Babystnd3_4step_1d4_228",
                      "Babystnd3_4step1d3_230", "Babystnd3_4step1d4_234", "Babystnd3_4step_hifive_235",
                      "Babystnd3_4step_1d3_307", "Babystnd3_4normal1drag_365", "wendodiloofddf_295",
                      "wendohifive_260", "wendo_going_out_304", "Mc_Ulbrostep_1d1_92", "Japni_step1_d1_173",
                      "teffastep_1d1_123", "Japni_step1_d2_180", "Japni_yeah_181",
                      "Mc_teacherstandingstep1_261", "teacher_coming_in_282", "Tchr_Stndlookatkids_283",
                      "Tchr_Stndstep1_d1_286", "Tchr_Stndstep1_d2_287", "Tchr_Stndstep1_d3_288",
                      "Tchr_Stndstep1_d3copy_289", "Tchr_Stndstep1_d4_290", "teacher_going_out_291",
                      "Tchr_Stnddovrin_275", "L1TeacherTenseHolding", "hintbubbletpmy1_320",
                      "hintbubbletwendo_322", "hintbubbletruffo_327", "hintbubbletdalla_328",
                      "hintbubbletoriko_326", "hintbubbleteacher1_317", "D_144", "octagonpearl_153",
                      "PomsyInClass_Quillaby", "WendoInClass_Quillaby"),
    [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// The still clips stand on their first frame until the scene moves them.
TEST(Alone, StillClipsStandOnTheirFirstFrame) {
  ClipWorld w(false);
  w.host.tick(30);
  for (const char* name : {"hand1", "gameBar", "bell", "photoAnim", "paper", "pomsy1", "wendo1", "ruffo",
                           "oriko", "dalla", "teacher", "bubbleT.hint", "pWeight"}) {
    EXPECT_EQ(w.at(name)->currentFrame(), 1) << name;
    EXPECT_FALSE(w.at(name)->isPlaying()) << name;
  }
}

// ---------------------------------------------------------------- where taps land

struct TapCase {
  const char* what;
  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.what; }
  double x, y;         // a place a child would touch, on the stage
  const char* target;  // the name the scene is told
};

class Taps : public ::testing::TestWithParam<TapCase> {};

// The classroom as its return visit shows it: everyone at their places, the teacher taking
// taps, the papers on their tables, the hit areas off. The bubbles and the hint hand never catch
// a tap.
TEST_P(Taps, ReportTheirElement) {
  const auto& c = GetParam();
  ClipWorld w(false);
  for (const char* hit : {"hitPlace", "hitPlace1", "hitTable1", "hitTable2", "hitTable3", "hitTable4"})
    w.at(hit)->setMouseEnabled(false);
  w.host.tick();
  // The bubbles over the figures stand open, as while a need waits.
  for (const char* b : {"bubbleT", "bubbleH", "bubbleK"}) w.at(b)->gotoAndStop(3);
  w.at("hand1")->gotoAndStop(4);
  auto got = w.host.tapAt(c.x, c.y);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name(), c.target) << "at " << got->path();
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, Taps,
    ::testing::Values(
        TapCase{"Pomsy's face", 450, 372, "hHit"}, TapCase{"Pomsy's dress", 452, 418, "hHit"},
        TapCase{"Wendo's face", 552, 356, "kHit"}, TapCase{"Wendo's shirt", 552, 405, "kHit"},
        TapCase{"Ruffo's face", 512, 255, "jHit"}, TapCase{"Oriko's face", 722, 255, "aHit"},
        TapCase{"Dalla's face", 712, 355, "mHit"}, TapCase{"Dalla's hair", 672, 340, "mHit"},
        TapCase{"the teacher's face", 210, 275, "teacher"},
        TapCase{"the teacher's skirt", 210, 395, "teacher"}, TapCase{"the paper stack", 92, 346, "paper"},
        TapCase{"Pomsy's paper", 452, 437, "paper1"}, TapCase{"Ruffo's paper", 512, 305, "paper2"},
        TapCase{"Oriko's paper", 722, 305, "paper3"}, TapCase{"Dalla's paper", 712, 437, "paper4"},
        TapCase{"the pause button", 760, 34, "btnPause"}),
    caseName<TapCase>);

// ---------------------------------------------------------------- the art

// The scene as the asset checker sees it, with what it declares it relies on.
class CheckedClassroom : public Step1_Quillaby {
 public:
  static engine::ClassUses uses() { return Step1_Quillaby::artUses(); }
};

// The classroom's art among all the game's art, with the game's whole class table and the
// scene's declared needs: every element and label the scene and its clips rely on is there.
TEST(Art, TheAssetCheckerPassesOnTheClassroom) {
  engine::AssetLibrary all;
  all.loadOnFirstUse(QUILLABY_ASSETS_DIR);
  levels::registerModule(all);
  all.registerClass<CheckedClassroom>("Step1_Quillaby");
  for (const char* cls : {"Step1_Quillaby", "PomsyInClass_Quillaby", "Mc_teacherstandingstep1_261",
                          "hintbubbleteacher1_317", "Tchr_Stnddovrin_275"})
    EXPECT_FALSE(all.classUses(cls).empty()) << cls;
  // The classroom file's symbols and these classes (all of the art: assets.check_shipped).
  std::ostringstream out;
  EXPECT_EQ(assetcheck::checkAssetsOf(
                all, out,
                {"classroom.json", "Step1_Quillaby", "PomsyInClass_Quillaby", "Mc_teacherstandingstep1_261",
                 "hintbubbleteacher1_317", "Tchr_Stnddovrin_275"}),
            0)
      << out.str();
}

}  // namespace
}  // namespace level1_tests
