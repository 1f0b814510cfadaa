#pragma once
// The real classroom scene class on a plain stand-in of its art, drawn in code: every element it
// names, at places of its own, each character a still clip with every label the scene moves it
// to. No clip here calls the scene back: a test plays the part of the animations by calling the
// scene's callbacks itself, so the scene's own tables and chain are tested apart from the art.

#include <memory>
#include <string>
#include <vector>

#include "engine/builders.hpp"
#include "levels/level1/step1.hpp"
#include "levels/scheme_world.hpp"

namespace level1_tests {

using namespace levels_tests;

// Every label the classroom moves one of its people to, and the moods.
inline const std::vector<std::string>& classroomLabels() {
  static const std::vector<std::string> labels = {
      "normal",    "watch",      "tense",     "sobbing",   "blank",     "clap",         "introAnim",
      "lookLirra", "lookOriko",  "lookPomsy", "lookDalla", "lookMam",   "okAnim",       "okAnim1",
      "booAnim",   "finishDiag", "laugh",     "thinkAnim", "partyDiag", "highfiveAnim", "surpriseDiag",
      "endLaugh",  "talkAnim",   "goAnim",    "yehAnim",   "comeAnim",  "lookKids",     "normal1",
      "newDiag",   "intraDiag",  "workDiag",  "helpDiag",  "goodDiag",  "normal2",      "tense2"};
  return labels;
}

// Where the stand-in classroom puts things, in stage coordinates.
struct ClassroomPlace {
  const char* name;
  double x, y, w, h;
  [[nodiscard]] Place centre() const { return {x + w / 2, y + h / 2}; }
};
inline const std::vector<ClassroomPlace>& classroomPlaces() {
  static const std::vector<ClassroomPlace> p = {
      {"pomsy1", 40, 250, 80, 100},     {"wendo1", 170, 250, 80, 100},    {"ruffo", 300, 250, 80, 100},
      {"oriko", 430, 250, 80, 100},     {"dalla", 560, 250, 80, 100},     {"teacher", 640, 40, 100, 160},
      {"pomsy2", 200, 70, 80, 100},     {"wendo2", 320, 70, 80, 100},     {"hitPlace", 180, 60, 260, 130},
      {"hitPlace1", 170, 250, 80, 100}, {"hitTable1", 30, 380, 100, 60},  {"hitTable2", 160, 380, 100, 60},
      {"hitTable3", 290, 380, 100, 60}, {"hitTable4", 420, 380, 100, 60}, {"paper1", 60, 395, 40, 30},
      {"paper2", 190, 395, 40, 30},     {"paper3", 320, 395, 40, 30},     {"paper4", 450, 395, 40, 30},
      {"paper", 560, 400, 60, 40},      {"pWeight", 575, 390, 30, 15},    {"bell", 740, 120, 40, 40},
      {"floor", 700, 300, 10, 10}};
  return p;
}
inline Place centreOf(const std::string& name) {
  for (const auto& p : classroomPlaces())
    if (name == p.name) return p.centre();
  return {0, 0};
}

inline void addClassroomArt(engine::AssetLibrary& lib) {
  using namespace testing_support;
  addSchemeParts(lib);  // the bar, hand, pause button, photo holder, cursor and panel
  const engine::Color clear{0, 0, 0, 0};
  const int n = static_cast<int>(classroomLabels().size());
  auto still = [&](const std::string& symbol, int frames, std::vector<engine::Span> children = {},
                   engine::Color colour = {0.9, 0.6, 0.4, 1}, double w = 80, double h = 100) {
    SymbolBuilder b(symbol, frames);
    b.layer({drawing("", box(0, 0, w, h, colour), 1, frames)});
    if (!children.empty()) b.layer(children);
    b.into(lib);
    lib.registerClass<StandsOnEveryFrame>(symbol);
  };
  auto labelled = [&](const std::string& symbol, std::vector<engine::Span> children, engine::Color colour,
                      double w, double h) {
    SymbolBuilder b(symbol, n);
    for (int i = 0; i < n; ++i) b.label(classroomLabels()[static_cast<std::size_t>(i)], i + 1);
    b.layer({drawing("", box(0, 0, w, h, colour), 1, n)});
    if (!children.empty()) b.layer(children);
    b.into(lib);
    lib.registerClass<StandsOnEveryFrame>(symbol);
  };
  // A tap area inside a child's pose, on every frame.
  auto tapArea = [&](const std::string& name) {
    still("ClassTapArea_" + name, 1, {}, clear, 60, 60);
    auto s = instance(name, "ClassTapArea_" + name, 1, n, {10, 10});
    s.mouseChildren = false;
    return s;
  };
  labelled("ClassPomsy", {tapArea("hHit"), instance("innerPomsy", "ClassInner", 1, n)}, {1, 0.6, 0.8, 1}, 80,
           100);
  labelled("ClassWendo", {tapArea("kHit"), instance("innerWendo", "ClassInner", 1, n)}, {0.4, 0.6, 1, 1}, 80,
           100);
  labelled("ClassRuffo", {tapArea("jHit")}, {0.6, 0.4, 0.2, 1}, 80, 100);
  labelled("ClassOriko", {tapArea("aHit")}, {1, 0.8, 0.2, 1}, 80, 100);
  labelled("ClassDalla", {tapArea("mHit")}, {0.6, 0.9, 0.4, 1}, 80, 100);
  labelled("ClassFront", {}, {0.8, 0.8, 1, 1}, 80, 100);
  still("ClassStack", 6, {}, {1, 1, 1, 1}, 60, 40);
  SymbolBuilder("ClassInner", 2).layer({instance("paper", "ClassStack", 1, 2, {10, 60})}).into(lib);
  labelled("ClassTeacher", {instance("innerTeacher", "ClassInner", 1, n)}, {0.7, 0.3, 0.6, 1}, 100, 160);
  still("ClassBell", 2, {}, {1, 0.8, 0, 1}, 40, 40);
  still("ClassBox", 1, {}, {1, 1, 1, 1}, 40, 30);
  still("ClassArea", 1, {}, clear, 1, 1);
  still("ClassFloor", 1, {}, clear, 800, 480);
  still("ClassDrag", 1, {}, {0.5, 0.5, 0.5, 1}, 40, 40);

  auto place = [&](const std::string& name, const std::string& symbol, bool whole = false) {
    for (const auto& p : classroomPlaces()) {
      if (name != p.name) continue;
      engine::Transform t{p.x, p.y};
      if (symbol == "ClassArea" || symbol == "ClassBox") {
        t.scaleX = symbol == "ClassArea" ? p.w : p.w / 40;
        t.scaleY = symbol == "ClassArea" ? p.h : p.h / 30;
      }
      auto s = instance(name, symbol, 1, 1, t);
      if (whole) s.mouseChildren = false;
      return s;
    }
    return instance(name, symbol, 1, 1);
  };

  std::vector<engine::Span> bubbles;
  const std::vector<std::pair<char, Place>> bubbleAt = {{'H', {40, 200}},  {'K', {170, 200}},
                                                        {'J', {300, 200}}, {'M', {560, 200}},
                                                        {'A', {430, 200}}, {'T', {560, 20}}};
  for (const auto& [letter, at] : bubbleAt)
    bubbles.push_back(instance(std::string("bubble") + letter, "ClassBubble", 1, 1, {at.x, at.y}));
  // The classroom's bubbles: hint frames labelled with every need string.
  SymbolBuilder hint("ClassHint", 9);
  int f = 1;
  for (const char* need : {"wantWendo", "placeWendo", "clickMe", "keepAside", "wantPaper", "collectPaper",
                           "wannaGo", "clickPaper", "pickMe"})
    hint.label(need, f++);
  hint.layer({drawing("", box(0, 0, 30, 20), 1, 9)}).into(lib);
  lib.registerClass<StandsOnEveryFrame>("ClassHint");
  SymbolBuilder("ClassBubble", 3)
      .label("canAct", 3)
      .layer({drawing("", box(0, 0, 60, 40, {1, 1, 1, 1}), 2, 3)})
      .layer({instance("hint", "ClassHint", 1, 3, {10, 10})})
      .into(lib);
  lib.registerClass<TestBubble>("ClassBubble");

  SymbolBuilder("Step1_Quillaby", 1)
      .layer({drawing("", box(0, 0, 800, 480, {0.95, 0.9, 0.7, 1}), 1, 1)})
      .layer({place("paper1", "ClassBox"), place("paper2", "ClassBox"), place("paper3", "ClassBox"),
              place("paper4", "ClassBox")})
      .layer({place("hitTable1", "ClassArea"), place("hitTable2", "ClassArea"),
              place("hitTable3", "ClassArea"), place("hitTable4", "ClassArea")})
      .layer({place("paper", "ClassStack"), place("pWeight", "ClassBox"), place("bell", "ClassBell")})
      .layer({place("pomsy1", "ClassPomsy"), place("wendo1", "ClassWendo"), place("ruffo", "ClassRuffo"),
              place("oriko", "ClassOriko"), place("dalla", "ClassDalla"),
              place("teacher", "ClassTeacher", true)})
      .layer({place("hitPlace1", "ClassArea")})
      .layer({place("pomsy2", "ClassFront"), place("wendo2", "ClassFront")})
      .layer({place("hitPlace", "ClassArea")})
      .layer(bubbles)
      .layer({instance("gameBar", "SchemeBar", 1, 1, {600, 455}), instance("hand1", "SchemeHand", 1, 1),
              instance("btnPause", "SchemePause", 1, 1, {kPause.x - 20, kPause.y - 20}),
              text("scoreText", 1, 1, "0"), text("txtTime", 1, 1, "06:00"),
              instance("photoAnim", "SchemePhoto", 1, 1)})
      .layer({[] {
        auto blocker = instance("soundPannel", "ClassFloor", 1, 1);
        blocker.mouseEnabled = false;  // until something is carried
        blocker.mouseChildren = false;
        return blocker;
      }()})
      .layer({instance("levelUp", "SchemePanel", 1, 1)})
      .layer({instance("Dwendo", "ClassDrag", 1, 1, {-300, 0}),
              instance("Dpomsy", "ClassDrag", 1, 1, {-300, 0}),
              instance("Dpaper", "ClassDrag", 1, 1, {-300, 0})})
      .layer({instance("bigHand", "SchemeBigHand", 1, 1, {-500, 0})})
      .into(lib);
  lib.registerClass<Step1_Quillaby>("Step1_Quillaby");
}

// The professions mini game as far as the classroom sees it: when built it plays for a while and
// hands back five scored acts (500 points, 10 bar frames) and the clock less 20 seconds.
class StandInProfessions : public Step_Quillaby {
 public:
  void onEnter(engine::Event&) override {
    if (++ticks_ < 10 || handedBack_) return;
    handedBack_ = true;
    Quillaby::lTime -= 20;
    Quillaby::barFrame += 10;
    Quillaby::totalScore1 += 500;
    Quillaby::isPlayed = true;
    Quillaby::currentLevel = 1;
    controller().startLevel();
  }

 private:
  int ticks_ = 0;
  bool handedBack_ = false;
};

class ClassroomWorld : public LevelWorld {
 public:
  explicit ClassroomWorld(std::uint64_t seed = 1)
      : LevelWorld(
            gameFrameArt(),
            [](engine::AssetLibrary& lib) {
              addClassroomArt(lib);
              // The mini game stands in without art of its own (Level 1's is not loaded).
              lib.registerClass<StandInProfessions>("Step2_Quillaby", engine::ClassArt::DrawnByCode);
            },
            seed) {}

  // Builds the classroom as Start on the level card does (a fresh visit unless isPlayed is set)
  // and runs its first tick.
  std::shared_ptr<Step1_Quillaby> start() {
    Quillaby::currentLevel = 1;
    game->startLevel();
    host.tick();
    return scene<Step1_Quillaby>();
  }

  void tap(const std::string& name) {
    const Place p = centreOf(name);
    host.tapAt(p.x, p.y);
  }
  // Ticks until the character's bubble stands at "canAct"; false when it does not within 30.
  bool waitCanAct(Step1_Quillaby& s, char letter) {
    for (int i = 0; i < 30; ++i) {
      auto bubble = engine::Element<engine::MovieClip>(s, std::string("bubble") + letter).find();
      if (bubble && bubble->currentLabel() == "canAct") return true;
      host.tick();
    }
    return false;
  }
};

}  // namespace level1_tests
