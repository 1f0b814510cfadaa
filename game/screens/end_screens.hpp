#pragma once
// The two screens that end a run: the lose screen, which the controller opens when a level clock
// runs out, and the win screen, which follows the last level's panel. Each shows the run's final
// score (the sum of the four level scores) and a short animation of Pomsy, and offers Play
// Again, which leads to the title screen and so to a new run. The win screen also shows the
// run's stars with the star clip; its Play Again waits until they have come to rest.
//
// The controller makes the screen, calls init, lays it on the stage as the only base screen,
// calls playAnim and starts the music; on the Back key it calls remove before it opens the
// title screen. remove may run more than once.
//
// The clips that act out the animations (in `pomsy`, and in the lose screen's `orangePaper`)
// reach the screen as their holder's parent.

#include "engine/library.hpp"
#include "game/quillaby.hpp"

class YouLose_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  // Listens for taps, shows the cursor and the final score, and sets currentLevel to 1.
  void init() override;
  // Pomsy works at the orange paper ("penAnim"); the paper flies off, she is shocked and sobs.
  void playAnim() override;
  // Pomsy and the paper back to frame 1, their sounds stopped, no more listening.
  void remove() override;

  // The final score shown; the passes of Pomsy's shock clip (it sets this back to 0 when done).
  int scores = 0;
  int cnt = 0;

  engine::Element<engine::MovieClip> pomsy{*this, "pomsy"};
  engine::Element<engine::MovieClip> orangePaper{*this, "orangePaper"};
  engine::Element<engine::TextField> finalScore{*this, "finalScore"};

 protected:
  void constructed() override;

 private:
  void onTap(engine::Event& event);
};

class YouWin_Quillaby : public Screen_Quillaby {
 public:
  static engine::ClassUses uses();

  // The run's star rank: the whole part of the mean of the four level ranks (1 best).
  [[nodiscard]] static int starRateFor(double star1, double star2, double star3, double star4);

  // Listens for taps, shows the cursor and the final score, computes the star rank (also into
  // Quillaby::star, which the star clip reads) and sets currentLevel to 1.
  void init() override;
  // Pomsy ties the friendship band on Wendo ("wendoAnim") while `wendo` is hidden, and the
  // stars come up beside them.
  void playAnim() override;
  // Pomsy, Wendo and the stars back to frame 1, their sounds stopped, no more listening.
  void remove() override;
  // Called by the wish clip at its end: both children laugh.
  void wendoWishDone();

  int scores = 0;
  int starRate = 0;

  engine::Element<engine::MovieClip> pomsy{*this, "pomsy"};
  engine::Element<engine::MovieClip> wendo{*this, "wendo"};
  engine::Element<engine::MovieClip> mySmiley{*this, "mySmiley"};
  engine::Element<engine::TextField> finalScore{*this, "finalScore"};

 protected:
  void constructed() override;

 private:
  void onTap(engine::Event& event);
};

// ---------------------------------------------------------------- the lose screen's clips

// Pomsy drawing a smiley on the orange paper, in `pomsy` at "penAnim": at frame 7 the screen's
// `orangePaper` goes to frame 2 (the paper takes off); at frame 24 it stops, SOUND_SHOCK plays
// and its holder goes to "shockAnim".
class Babymakingsmileycopy_1710 : public engine::MovieClip {
 public:
  static constexpr int kPaperFrame = 7;
  static constexpr int kEndFrame = 24;
  Babymakingsmileycopy_1710();
};

// The paper flying off, in `orangePaper` at frame 2: SOUND_PAPER at frame 4; at frame 22 it
// stops and moves its holder one frame on, where the paper lies where it landed.
class Mc_paper_3copy3_1712 : public engine::MovieClip {
 public:
  static constexpr int kSoundFrame = 4;
  static constexpr int kEndFrame = 22;
  Mc_paper_3copy3_1712();
};

// Pomsy shocked, in `pomsy` at "shockAnim". It loops; each pass of frame 11 counts in the
// screen's `cnt`, and on the third it stops, sets `cnt` back to 0 and moves its holder to
// "sobbing", where Pomsy stays.
class Babyshokingulose_1709 : public engine::MovieClip {
 public:
  static constexpr int kCountFrame = 11;
  static constexpr int kPasses = 3;
  Babyshokingulose_1709();
};

// ---------------------------------------------------------------- the win screen's clip

// Pomsy and Wendo wishing each other a happy festival, in `pomsy` at "wendoWishAnim": Pomsy's
// wish (SOUND_HQB) at frame 4, Wendo's (SOUND_KQB) at frame 26; at frame 55 it stops and calls
// the screen's wendoWishDone().
class BabystndstphappyQlbywendocopy_1738 : public engine::MovieClip {
 public:
  static constexpr int kPomsyWishFrame = 4;
  static constexpr int kWendoWishFrame = 26;
  static constexpr int kEndFrame = 55;
  BabystndstphappyQlbywendocopy_1738();
};
