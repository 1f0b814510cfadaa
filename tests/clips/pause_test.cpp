// The pause screen over a running scene: laid over a still picture of the scene by the scene's
// pause button, the scene's tick frozen while its clips play on, every tap caught by the screen,
// the switches and the volumes at the resume, Home to the title screen, the Back key, and the
// circle logo.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "clips_world.hpp"
#include "game/screens/pause_screen.hpp"

using namespace clips_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Pause : public ::testing::Test {
 protected:
  ClipsWorld w;
  // Members are initialised in the order they are declared, so w must stay above scene. This is a
  // plain reference and does not keep the scene alive once the controller gives it up.
  ClipsScene& scene = w.enterScene();

  std::shared_ptr<PauseScreen_Quillaby> screen() {
    return std::dynamic_pointer_cast<PauseScreen_Quillaby>(w.game->pauseScreen);
  }
  // ASSERT_EQ needs a function returning void, and on failure it leaves only this helper; the
  // calling test carries on.
  void pause() {
    w.host.tap("btnPause");
    ASSERT_EQ(w.game->GameState, "pause");
  }
  // Both helpers read the volume in force at the moment, which is 0 during a pause whatever the
  // switches say.
  [[nodiscard]] double music() const { return Quillaby::soundController->musicVolume(); }
  [[nodiscard]] double effects() const { return Quillaby::soundController->soundVolume(); }
};

TEST_F(Pause, ThePauseButtonLaysTheScreenOverAStillPictureOfTheScene) {
  w.host.tick(3);
  pause();
  EXPECT_THAT(w.screens(), ElementsAre("container", "PauseScreen_Quillaby"));
  EXPECT_TRUE(Quillaby::Paused);
  ASSERT_TRUE(w.game->pausedBmp);
  // Child 0 is drawn first, so a picture at any other index would cover part of the screen's art.
  EXPECT_EQ(screen()->getChildAt(0), w.game->pausedBmp) << "the picture lies under all of the screen's art";
  ASSERT_TRUE(w.game->pausedBmp->data());
  EXPECT_EQ(w.game->pausedBmp->data()->width, 800);
  EXPECT_EQ(w.game->pausedBmp->data()->height, 480);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(effects(), 0);
  EXPECT_FALSE(w.host.platform().cursorVisible);
  EXPECT_EQ(screen()->soundBn->currentFrame(), PauseScreen_Quillaby::kOnFace);
  EXPECT_EQ(screen()->soundBnEffects->currentFrame(), PauseScreen_Quillaby::kOnFace);
  w.host.tick(5);
  // The ticks give the button time to change back, so this shows it holds its pressed face for as
  // long as the pause lasts.
  EXPECT_EQ(scene.btnPause->currentFrame(), Mc_pausebuttoncopy_329::kPressedFace);
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(Pause, FreezesTheScenesTickButNotItsClips) {
  scene.showLevelUp(700, 90, 2);
  // Two ticks leave the panel still opening, so the pause catches it in motion.
  w.host.tick(2);
  pause();
  const int ticks = scene.ticks;
  auto panel = scene.levelUp.get();
  const int frame = panel->currentFrame();
  // Forty ticks are enough for the panel to reach "end" and for its two stars, from rank 2, to
  // come up and rest.
  w.host.tick(40);
  EXPECT_EQ(scene.ticks, ticks);
  EXPECT_GT(panel->currentFrame(), frame);
  EXPECT_EQ(panel->currentLabel(), "end") << "the panel opened under the pause screen";
  EXPECT_TRUE(Quillaby::starFlag) << "and its stars came up and rested";

  w.host.tap("btnPlay");
  w.host.tick(4);
  // Exactly four more: the 40 ticks missed during the pause are not made up afterwards.
  EXPECT_EQ(scene.ticks, ticks + 4) << "the next ticks resume the scene";
}

TEST_F(Pause, TapsLandOnThePauseScreenOnly) {
  pause();
  for (const char* path : {"kHit", "btnPause", "circleLogo"}) {
    auto element = engine::findByPath(*w.game->container->step, path);
    ASSERT_TRUE(element) << path;
    const engine::Rect where = element->getBounds(nullptr);
    // Tapping by position at the element's centre lets the hit test choose what lies on top, which
    // tapping by path would not show as plainly.
    const auto target = w.host.tapAt(where.x + where.width / 2, where.y + where.height / 2);
    EXPECT_TRUE(screen()->contains(target.get()))
        << path << " reached " << host::describeTarget(target.get());
  }
  // The one entry comes from pause() itself. The loop presses the same spot again, and a second
  // "btnPause" would mean that the tap went through.
  EXPECT_THAT(scene.presses, ElementsAre("btnPause")) << "only the press that paused reached the scene";
  EXPECT_EQ(w.game->GameState, "pause");
}

// The switches during one pause, then Play: the volumes the scene resumes with, the flags, the
// faces the next pause shows, and whether an effect played after the resume is heard.
struct VolumeCase {
  const char* what;
  // By the cases below, s1 and s2 switch the music off and on, and s3 and s4 do the same for the
  // effects.
  std::vector<std::string> taps;
  bool activated;  // an activation event came before the pause
  double music;
  double effects;
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
  *os << c.what << ": music at " << c.music << ", effects at " << c.effects;
}

class PauseVolumes : public Pause, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(PauseVolumes, PlayRestoresThePlayingVolumesOfTheCategoriesSwitchedOn) {
  const VolumeCase& c = GetParam();
  // An activation lowers the playing music from 0.6 to 0.4 and leaves the effects at 1.0, so the
  // resume must bring back the level in force and not a fixed one.
  if (c.activated) w.host.activate();
  pause();
  for (const auto& tap : c.taps) {
    w.host.tap(tap);
    // A switch only records the choice; the volume stays at 0 until Play, even when a category is
    // switched on again.
    EXPECT_EQ(music(), 0) << "nothing sounds while paused";
    EXPECT_EQ(effects(), 0);
  }
  const auto from = w.mark();
  w.host.tap("btnPlay");
  EXPECT_EQ(w.game->GameState, "game");
  EXPECT_THAT(w.screens(), ElementsAre("container"));
  EXPECT_FALSE(w.game->pausedBmp);
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_THAT(w.soundsPlayed(from), ElementsAre("SOUND_SELECTION"));
  EXPECT_DOUBLE_EQ(music(), c.music);
  EXPECT_DOUBLE_EQ(effects(), c.effects);
  // An expected volume of 0 stands for "switched off", which works because the playing levels 0.6,
  // 0.4 and 1.0 are all above 0.
  EXPECT_EQ(Quillaby::musicOff, c.music == 0);
  EXPECT_EQ(Quillaby::soundOff, c.effects == 0);

  // A switched-off category stays silent: an effect now plays at volume 0.
  const auto later = w.mark();
  scene.playEffects("cam");
  const auto lines = w.traced("sound SOUND_CAM play", later);
  ASSERT_EQ(lines.size(), 1u);
  // Two truth values are compared, so this checks both ways: with effects off the line must end in
  // "play 0", and with effects at 1.0 it must not.
  EXPECT_EQ(lines[0] == "sound SOUND_CAM play 0", c.effects == 0) << lines[0];

  // The next pause shows the switches as they were left.
  w.host.tick();
  // Pausing again opens the screen anew, so its faces have to come from the stored flags.
  pause();
  EXPECT_EQ(screen()->soundBn->currentFrame(), Quillaby::musicOff ? 2 : 1);
  EXPECT_EQ(screen()->soundBnEffects->currentFrame(), Quillaby::soundOff ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PauseVolumes,
    ::testing::Values(VolumeCase{"play at once", {}, false, 0.6, 1.0},
                      VolumeCase{"music off", {"s1"}, false, 0, 1.0},
                      VolumeCase{"effects off", {"s3"}, false, 0.6, 0},
                      VolumeCase{"both off", {"s1", "s3"}, false, 0, 0},
                      VolumeCase{"music off and on again", {"s1", "s2"}, false, 0.6, 1.0},
                      VolumeCase{"effects off and on again", {"s3", "s4"}, false, 0.6, 1.0},
                      VolumeCase{"after an activation", {}, true, 0.4, 1.0},
                      VolumeCase{"music off after an activation", {"s1"}, true, 0, 1.0},
                      VolumeCase{"effects off after an activation", {"s3"}, true, 0.4, 0}),
    caseName<VolumeCase>);

TEST_F(Pause, HomeGivesTheSceneUpForTheTitleScreen) {
  // Score and level are moved off their starting values so that the resets checked below can be
  // seen.
  Quillaby::totalScore1 = 500;
  Quillaby::currentLevel = 2;
  pause();
  const auto from = w.mark();
  w.host.tap("BtnHome");
  EXPECT_EQ(w.game->GameState, "menu");
  EXPECT_THAT(w.screens(), ElementsAre("Welcome_Quillaby"));
  EXPECT_FALSE(w.game->container);
  EXPECT_EQ(Quillaby::currentLevel, 1);
  EXPECT_EQ(Quillaby::totalScore1, 0);
  EXPECT_FALSE(Quillaby::pauseHome);
  EXPECT_FALSE(Quillaby::Paused);
  EXPECT_DOUBLE_EQ(music(), 0.6);
  EXPECT_DOUBLE_EQ(effects(), 1.0);
  EXPECT_EQ(Quillaby::soundController->currentMusicIndex(), Sounds::MUSIC_WELCOME);
  // The selection sounds once more after the title screen has stopped every effect.
  const auto lines = w.traced("", from);
  const auto shown = std::find(lines.begin(), lines.end(), "screen Welcome_Quillaby");
  ASSERT_NE(shown, lines.end());
  // The search runs from the end, so it finds the last selection sound and not the one from the
  // press itself.
  const auto lastSelection = std::find(lines.rbegin(), lines.rend(), "sound SOUND_SELECTION play 4");
  ASSERT_NE(lastSelection, lines.rend());
  // base() of a reverse iterator points one past its element, so the step back gives the element
  // itself, in a form that can be compared with the forward iterator.
  EXPECT_GT(lastSelection.base() - 1, shown);
  EXPECT_THAT(w.errors(), IsEmpty());
}

// The same key does two things: the first press closes the pause as Play does, and the second,
// with the scene running, leaves it.
TEST_F(Pause, TheBackKeyResumesAndThenLeavesForTheTitleScreen) {
  pause();
  EXPECT_TRUE(w.host.keyBack());
  EXPECT_EQ(w.game->GameState, "game");
  EXPECT_THAT(w.screens(), ElementsAre("container"));
  EXPECT_TRUE(w.host.keyBack());
  EXPECT_EQ(w.game->GameState, "menu");
}

TEST_F(Pause, PlayAndHomeActOnlyWhileTheGameIsPaused) {
  pause();
  // The flag is cleared by hand while the screen still stands, a mix that shows both buttons check
  // Paused and not just GameState.
  Quillaby::Paused = false;
  w.host.tap("btnPlay");
  w.host.tap("BtnHome");
  EXPECT_EQ(w.game->GameState, "pause");
  EXPECT_THAT(w.screens(), ElementsAre("container", "PauseScreen_Quillaby"));
}

TEST_F(Pause, TheCircleLogoOpensTheMainSiteAndThePauseStays) {
  pause();
  const auto from = w.mark();
  const auto target = w.host.tap("circleLogo.btnLogo");
  // The scene has a circleLogo too, so the target is checked to be the pause screen's own.
  EXPECT_TRUE(screen()->contains(target.get()));
  EXPECT_THAT(w.urls(), ElementsAre("https://example.org/test/family-home"));
  EXPECT_THAT(w.soundsPlayed(from), IsEmpty());
  EXPECT_EQ(w.game->GameState, "pause");
}

}  // namespace
