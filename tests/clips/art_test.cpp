// The shared clips', the pause screen's and the end screens' art among all the game's art, with
// the game's whole class table: every element, label and frame the classes rely on is there.

#include <gtest/gtest.h>

#include <sstream>

#include "asset_check.hpp"
#include "clips_world.hpp"

namespace {

TEST(ClipsArt, TheAssetCheckerPassesOnItAmongTheGamesArt) {
  clips_tests::ClipsWorld w;  // a live runtime for the check
  engine::AssetLibrary all;
  all.loadOnFirstUse(QUILLABY_ASSETS_DIR);
  levels::registerModule(all);
  for (const char* cls : {"Levelup_341", "Mc_photo_frame_1_360", "PYLogo_Quillaby", "PauseScreen_Quillaby",
                          "YouLose_Quillaby", "YouWin_Quillaby"}) {
    EXPECT_TRUE(all.hasSymbol(cls)) << cls;
    EXPECT_FALSE(all.classUses(cls).empty()) << cls;
  }
  // The panel's stop frame carries the label the scenes wait for.
  EXPECT_EQ(all.symbol("Levelup_341")->frameOf("end"), Levelup_341::kEndFrame);
  EXPECT_EQ(all.symbol("star_appe4_01_343")->frames, star_appe4_01_343::kRestThree);
  EXPECT_EQ(all.symbol("Mc_photo_frame_1_360")->frames, Mc_photo_frame_1_360::kDoneFrame);
  // Their files' symbols and these classes (all of the art is checked by assets.check_shipped).
  std::ostringstream out;
  EXPECT_EQ(assetcheck::checkAssetsOf(all, out,
                                      {"clips.json", "pause.json", "end.json", "circle_logo.json",
                                       "Levelup_341", "Mc_photo_frame_1_360", "PYLogo_Quillaby",
                                       "PauseScreen_Quillaby", "YouLose_Quillaby", "YouWin_Quillaby"}),
            0)
      << out.str();
}

}  // namespace
