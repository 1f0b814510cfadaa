// The classroom scene's task chain on a stand-in of its art: the test plays the animations'
// part by calling the callbacks the clips would call when they end, and taps as a player would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "classroom_world.hpp"

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace level1_tests {
namespace {

// An element that find() does not return reads as a text no check here expects, so the check fails
// with a readable message instead of through a null pointer.
std::string labelOf(Step1_Quillaby& s, const std::string& name) {
  auto c = engine::Element<engine::MovieClip>(s, name).find();
  return c ? c->currentLabel() : "(absent)";
}
int frameOf(Step1_Quillaby& s, const std::string& name) {
  auto c = engine::Element<engine::MovieClip>(s, name).find();
  return c ? c->currentFrame() : -1;
}
// Reads the element's own flag, not those of its parents. A missing element also gives false.
bool takesTaps(Step1_Quillaby& s, const std::string& name) {
  auto e = engine::findByPath(s, name);
  return e && e->mouseEnabled();
}
bool shown(Step1_Quillaby& s, const std::string& name) {
  auto e = engine::findByPath(s, name);
  return e && e->visible();
}

// The child whose turn the hint hand shows, with its tap area.
struct Turn {
  int handFrame;
  Who who;
  const char* child;
  const char* hit;
  // The scene element that is tapped and read for labels. It is pomsy1 for pomsy, since the scene
  // also has a pomsy2 at the front.
  const char* instance;
};
constexpr Turn kTurns[] = {{4, Who::H, "pomsy", "hHit", "pomsy1"},
                           {5, Who::J, "ruffo", "jHit", "ruffo"},
                           {7, Who::A, "oriko", "aHit", "oriko"},
                           {8, Who::M, "dalla", "mHit", "dalla"}};
// Returns a pointer into kTurns, so callers can compare rows by address; null when the hand shows
// anything but a child's turn.
const Turn* turnShown(Step1_Quillaby& s) {
  for (const auto& t : kTurns)
    if (frameOf(s, "hand1") == t.handFrame) return &t;
  return nullptr;
}

// The level is played in two halves because the mini game lies between them and replaces the
// scene. ASSERT_ macros return only from the function they stand in, so the helpers are void and
// callers wrap them in ASSERT_NO_FATAL_FAILURE; otherwise a test would run on after a broken step.
class Classroom : public ::testing::Test {
 protected:
  // The first half from the teacher's entrance to the last paper on its table, checking each
  // step as it goes; `refusedPaper` drops the first paper on a wrong table once.
  void playFirstHalf(bool refusedPaper = false) {
    s = w.start();
    ASSERT_TRUE(s);
    EXPECT_EQ(w.host.print("txtTime"), "txtTime \"06:00\"");
    EXPECT_EQ(labelOf(*s, "teacher"), "blank");
    EXPECT_FALSE(shown(*s, "paper1"));
    EXPECT_FALSE(shown(*s, "pWeight"));
    // Three ticks without her and a fourth with her pin the exact frame; a single longer wait
    // would also pass if she came early.
    w.host.tick(3);
    EXPECT_EQ(labelOf(*s, "teacher"), "blank");
    auto mark = w.mark();
    w.host.tick(1);
    EXPECT_EQ(labelOf(*s, "teacher"), "comeAnim") << "on the 5th running frame";
    EXPECT_THAT(w.soundsPlayed(mark), Contains("SOUND_APPEAR"));

    // 1. The teacher wants Wendo at the front.
    s->teacherCame();
    EXPECT_EQ(labelOf(*s, "teacher"), "normal");
    w.tap("wendo1");
    EXPECT_FALSE(s->dragObject) << "not before her bubble stands";
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    w.tap("wendo1");
    ASSERT_TRUE(s->dragObject);
    EXPECT_EQ(s->dragObject->name(), "Dwendo");
    EXPECT_EQ(labelOf(*s, "wendo1"), "blank");
    // While he is carried he stands at neither place, so there is no current Wendo until the drop
    // makes it wendo2.
    EXPECT_EQ(s->currentWendo, nullptr);
    EXPECT_EQ(frameOf(*s, "hand1"), 2);
    // Unlike a refused paper, Wendo dropped on the floor neither flies back nor costs bar frames:
    // the bar stays at 1.
    w.tap("floor");
    EXPECT_TRUE(s->dragObject) << "Wendo dropped elsewhere stays carried";
    EXPECT_FALSE(s->t1->isPlaying());
    EXPECT_EQ(frameOf(*s, "gameBar"), 1);
    w.tap("hitPlace");
    EXPECT_FALSE(s->dragObject);
    EXPECT_EQ(s->gameScore, 100);
    EXPECT_EQ(frameOf(*s, "gameBar"), 11) << "the level's first act";
    EXPECT_EQ(labelOf(*s, "teacher"), "newDiag");
    EXPECT_EQ(labelOf(*s, "wendo2"), "normal");
    EXPECT_EQ(s->currentWendo, engine::Element<engine::MovieClip>(*s, "wendo2").find());
    EXPECT_FALSE(takesTaps(*s, "hitPlace"));
    EXPECT_EQ(frameOf(*s, "bubbleT"), 1);

    // 2. Wendo introduces himself.
    s->newDiagDone();
    EXPECT_EQ(labelOf(*s, "teacher"), "normal1");
    EXPECT_EQ(engine::findByPath(*s, "bubbleK")->x(), 353);
    EXPECT_EQ(engine::findByPath(*s, "bubbleK")->y(), 307);
    ASSERT_TRUE(w.waitCanAct(*s, 'K'));
    w.tap("wendo2");
    EXPECT_EQ(s->gameScore, 200);
    // From the first act's 11 the bar moves on by 3: 11 + 3 = 14.
    EXPECT_EQ(frameOf(*s, "gameBar"), 14);
    EXPECT_EQ(labelOf(*s, "wendo2"), "talkAnim");
    EXPECT_EQ(frameOf(*s, "bubbleK"), 1);
    mark = w.mark();
    s->newDiagDone1();
    for (const char* kid : {"pomsy1", "ruffo", "oriko", "dalla"}) EXPECT_EQ(labelOf(*s, kid), "clap");
    EXPECT_THAT(w.soundsPlayed(mark), Contains("SOUND_GCLAP"));
    // 19 ticks and then one more show that the clap ends on the 20th, neither sooner nor later.
    w.host.tick(19);
    EXPECT_EQ(labelOf(*s, "pomsy1"), "clap");
    w.host.tick(1);
    EXPECT_EQ(labelOf(*s, "pomsy1"), "normal") << "the hold lasts 20 frames";
    EXPECT_THAT(w.soundsStopped(mark), Contains("SOUND_GCLAP"));

    // 3. Wendo goes to his place.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    EXPECT_TRUE(takesTaps(*s, "hitPlace"));
    w.tap("hitPlace");
    ASSERT_TRUE(s->dragObject);
    EXPECT_EQ(labelOf(*s, "wendo2"), "blank");
    EXPECT_EQ(frameOf(*s, "hand1"), 3);
    EXPECT_TRUE(takesTaps(*s, "hitPlace1"));
    w.tap("hitPlace1");
    EXPECT_FALSE(s->dragObject);
    EXPECT_EQ(s->gameScore, 300);
    EXPECT_EQ(labelOf(*s, "teacher"), "intraDiag");
    EXPECT_EQ(labelOf(*s, "wendo1"), "normal");
    EXPECT_FALSE(takesTaps(*s, "hitPlace1"));

    // 4. The four introductions, in the order drawn.
    s->intraDone();
    EXPECT_EQ(s->T.nextAction, "intro");
    std::set<std::string> spoken;
    for (int turn = 0; turn < 4; ++turn) {
      // The order is drawn at random, so the test reads from the hint hand whose turn it is.
      const Turn* t = turnShown(*s);
      ASSERT_TRUE(t) << "the hand points at a child";
      // isWaiting is false while a need is open and true again once the tap has met it.
      EXPECT_FALSE(s->state(t->who).isWaiting) << "the child's need is open at once";
      // Another child does not answer.
      const Turn& other =
          *std::find_if(std::begin(kTurns), std::end(kTurns), [&](const Turn& o) { return &o != t; });
      // other is the first row that is not the current one: ruffo on pomsy's turn, pomsy on the
      // rest.
      const int before = s->gameScore;
      w.tap(other.instance);
      EXPECT_EQ(s->gameScore, before) << other.child << " out of turn";
      w.tap(t->instance);
      EXPECT_EQ(s->gameScore, before + 100);
      EXPECT_TRUE(s->state(t->who).isWaiting);
      EXPECT_EQ(labelOf(*s, t->instance), "introAnim");
      EXPECT_EQ(frameOf(*s, "hand1"), 1);
      spoken.insert(t->child);
      s->introDone();
    }
    // Four different names mean that no child was drawn twice. With 300 points before the loop,
    // four acts make 700.
    EXPECT_EQ(spoken.size(), 4u);
    EXPECT_EQ(s->gameScore, 700);
    EXPECT_EQ(labelOf(*s, "teacher"), "normal");

    // 5. The teacher asks to be tapped; the class agrees.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    EXPECT_EQ(frameOf(*s, "hand1"), 9);
    w.tap("teacher");
    EXPECT_EQ(s->gameScore, 800);
    EXPECT_EQ(labelOf(*s, "teacher"), "workDiag");
    EXPECT_EQ(frameOf(*s, "hand1"), 1);
    s->workDiagDone();
    for (const char* kid : {"pomsy1", "wendo1", "ruffo", "oriko", "dalla"})
      EXPECT_EQ(labelOf(*s, kid), "okAnim");
    s->okDone();
    EXPECT_EQ(labelOf(*s, "teacher"), "helpDiag");
    EXPECT_EQ(labelOf(*s, "pomsy1"), "lookMam");
    s->pomsy1->gotoAndStop("okAnim1");  // as the teacher's help line does at its end
    s->pomsyOkDone();
    EXPECT_EQ(labelOf(*s, "pomsy1"), "normal");

    // 6. The paper stack is put aside.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    EXPECT_EQ(frameOf(*s, "hand1"), 10);
    w.tap("paper");
    EXPECT_EQ(s->gameScore, 900);
    EXPECT_TRUE(shown(*s, "pWeight"));
    EXPECT_EQ(frameOf(*s, "paper"), 2);
    EXPECT_EQ(s->T.nextAction, "wantPaper");

    // 7. Four papers, one table at a time.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    std::set<std::string> tables;
    for (int paper = 0; paper < 4; ++paper) {
      // Copied, because the name is still needed after the drop, when randAct may already hold the
      // next table.
      const std::string table = s->randAct;
      // rfind from position 0 returns 0 only for a prefix. The digit taken from the end below
      // relies on this form: hitTable3 gives 3.
      ASSERT_EQ(table.rfind("hitTable", 0), 0u) << table;
      EXPECT_EQ(tables.count(table), 0u) << "each table once";
      tables.insert(table);
      const int tableNo = table.back() - '0';
      w.tap("paper");
      ASSERT_TRUE(s->dragObject);
      EXPECT_EQ(s->dragObject->name(), "Dpaper");
      // The stack stands at 2 when put aside and moves one frame for each paper taken: 3, 4, 5, 6.
      EXPECT_EQ(frameOf(*s, "paper"), 3 + paper);
      EXPECT_EQ(frameOf(*s, "hand1"), 10 + tableNo);
      EXPECT_TRUE(takesTaps(*s, table));
      if (refusedPaper && paper == 0) {
        const std::string wrong = tableNo == 1 ? "hitTable2" : "hitTable1";
        const int bar = frameOf(*s, "gameBar");
        mark = w.mark();
        w.tap(wrong);
        EXPECT_TRUE(s->t1->isPlaying()) << "the paper flies back";
        EXPECT_EQ(frameOf(*s, "gameBar"), bar - 2);
        EXPECT_EQ(labelOf(*s, "teacher"), "tense");
        EXPECT_THAT(w.soundsPlayed(mark), ElementsAreArray({"SOUND_DROP"}));
        // Gives the flight home time to end. The paper then counts as back, so the stack goes from
        // 3 to 2 again.
        w.host.tick(12);
        EXPECT_FALSE(s->dragObject);
        EXPECT_EQ(frameOf(*s, "paper"), 2) << "the paper is back on the stack";
        EXPECT_EQ(frameOf(*s, "hand1"), 1);
        // No table stays open without a paper in hand; the tables must be closed until the paper
        // is picked up again.
        for (const char* t : {"hitTable1", "hitTable2", "hitTable3", "hitTable4"})
          EXPECT_FALSE(takesTaps(*s, t));
        // table and the set of used tables were fixed before the refusal, so a new draw here would
        // break the drop below.
        EXPECT_EQ(s->randAct, table) << "the same table stays drawn";
        w.tap("paper");
        EXPECT_EQ(frameOf(*s, "paper"), 3);
        EXPECT_EQ(frameOf(*s, "hand1"), 10 + tableNo);
      }
      w.tap(table);
      EXPECT_FALSE(s->dragObject);
      EXPECT_TRUE(shown(*s, "paper" + std::to_string(tableNo)));
      EXPECT_FALSE(takesTaps(*s, table));
      EXPECT_EQ(labelOf(*s, "teacher"), "normal");
      // 900 points came before the papers; each adds 100, so the four leave 1300.
      EXPECT_EQ(s->gameScore, 1000 + 100 * paper);
    }
    EXPECT_EQ(frameOf(*s, "paper"), 6);
    EXPECT_EQ(frameOf(*s, "bubbleT"), 1);
    EXPECT_TRUE(s->T.isWaiting);
    EXPECT_EQ(s->H.nextAction, "clickPaper");
    ASSERT_TRUE(w.waitCanAct(*s, 'H'));
  }

  // The second half from the return to the closing laugh, checking each step.
  void playSecondHalf() {
    // The return from the mini game builds a new scene, so the pointer from the first half must be
    // replaced.
    s = w.scene<Step1_Quillaby>();
    ASSERT_TRUE(s);
    EXPECT_EQ(frameOf(*s, "paper"), 6);
    EXPECT_EQ(labelOf(*s, "pomsy2"), "blank");
    EXPECT_EQ(labelOf(*s, "wendo2"), "blank");
    // The opening may or may not have run by now, depending on the ticks spent before the call;
    // three more bring it when it has not.
    if (labelOf(*s, "pomsy1") != "booAnim") w.host.tick(3);
    EXPECT_EQ(labelOf(*s, "pomsy1"), "booAnim");
    EXPECT_EQ(labelOf(*s, "wendo1"), "booAnim");
    EXPECT_EQ(labelOf(*s, "oriko"), "lookPomsy");
    EXPECT_EQ(labelOf(*s, "dalla"), "lookPomsy");

    // 1. The surprise and the photo; the report and the praise.
    s->playPhoto();
    EXPECT_EQ(frameOf(*s, "photoAnim"), 2);
    s->photoDone();
    EXPECT_EQ(frameOf(*s, "photoAnim"), 1);
    s->booDone();
    EXPECT_EQ(labelOf(*s, "pomsy1"), "finishDiag");
    s->finishedDone();
    EXPECT_EQ(labelOf(*s, "teacher"), "goodDiag");
    auto mark = w.mark();
    s->goodDone();
    EXPECT_THAT(w.soundsPlayed(mark), ElementsAreArray({"SOUND_LAUGH", "SOUND_LAUGHK", "SOUND_GCLAP"}));
    w.host.tick(20);
    EXPECT_EQ(labelOf(*s, "pomsy1"), "normal");
    EXPECT_EQ(frameOf(*s, "bell"), 2);
    EXPECT_THAT(w.soundsPlayed(mark), Contains("SOUND_BELL"));

    // 2. The bell rings for 20 frames.
    EXPECT_TRUE(s->bellFlag);
    // Again 19 ticks plus one, counted from the end of the clap, when the bell started.
    w.host.tick(19);
    EXPECT_EQ(frameOf(*s, "bell"), 2);
    w.host.tick(1);
    EXPECT_EQ(frameOf(*s, "bell"), 1);
    EXPECT_FALSE(s->bellFlag);
    EXPECT_EQ(s->H.loopCnt, 0);
    EXPECT_THAT(w.soundsStopped(mark), Contains("SOUND_BELL"));
    EXPECT_EQ(s->T.nextAction, "collectPaper");

    // 3. The teacher collects the papers, in any order.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    int collected = 0;
    for (const char* paper : {"paper3", "paper1", "paper4", "paper2"}) {
      w.tap(paper);
      ASSERT_TRUE(s->dragObject) << paper;
      EXPECT_FALSE(shown(*s, paper));
      EXPECT_EQ(frameOf(*s, "hand1"), 1);
      const int score = s->gameScore;
      w.tap("teacher");
      EXPECT_FALSE(s->dragObject);
      ++collected;
      // The count runs one ahead of the papers collected: 2 after the first, 5 after the fourth.
      // The paper clip inside the teacher uses the same number as its frame.
      EXPECT_EQ(s->paperCnt, collected + 1);
      EXPECT_EQ(labelOf(*s, "teacher"), "normal2");
      EXPECT_EQ(frameOf(*s, "teacher.innerTeacher.paper"), collected + 1);
      EXPECT_EQ(s->gameScore, score + 100);
      EXPECT_FALSE(shown(*s, paper)) << "the collected paper stays off its table";
    }
    EXPECT_EQ(s->T.nextAction, "wannaGo");
    EXPECT_EQ(frameOf(*s, "paper"), 6) << "the teacher's stack on the desk stays empty";

    // 4. The teacher leaves; Pomsy thinks.
    ASSERT_TRUE(w.waitCanAct(*s, 'T'));
    EXPECT_EQ(frameOf(*s, "hand1"), 16);
    mark = w.mark();
    w.tap("teacher");
    EXPECT_EQ(labelOf(*s, "teacher"), "goAnim");
    EXPECT_THAT(w.soundsPlayed(mark), Contains("SOUND_APPEAR"));
    s->teacherGone();
    EXPECT_EQ(labelOf(*s, "teacher"), "blank");
    EXPECT_EQ(labelOf(*s, "pomsy1"), "thinkAnim");
    s->thinkDone();

    // 5. Pomsy's party idea and the high five.
    ASSERT_TRUE(w.waitCanAct(*s, 'H'));
    w.tap("pomsy1");
    EXPECT_EQ(labelOf(*s, "pomsy1"), "partyDiag");
    EXPECT_EQ(labelOf(*s, "wendo1"), "lookPomsy");
    s->partyDiagDone();
    EXPECT_EQ(labelOf(*s, "wendo1"), "highfiveAnim");
    s->highfiveDone();

    // 6. Wendo is carried out to the front and leaves.
    ASSERT_TRUE(w.waitCanAct(*s, 'K'));
    w.tap("wendo1");
    ASSERT_TRUE(s->dragObject);
    EXPECT_TRUE(s->K.isWaiting) << "his need is met as he is picked up";
    EXPECT_EQ(frameOf(*s, "bubbleK"), 1);
    w.tap("floor");
    EXPECT_TRUE(s->dragObject);
    w.tap("hitPlace");
    EXPECT_FALSE(s->dragObject);
    EXPECT_EQ(labelOf(*s, "wendo2"), "goAnim");
    s->wendoGone();
    EXPECT_EQ(labelOf(*s, "wendo2"), "blank");

    // 7. Pomsy is carried to the front for her surprise.
    ASSERT_TRUE(w.waitCanAct(*s, 'H'));
    w.tap("pomsy1");
    ASSERT_TRUE(s->dragObject);
    EXPECT_EQ(s->dragObject->name(), "Dpomsy");
    EXPECT_EQ(s->currentPomsy, nullptr);
    // A long stretch without a tap: while Pomsy is carried, her need must not open again.
    w.host.tick(80);
    EXPECT_TRUE(s->H.isWaiting) << "no impatience while she is carried";
    w.tap("hitPlace");
    EXPECT_FALSE(s->dragObject);
    EXPECT_EQ(labelOf(*s, "pomsy2"), "surpriseDiag");
    EXPECT_EQ(s->currentPomsy, engine::Element<engine::MovieClip>(*s, "pomsy2").find());
    mark = w.mark();
    s->surpriseDiagDone();
    for (const char* kid : {"ruffo", "oriko", "dalla"}) EXPECT_EQ(labelOf(*s, kid), "yehAnim");
    EXPECT_THAT(w.soundsPlayed(mark), ElementsAreArray({"SOUND_CHEER", "SOUND_LAUGH"}));

    // 8. The closing step and the closing laugh.
    mark = w.mark();
    s->yehDone();
    EXPECT_TRUE(s->endFlag);
    EXPECT_EQ(frameOf(*s, "gameBar"), 100);
    EXPECT_FALSE(takesTaps(*s, "btnPause"));
    EXPECT_EQ(labelOf(*s, "pomsy2"), "endLaugh");
    EXPECT_THAT(w.soundsPlayed(mark), ElementsAreArray({"SOUND_LAUGHJ", "SOUND_LAUGHM", "SOUND_LAUGHA"}));
    // 1900 from the return plus eight acts of 100: four papers, the teacher's leaving, the party
    // idea and the two carries.
    EXPECT_EQ(s->gameScore, 2700);
    w.host.tick(20);
    EXPECT_TRUE(s->levelPop);
  }

  // Declared before s, so it is destroyed after it: the scene pointer is released while the world
  // still exists.
  ClassroomWorld w;
  std::shared_ptr<Step1_Quillaby> s;
};

TEST_F(Classroom, TheWholeLevelScores2700AndFillsTheBar) {
  ASSERT_NO_FATAL_FAILURE(playFirstHalf());
  const auto mark = w.mark();
  // Tapping her paper is the hand-over: score, bar and time go into Quillaby's static fields and
  // the scene is swapped.
  w.tap("paper1");
  EXPECT_EQ(Quillaby::totalScore1, 1400);
  // 11 after the first act and 3 for each of the 13 that follow: 11 + 39 = 50.
  EXPECT_EQ(Quillaby::barFrame, 50);
  EXPECT_TRUE(Quillaby::isPlayed);
  EXPECT_GT(Quillaby::lTime, 270);
  EXPECT_THAT(w.musicPlayed(mark), ElementsAreArray({"MUSIC_INGAME2"}));
  EXPECT_THAT(w.soundsStopped(mark), Contains("SOUND_AMB"));
  EXPECT_NE(w.scene<StandInProfessions>(), nullptr);
  const int leftAtHandOver = Quillaby::lTime;

  w.host.tick(10);  // the mini game hands back
  auto back = w.scene<Step1_Quillaby>();
  ASSERT_TRUE(back);
  // s still holds the first scene, so the new one cannot have been given the same address and the
  // comparison means something.
  EXPECT_NE(back, s);
  EXPECT_EQ(back->gameScore, 1900);
  EXPECT_EQ(frameOf(*back, "gameBar"), 60);
  EXPECT_EQ(back->levelTime, leftAtHandOver - 20);
  EXPECT_EQ(w.host.print("scoreText"), "scoreText \"1900\"");
  ASSERT_NO_FATAL_FAILURE(playSecondHalf());
  EXPECT_EQ(w.host.print("levelUp.scoreBox.levelScore"), "levelUp.scoreBox.levelScore \"2700\"");
  // s is the second scene by now, reassigned in playSecondHalf. Fatal, because the bonus expected
  // next is for a finish with at least 270 left.
  ASSERT_GE(s->levelTime, 270);
  EXPECT_EQ(w.host.print("levelUp.scoreBox.happyScore"), "levelUp.scoreBox.happyScore \"2650\"");
  EXPECT_EQ(Quillaby::totalScore1, 5350);
  EXPECT_EQ(Quillaby::star1, 1);
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(Classroom, APaperOnTheWrongTableFliesBackToTheStack) {
  ASSERT_NO_FATAL_FAILURE(playFirstHalf(true));
  w.tap("paper1");
  EXPECT_EQ(Quillaby::totalScore1, 1400) << "the score never goes down";
  // Two frames below the 50 of a first half without a refusal.
  EXPECT_EQ(Quillaby::barFrame, 48);
}

// While she collects them a refused paper flies back to its own table; the empty stack on the
// desk keeps its frame.
TEST_F(Classroom, ARefusedPaperInTheSecondHalfFliesBackToItsTable) {
  // The hand-over fields are filled in before start(), so the scene opens in its second half
  // without the first being played.
  Quillaby::isPlayed = true;
  Quillaby::lTime = 300;
  Quillaby::barFrame = 60;
  Quillaby::totalScore1 = 1900;
  s = w.start();
  ASSERT_TRUE(s);
  w.host.tick(3);  // the opening: the surprise
  s->goodDone();
  // 20 ticks of clapping and 20 of the bell, after which the teacher asks for the papers.
  w.host.tick(40);
  ASSERT_TRUE(w.waitCanAct(*s, 'T'));
  w.tap("paper2");
  w.tap("teacher");
  ASSERT_EQ(labelOf(*s, "teacher"), "normal2");
  w.tap("paper3");
  auto home = engine::findByPath(*s, "paper3");
  EXPECT_FALSE(home->visible());
  w.tap("floor");
  EXPECT_EQ(labelOf(*s, "teacher"), "tense2");
  // The accepted paper is worth 3 frames: 60 + 3 - 2 = 61.
  EXPECT_EQ(frameOf(*s, "gameBar"), 61) << "60, one paper on, two frames back";
  w.host.tick(12);
  EXPECT_FALSE(s->dragObject);
  EXPECT_TRUE(home->visible());
  EXPECT_EQ(frameOf(*s, "paper"), 6);
  w.tap("paper3");
  w.tap("teacher");
  EXPECT_EQ(labelOf(*s, "teacher"), "normal2");
  EXPECT_EQ(frameOf(*s, "teacher.innerTeacher.paper"), 3);
  // 1900 and two papers; the refusal cost bar frames but no points.
  EXPECT_EQ(s->gameScore, 2100);
}

// Every order of the four introductions and of the four tables comes up.
TEST_F(Classroom, EveryOrderOfIntroductionsAndTablesCanOccur) {
  s = w.start();
  ASSERT_TRUE(s);
  std::set<std::string> intros, tables;
  // With even draws, a given order out of 24 is missed in all 400 rounds with a chance of
  // (23/24)^400, about 4 in 100 million, so a gap points to the draw and not to bad luck.
  for (int round = 0; round < 400; ++round) {
    // Both draws take their names from arr2 and must not repeat one, so the list is filled afresh
    // before each set of four.
    s->arr2 = {"pomsy", "ruffo", "oriko", "dalla"};
    std::string order;
    for (int i = 0; i < 4; ++i) {
      s->decideRandomOrder();
      // One letter is enough: p, r, o and d all differ.
      order += s->randAct.substr(0, 1);
    }
    intros.insert(order);
    s->arr2 = {"hitTable1", "hitTable2", "hitTable3", "hitTable4"};
    order.clear();
    for (int i = 0; i < 4; ++i) {
      s->decideRandomPaper();
      order += s->randAct.back();
    }
    tables.insert(order);
  }
  EXPECT_EQ(intros.size(), 24u);
  EXPECT_EQ(tables.size(), 24u);
  // The count of 24 alone would also accept strings like ppro, so each order must hold four
  // different letters.
  for (const auto& o : intros) EXPECT_EQ(std::set<char>(o.begin(), o.end()).size(), 4u) << o;
}

}  // namespace
}  // namespace level1_tests
