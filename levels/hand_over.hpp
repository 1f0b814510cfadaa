#pragma once
// The hand-over between the scenes of a level: a main scene to its mini game, a mini game back
// to its main scene, the cut scene on to the main scene. One operation for all of them, so that
// every scene leaves the same way and in the same order:
//
//   1. the clock, the bar's frame and the score go to the shared state (lTime, barFrame and the
//      level's score slot), when the scene carries them;
//   2. the visit flag of the mini game (the scenes' table) is set, and currentLevel becomes the
//      scene the table names;
//   3. the sounds the scene names are stopped;
//   4. the controller's startLevel() tears this scene down and builds the next;
//   5. then only the trailing sound the scene names, and a mini game's hand-back music from the
//      table, are started.
//
// After it returns the scene has been left: its lifetime has ended, the playing scene's entry
// points (PlayScene::onEnter, onDown, playEffects) refuse to run on, and its tick stops where
// the hand-over happened. The handler that called it must do nothing more.

#include <optional>
#include <vector>

#include "game/level_flow.hpp"

class Step_Quillaby;

// What a playing scene carries on to the next scene of its level.
struct Carried {
  int levelTime;
  int barFrame;
  int score;
};

// What the scene itself adds to its hand-over.
struct Leaving {
  std::vector<int> stop;        // its own loops and ambience, stopped before it goes
  int thenSound = flow::kNone;  // a sound started once the next scene stands
};

// Hands scene `number` (the scene `from`) over to the scene the table names for it now. Returns
// false, reporting why and changing nothing, when there is no such scene, its class is not
// registered, or `from` does not stand under the controller; true once the next scene has been
// built (or its building reported) and `from` has been left.
bool handOver(Step_Quillaby& from, int number, const std::optional<Carried>& carried, const Leaving& leaving);
