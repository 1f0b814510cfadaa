#pragma once
// A small main scene for the scheme's own tests: six characters with their bubbles, one object
// that is carried from its home to one hit area, the bar, the clock, the pause button and a
// level-up panel, all drawn in code as plain boxes. It stands in as scene 1 under the real
// controller, so the level's end, the time-out and the panel's buttons go where the game goes.

#include <memory>
#include <string>
#include <vector>

#include "engine/builders.hpp"
#include "engine/stage.hpp"
#include "level_world.hpp"
#include "levels/main_scene.hpp"
#include "sound/sound_controller.hpp"

namespace levels_tests {

// A clip that stands on every frame it is moved to (the character poses, the bar, the hand).
class StandsOnEveryFrame : public engine::MovieClip {
 protected:
  void constructed() override {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
  }
};

// A need bubble: closed and still on frame 1; played from frame 2 it stops on frame 3 ("canAct")
// and tells the scene, by the letter its name ends with.
class TestBubble : public engine::MovieClip {
 protected:
  void constructed() override {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(3, [this] {
      stop();
      auto* scene = dynamic_cast<MainScene*>(parent());
      if (scene && name().size() == 7) scene->actHint(whoOf(name().back()));
    });
  }
};

// The panel: unseen and still at frame 1; played from 2 it stops at 15 ("end").
class TestPanel : public engine::MovieClip {
 protected:
  void constructed() override {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(15, [this] { stop(); });
  }
};

class SchemeScene : public MainScene {
 public:
  SchemeScene() : MainScene(params()) {}
  // The scheme's numbers and tables as the classroom gives them.
  static Params params() {
    Params p;
    p.scene = 1;
    p.levelTime = 360;
    p.openingDelayReturn = 3;
    p.barStep = 3;
    p.firstBarStep = 10;
    auto& c = p.characters;
    const auto unasked = [](const MainScene& s) { return !s.canAct(Who::H); };
    auto pomsyPenalty = moods::penalty(Who::H);
    pomsyPenalty.push_back({"ExpNormal", "", "tense", true});
    pomsyPenalty.push_back({"ExpTense", "", "sob", true});
    c[indexOf(Who::H)] = {"pomsy1", 50,
                          moods::before({{"watch", "normal", "", false, unasked}}, moods::fourMoods(Who::H)),
                          pomsyPenalty};
    c[indexOf(Who::K)] = {"wendo1", 60, moods::fourMoods(Who::K), moods::penalty(Who::K)};
    c[indexOf(Who::J)] = {"ruffo", 60, moods::watchOnly(Who::J), moods::penalty(Who::J)};
    c[indexOf(Who::M)] = {"dalla", 60, moods::watchOnly(Who::M), moods::penalty(Who::M)};
    c[indexOf(Who::A)] = {"oriko", 60, moods::watchOnly(Who::A), moods::penalty(Who::A)};
    c[indexOf(Who::T)] = {"teacher", 60, moods::silent(), moods::silent()};
    p.reactionOrder = "HKJMTA";
    p.penaltyOrder = "HJAMTK";
    p.hitAreas = {"hitA"};
    p.ambience = SoundController_Quillaby::SOUND_AMB;
    p.closingStops = {{"stopLaugh"}, {"", SoundController_Quillaby::SOUND_GCLAP}};
    return p;
  }

  using MainScene::canAct;
  using MainScene::closeNeed;
  using MainScene::openHandNeed;
  using MainScene::raiseNeed;
  using MainScene::startClosing;
  using MainScene::updateScoreBar;

  [[nodiscard]] std::shared_ptr<engine::MovieClip> at(const std::string& name) { return clip(name).find(); }
  [[nodiscard]] bool flying() const { return t1 && t1->isPlaying(); }
  int closings = 0;

 protected:
  void addEffectKeys(std::map<std::string, EffectKey>& keys) override {
    keys.merge(moods::effects());
    keys.insert({{"click", {SoundController_Quillaby::SOUND_CLICK}},
                 {"drop", {SoundController_Quillaby::SOUND_DROP}}});
  }
  // "thing" is carried to "hitA"; a tap on "thing" picks it up whatever need is open.
  void pickTable(const std::string& name) override {
    if (name != "thing") return;
    auto home = engine::findByPath(*this, "thing");
    home->setVisible(false);
    pick(engine::findByPath(*this, "Dthing"), home);
    playEffects("click");
    setInput("hitA", true);
  }
  bool onBabyClick() override {
    if (dragObject->name() != "Dthing" || !pointerWithin("hitA")) return false;
    removeDragObject();
    updateScoreBar();
    return true;
  }
  bool holdEnded() override {
    if (!endFlag) return true;
    ++closings;
    closingHoldDone();
    return true;
  }
};

// Where the stand-in scene puts things (stage coordinates; the scene stands at 0, 0).
struct Place {
  double x, y;
};
inline constexpr Place kThing{120, 320};      // centre of the object's home
inline constexpr Place kHitA{440, 340};       // centre of the drop area
inline constexpr Place kElsewhere{640, 250};  // on the bare floor
inline constexpr Place kPause{770, 40};
inline constexpr Place kNext{400, 445};
inline constexpr Place kReplay{250, 445};
inline constexpr Place kHome{550, 445};

// The characters' figures, bubbles and where they stand.
struct Figure {
  Who who;
  const char* instance;
  double x;
};
inline const std::vector<Figure>& figures() {
  static const std::vector<Figure> f = {{Who::H, "pomsy1", 40}, {Who::K, "wendo1", 160},
                                        {Who::J, "ruffo", 280}, {Who::M, "dalla", 400},
                                        {Who::A, "oriko", 520}, {Who::T, "teacher", 640}};
  return f;
}

// The pieces any stand-in main scene places: the poses, bubbles, bar, hand, pause button,
// photo holder, cursor and panel.
inline void addSchemeParts(engine::AssetLibrary& lib) {
  using namespace testing_support;
  // Taps land on clips, not on bare drawings: every element a tap must name is a small clip.
  auto boxClip = [&](const std::string& name, std::string symbol, double x, double y, double w, double h,
                     engine::Color c = {0.2, 0.4, 1, 1}) {
    SymbolBuilder(symbol, 1).layer({drawing("", box(0, 0, w, h, c), 1, 1)}).into(lib);
    return instance(name, std::move(symbol), 1, 1, {x, y});
  };
  auto throughout = [](engine::Span span, int frames) {
    span.last = frames;
    return span;
  };
  SymbolBuilder("SchemeFigure", 9)
      .label("normal", 1)
      .label("watch", 2)
      .label("tense", 3)
      .label("sobbing", 4)
      .label("normal2", 5)
      .label("tense2", 6)
      .label("pomsyExpNormal", 7)
      .label("pomsyExpTense", 8)
      .label("pomsyExpSobbing", 9)
      .layer({drawing("", box(0, 0, 80, 80, {0.9, 0.6, 0.4, 1}), 1, 9)})
      .into(lib);
  SymbolBuilder("SchemeHint", 2)
      .label("wantThing", 1)
      .label("other", 2)
      .layer({drawing("", box(0, 0, 30, 20), 1, 2)})
      .into(lib);
  SymbolBuilder("SchemeBubble", 3)
      .label("canAct", 3)
      .layer({drawing("", box(0, 0, 60, 40, {1, 1, 1, 1}), 2, 3)})
      .layer({instance("hint", "SchemeHint", 1, 3, {10, 10})})
      .into(lib);
  SymbolBuilder("SchemeBar", 100).layer({drawing("", box(0, 0, 100, 10), 1, 100)}).into(lib);
  SymbolBuilder("SchemeHand", 16).layer({drawing("", box(0, 0, 20, 20), 2, 16)}).into(lib);
  SymbolBuilder("SchemePause", 2).layer({drawing("", box(0, 0, 40, 40), 1, 2)}).into(lib);
  SymbolBuilder("SchemePhoto", 2).layer({drawing("", box(0, 0, 40, 40), 2, 2)}).into(lib);
  SymbolBuilder("SchemeScoreBox", 1)
      .layer({text("levelScore", 1, 1, "0"), text("happyScore", 1, 1, "0")})
      .layer({boxClip("btnNext", "SchemeNext", kNext.x - 30, kNext.y - 20, 60, 40)})
      .into(lib);
  SymbolBuilder("SchemePanel", 15)
      .label("end", 15)
      .layer({instance("scoreBox", "SchemeScoreBox", 1, 15)})
      .layer({throughout(boxClip("btnReplay", "SchemeReplay", kReplay.x - 30, kReplay.y - 20, 60, 40), 15)})
      .layer({throughout(boxClip("btnHome", "SchemeHomeButton", kHome.x - 30, kHome.y - 20, 60, 40), 15)})
      .into(lib);

  boxClip("", "SchemeBigHand", 0, 0, 20, 20);
  for (const char* still :
       {"SchemeFigure", "SchemeHint", "SchemeBar", "SchemeHand", "SchemePause", "SchemePhoto"})
    lib.registerClass<StandsOnEveryFrame>(still);
  lib.registerClass<TestBubble>("SchemeBubble");
  lib.registerClass<TestPanel>("SchemePanel");
}

inline void addSchemeArt(engine::AssetLibrary& lib) {
  using namespace testing_support;
  addSchemeParts(lib);
  const engine::Color clear{0, 0, 0, 0};
  auto boxClip = [&](const std::string& name, std::string symbol, double x, double y, double w, double h,
                     engine::Color c = {0.2, 0.4, 1, 1}) {
    SymbolBuilder(symbol, 1).layer({drawing("", box(0, 0, w, h, c), 1, 1)}).into(lib);
    return instance(name, std::move(symbol), 1, 1, {x, y});
  };
  std::vector<engine::Span> people, bubbles;
  for (const auto& f : figures()) {
    auto figure = instance(f.instance, "SchemeFigure", 1, 1, {f.x, 40});
    figure.mouseChildren = false;
    people.push_back(figure);
    bubbles.push_back(instance(std::string("bubble") + letterOf(f.who), "SchemeBubble", 1, 1, {f.x, 130}));
  }
  SymbolBuilder("Step1_Quillaby", 1)
      .layer({drawing("", box(0, 0, 800, 480, {0.95, 0.9, 0.7, 1}), 1, 1)})
      .layer(people)
      .layer(bubbles)
      .layer({boxClip("thing", "SchemeThing", kThing.x - 20, kThing.y - 20, 40, 40),
              boxClip("hitA", "SchemeHitArea", kHitA.x - 40, kHitA.y - 40, 80, 80, clear)})
      .layer({instance("gameBar", "SchemeBar", 1, 1, {600, 400}), instance("hand1", "SchemeHand", 1, 1),
              instance("btnPause", "SchemePause", 1, 1, {kPause.x - 20, kPause.y - 20}),
              boxClip("soundPannel", "SchemeSoundPannel", 680, 20, 40, 40), text("scoreText", 1, 1, "0"),
              text("txtTime", 1, 1, "06:00"), instance("photoAnim", "SchemePhoto", 1, 1)})
      .layer({[&] {
        SymbolBuilder("SchemeDragThing", 1).layer({drawing("", box(-20, -20, 40, 40), 1, 1)}).into(lib);
        return instance("Dthing", "SchemeDragThing", 1, 1, {-300, 0});
      }()})
      .layer({instance("levelUp", "SchemePanel", 1, 1)})
      .layer({instance("bigHand", "SchemeBigHand", 1, 1, {-500, 0})})
      .into(lib);

  lib.registerClass<SchemeScene>("Step1_Quillaby");
}

// The controller with the game frame's own art and screens, and the stand-in scene as scene 1.
class SchemeWorld : public LevelWorld {
 public:
  SchemeWorld() : LevelWorld(gameFrameArt(), addSchemeArt) {}

  // Builds the scene afresh, as Start on the level card does, and runs its first tick.
  std::shared_ptr<SchemeScene> start() {
    Quillaby::currentLevel = 1;
    game->startLevel();
    host.tick();
    return scene<SchemeScene>();
  }

  void tap(Place p) { host.tapAt(p.x, p.y); }
  void ticks(int n) { host.tick(n); }
};

}  // namespace levels_tests
