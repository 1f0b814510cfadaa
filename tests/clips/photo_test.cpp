// The photo flash in a scene's photoAnim: its calls to the scene on their frames, the picture it
// shows for each photoFrameNo, the same run under the pause screen, and a picture number the
// flash does not have.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clips_world.hpp"

using namespace clips_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Call = ClipsScene::Call;

class Photo : public ::testing::Test {
 protected:
  ClipsWorld w;
  ClipsScene& scene = w.enterScene();

  std::shared_ptr<engine::MovieClip> picture() { return w.clip("photoAnim.flash.mc1"); }
  // Ticks until the flash has called photoDone (at most 40 ticks); returns whether it did.
  bool runFlash() {
    return w.tickUntil([&] { return !scene.calls.empty() && scene.calls.back().what == "photoDone"; }, 40) >=
           0;
  }
};

TEST_F(Photo, CallsTheScenesEffectsAndPhotoDoneOnItsFramesAndGoesAway) {
  const auto from = w.mark();
  scene.playPhoto(1);
  ASSERT_TRUE(runFlash());
  EXPECT_THAT(scene.calls, ElementsAre(Call{"cam", 2, false}, Call{"photo", 4, false},
                                       Call{"swish", 14, false}, Call{"photoDone", 16, false}));
  EXPECT_THAT(w.soundsPlayed(from), ElementsAre("SOUND_CAM", "SOUND_PHOTO", "SOUND_SWISH"));
  // photoDone put photoAnim back on frame 1, which has no flash.
  EXPECT_EQ(scene.photoAnim->currentFrame(), 1);
  EXPECT_FALSE(w.host.find("photoAnim.flash"));
  w.host.tick(20);
  EXPECT_EQ(scene.calls.size(), 4u) << "the flash ran once";
  EXPECT_THAT(w.errors(), IsEmpty());
}

TEST_F(Photo, EachShowingStartsAFreshFlash) {
  scene.playPhoto(2);
  ASSERT_TRUE(runFlash());
  scene.calls.clear();
  scene.playPhoto(3);
  ASSERT_TRUE(runFlash());
  EXPECT_THAT(scene.calls, ElementsAre(Call{"cam", 2, false}, Call{"photo", 4, false},
                                       Call{"swish", 14, false}, Call{"photoDone", 16, false}));
}

// The picture: photoFrameNo from frame 3 of the flash on, held still.
class PhotoPicture : public Photo, public ::testing::WithParamInterface<int> {};

TEST_P(PhotoPicture, ShowsThePictureNumberedByPhotoFrameNo) {
  const int n = GetParam();
  scene.playPhoto(n);
  w.tickUntil([&] { return scene.flashFrame() == Mc_photo_frame_1_360::kPhotoFrame; }, 10);
  ASSERT_TRUE(picture());
  EXPECT_EQ(picture()->currentFrame(), n);
  EXPECT_FALSE(picture()->isPlaying());
  w.host.tick(8);
  EXPECT_EQ(picture()->currentFrame(), n);
  EXPECT_THAT(w.errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, PhotoPicture, ::testing::Range(1, 7), test_support::valueNamed("picture"));

TEST_F(Photo, RunsToItsEndUnderThePauseScreenAndCallsTheSceneStill) {
  const auto from = w.mark();
  scene.playPhoto(1);
  w.host.tick(2);  // the shutter has gone
  w.host.tap("btnPause");
  ASSERT_TRUE(Quillaby::Paused);
  ASSERT_EQ(w.game->GameState, "pause");
  const int sceneTicks = scene.ticks;
  ASSERT_TRUE(runFlash());
  EXPECT_THAT(scene.calls, ElementsAre(Call{"cam", 2, false}, Call{"photo", 4, true}, Call{"swish", 14, true},
                                       Call{"photoDone", 16, true}));
  EXPECT_EQ(scene.ticks, sceneTicks) << "the scene's own tick waited";
  // Its sounds played, silent: effects stand at 0 during the pause.
  EXPECT_THAT(w.traced("sound SOUND_PHOTO", from), ElementsAre("sound SOUND_PHOTO play 0"));
  EXPECT_THAT(w.traced("sound SOUND_SWISH", from), ElementsAre("sound SOUND_SWISH play 0"));
}

TEST_F(Photo, APictureNumberItLacksShowsTheFirstAndSaysWhich) {
  scene.playPhoto(7);
  ASSERT_TRUE(runFlash());
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors()[0], ::testing::HasSubstr("no picture 7 (photoFrameNo)"));
  EXPECT_THAT(w.errors()[0], ::testing::HasSubstr("pictures 1 to 6"));
  EXPECT_EQ(scene.calls.back().what, "photoDone") << "the story goes on";
}

TEST(PhotoAlone, AFlashOutsideAnySceneSaysSoOnceAndGoesOn) {
  ClipsWorld w;
  auto flash = w.host.library().create("Mc_photo_frame_1_360");
  w.host.stage().addChild(flash);
  w.host.tick(20);
  EXPECT_EQ(flash->currentFrame(), Mc_photo_frame_1_360::kDoneFrame);
  EXPECT_FALSE(flash->isPlaying());
  ASSERT_EQ(w.errors().size(), 1u);
  EXPECT_THAT(w.errors()[0], ::testing::HasSubstr("stands in no scene"));
}

}  // namespace

namespace {

TEST_F(Photo, ScreenshotsOfTheSixPictures) {
  std::vector<engine::BitmapData> shots;
  std::vector<std::string> captions;
  for (int n = 1; n <= 6; ++n) {
    scene.playPhoto(n);
    w.tickUntil([&] { return scene.flashFrame() == 10; }, 12);
    engine::SoftwareCanvas canvas(800, 480);
    canvas.draw(w.host.stage());
    shots.push_back(canvas.toBitmap());
    captions.push_back("photoFrameNo " + std::to_string(n));
    ASSERT_TRUE(runFlash());
  }
  std::string error;
  const auto file = std::filesystem::path(QUILLABY_SHOTS_DIR) / "photo-pictures.png";
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(engine::writeContactSheet(shots, captions, 3, file.string(), error)) << error;
}

}  // namespace
