#pragma once
// The carnival ride's scripted clips: the teacher's bubble, the safety bar, the controller and
// its handle, the ride with the crowd's cheers, the moving fair, and Wendo's laugh beside the
// ride. Each finds the scene Step9_Quillaby among its ancestors when its frame runs; built
// anywhere else (the asset checker, a test) it plays its frames and calls nothing.

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "levels/scene_clips.hpp"

class Step9_Quillaby;

// The teacher's need bubble: closed on frame 1; the scene plays it from frame 2, and on its
// "canAct" frame 3 it stops and opens the need.
class hintbubblepmy_step4copy2_1569 : public ScenePose<Step9_Quillaby> {
 public:
  hintbubblepmy_step4copy2_1569();
  static engine::ClassUses uses();
};

// The safety bar: up on frame 1; played, it is down on 6 and tells the scene; played again it
// is up on 11.
class mc_rod_1546 : public ScenePose<Step9_Quillaby> {
 public:
  mc_rod_1546();
  static engine::ClassUses uses();
};

// The controller: sunk on frame 1; played, it is up on 3 and tells the scene; played again it
// stands lit on 5. Its child `mc` holds the handle `mc1`.
class Mc_cantroler_1_1564 : public ScenePose<Step9_Quillaby> {
 public:
  Mc_cantroler_1_1564();
  static engine::ClassUses uses();
};

// The handle: still on frame 1; played, it clicks on 9 and on 17 it stops and starts the ride.
class handle_1566 : public ScenePose<Step9_Quillaby> {
 public:
  handle_1566();
  static engine::ClassUses uses();
};

// The ride: at rest on frame 1; played once, the crowd cheers on its way and on 59 it rests
// again and tells the scene. Frame 21 counts the passes: the first goes on, any later one goes
// back to "fr_cnt".
class MC_ride_1_1512 : public ScenePose<Step9_Quillaby> {
 public:
  MC_ride_1_1512();
  static engine::ClassUses uses();
};

// The moving fair of the running ride (frame 2 of the backdrop): it counts its passes over
// frame 21 as the ride does and stops on 59.
class Mc_step4bg_1_1511 : public ScenePose<Step9_Quillaby> {
 public:
  Mc_step4bg_1_1511();
  static engine::ClassUses uses();
};

// Wendo's laugh beside the ride: on frames 1, 3 and 5 her hand shows the band frame of the
// shared state (clamped to the hand's frames, and reported when out of them).
class wendolaughcopy3_1560 : public HandPose {
 public:
  wendolaughcopy3_1560();
  static engine::ClassUses uses();
};
