#pragma once
// Playing the whole of Level 3 on the headless host as a child would: the celebration's two
// visits (each need met by taps on the real art, as the bubbles and the hint hand ask for it, in
// whatever order the random draws give) and, between them, the band-making mini game through the
// bands player. The celebration's tests and the Level 3 gallery play it through this.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bands_player.hpp"
#include "game/quillaby.hpp"
#include "levels/level3/step6.hpp"

namespace level3_tests {

class Level3Player : public BandsPlayer {
 public:
  explicit Level3Player(std::uint64_t seed = 1) : BandsPlayer(seed) {}
  explicit Level3Player(levels_tests::LevelWorld& shared) : BandsPlayer(shared) {}

  // The Level 3 card at frame 6 (Level 2's Next), then its Start.
  void fromTheCard() {
    Quillaby::currentLevel = 6;
    world.game->createTutorial();
    world.host.tick();
    const auto start = world.host.tap("btnStart");
    EXPECT_EQ(start ? start->name() : "", "btnStart");
    room = world.scene<Step6_Quillaby>();
    ASSERT_TRUE(room) << "the celebration is built";
  }
  // The celebration built directly for a visit: fresh, or back from the band game.
  void enterRoom(bool returning, int secondsLeft = 600, int barFrame = 1, int score = 0) {
    Quillaby::isPlayed = returning;
    room = levels_tests::enterScene<Step6_Quillaby>(world, 6, secondsLeft, barFrame, score);
    ASSERT_TRUE(room);
  }

  engine::MovieClip& roomClip(const std::string& path) { return levels_tests::clipIn(*room, path); }
  engine::DisplayObject& roomElement(const std::string& path) { return levels_tests::elementIn(*room, path); }
  bool roomLeft() { return world.scene<Step6_Quillaby>() != room; }
  bool flying() { return room->t1 && room->t1->isPlaying(); }
  bool atPanel() { return roomClip("levelUp").currentLabel() == "end" && Quillaby::starFlag; }

  // Whether the need of `who` is `need` and can be met now.
  bool asks(Who who, const std::string& need) {
    const auto& s = room->state(who);
    return s.nextAction == need && !s.isWaiting && room->canAct(who);
  }
  // Pomsy's hand-hinted step (no bubble).
  bool step(const std::string& name) { return room->H.nextAction == name; }

  // A tap on the element through the pointer; with nothing carried it must reach the element
  // itself (while something is carried the blocker takes the tap and the drop is a point test).
  std::string tap(const std::string& path) {
    world.host.tick();
    const bool carrying = room->dragObject != nullptr;
    const auto got = world.host.tap(path);
    const std::string name = got ? got->name() : "";
    const std::string leaf = path.substr(path.rfind('.') + 1);
    if (name != leaf && !carrying) ADD_FAILURE() << "a tap on " << path << " reached " << name;
    if (!carrying) reached.insert(name);
    return name;
  }
  // Picks with a tap, then drops with a tap on the place.
  void carry(const std::string& thing, const std::string& place) {
    tap(thing);
    ASSERT_TRUE(room->dragObject) << thing << " is not carried";
    if (whileCarried) whileCarried();
    tap(place);
    EXPECT_TRUE(roomLeft() || !room->dragObject) << thing << " is still carried after the tap on " << place;
  }

  static bool isBudgieNeed(const std::string& need) {
    for (const char* n : {"clickBudgie", "goDallaBudgie", "goPomsyBudgie", "goRuffoBudgie", "goWendoBudgie",
                          "giveRoseTeacher"}) {
      if (need == n) return true;
    }
    return false;
  }

  // One need met, whichever stands; returns its name, or "" when none stands now.
  std::string meetANeed() {
    if (roomLeft() || room->dragObject || flying()) return "";
    const std::string h = room->H.nextAction;
    if (asks(Who::H, "clickMe")) return tap("pomsy1"), "clickMe";
    if (asks(Who::H, "pickMe")) return carry("pomsy1", "hitTable"), "pickMe";
    if (asks(Who::A, "clickMe")) return tap("oriko1"), "orikoClickMe";
    if (asks(Who::M, "wantBand")) return tap("dalla1"), "wantBand";
    if (step("openDoor")) return tap("doorMc"), h;
    if (isBudgieNeed(h)) return tap("budgie"), h;
    if (asks(Who::H, "tellWendo")) return tap("pomsy1"), h;
    if (step("pickPhone")) return tap("mobile"), h;
    if (asks(Who::T, "pickUs")) return carry("hitAll", "hitAll"), "pickUs";
    if (asks(Who::T, "wantBox")) return carry("box", "hitBox"), "wantBox";
    for (Who w : {Who::H, Who::K, Who::J, Who::M, Who::A}) {
      if (asks(w, "clickBox")) return tap("box1"), "clickBox " + room->randAct;
    }
    if (step("clickDice") && room->currentFrame() == Step6_Quillaby::kCloseUpFrame) return tap("dice"), h;
    if (h.rfind("glass", 0) == 0 && room->currentFrame() == Step6_Quillaby::kCloseUpFrame) {
      return tap("popMc." + h), h;
    }
    if (asks(Who::H, "keepBoxAside")) return carry("box1", "hitBox1"), "keepBoxAside";
    if (asks(Who::H, "pickAll")) return carry("hitAll", "hitAll"), "pickAll";
    if (step("clickMusic")) return tap("musicSystem"), h;
    if (asks(Who::T, "clickMe1")) return tap("teacher1"), "clickMe1";
    return "";
  }

  // Plays the celebration on until `done`, meeting each need as it comes; returns the needs met
  // in order. `beforeEach`, when given, runs just before each need is met.
  std::vector<std::string> playRoomUntil(const std::function<bool()>& done, int limit = 12000,
                                         const std::function<void()>& beforeEach = {}) {
    return world.playUntil(
        done,
        [&] {
          if (beforeEach) beforeEach();
          return meetANeed();
        },
        limit);
  }

  // The band game, handed over by the celebration: four bands and the food breaks, up to the
  // hand-back.
  void playTheBandGame() {
    ASSERT_TRUE(take()) << "the band game is built";
    for (int band = 0; band < 4 && !left(); ++band) {
      makeBand(band);
      feed();
    }
    world.until([&] { return left(); }, 600, "the hand-back");
    room = world.scene<Step6_Quillaby>();
    ASSERT_TRUE(room) << "the celebration is built again";
  }

  std::shared_ptr<Step6_Quillaby> room;
  std::set<std::string> reached;       // what the celebration's taps reached with nothing carried
  std::function<void()> whileCarried;  // runs between the pick and the drop of each carry
};

}  // namespace level3_tests
