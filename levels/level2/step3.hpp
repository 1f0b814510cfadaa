#pragma once
// The sunrise, scene 3: Level 2 opens on a morning view of the school that the player only
// watches. Its morning ambience starts on the 3rd tick, the view zooms in from the 7th, the sun
// comes up over the roof, and 20 ticks after the sun has risen the scene hands over to the party
// room. It has no clock, score, bar, pause button or pointer handling, and it does not look at
// Paused: under the pause screen it runs on and hands over at the usual tick, and the party room
// then waits for the resume.
//
// It is reached from Level 2's card (whose music plays on through it) and from the party room's
// Replay (which starts the music again).

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "game/step.hpp"

class Step3_Quillaby : public Step_Quillaby {
 public:
  Step3_Quillaby();
  ~Step3_Quillaby() override;

  // What the scene relies on in its art, for the asset checker.
  static engine::ClassUses uses();

  // The ticks of the two counts.
  static constexpr int kSceneNumber = 3;
  static constexpr int kAmbienceTick = 3;   // the morning ambience starts
  static constexpr int kZoomTick = 7;       // the zoom starts
  static constexpr int kClosingTicks = 20;  // from the risen sun to the hand-over

  // --- the container's hooks (the pointer hooks stay the base's empty ones)
  void init() override;
  void onEnter(engine::Event& event) override;

  // Ends the cut scene and hands over to the party room.
  void sunRisen();

  int loopCntH = 0;       // the opening count, then the closing count
  bool canShow = false;   // the opening count runs
  bool canShow1 = false;  // the closing count runs (set by the sun when it has risen)

  engine::Element<engine::MovieClip> zoomMc{*this, "zoomMc"};
};

// The zoom clip `zoomMc`: it waits on frame 1 until the scene plays it, zooms in, and on frame
// 5 stops and plays the sun `inMc`.
class school_bg_1_832 : public engine::MovieClip {
 public:
  school_bg_1_832();
  static engine::ClassUses uses();
};

// The sun `inMc` inside the zoom: it waits on frame 1, rises, and on frame 6 stops and tells the
// scene two levels up (the one that holds zoomMc) that it has risen.
class school_bg_833 : public engine::MovieClip {
 public:
  school_bg_833();
};
