#include "levels/level2/register.hpp"

#include "levels/level2/clips_flowercard.hpp"
#include "levels/level2/step3.hpp"
#include "levels/level2/step5.hpp"

namespace level2 {

// One row per class, by the symbol name the art and the code use; one section per scene.
void registerClasses(engine::AssetLibrary& library) {
  // The sunrise.
  library.registerClass<Step3_Quillaby>("Step3_Quillaby");
  library.registerClass<school_bg_1_832>("school_bg_1_832");
  library.registerClass<school_bg_833>("school_bg_833");

  // The flower-card mini game and its clips.
  library.registerClass<Step5_Quillaby>("Step5_Quillaby");
  // The four item buttons are one clip class, each with its own item picture.
  library.registerClass<Mc_mini_game_button_1_816>("Mc_mini_game_button_1_816");
  for (const char* button : {"FcButtonGlue", "FcButtonSmiley", "FcButtonPhoto"})
    library.registerClass<Mc_mini_game_button_1_816>(button);
  // The seven petals glued twice are one clip class, each in its own colour.
  library.registerClass<Mc_paper_7_797>("Mc_paper_7_797");
  for (const char* petal : {"FcPetal2", "FcPetal3", "FcPetal4", "FcPetal5", "FcPetal6", "FcPetal7"})
    library.registerClass<Mc_paper_7_797>(petal);
  library.registerClass<Mc_paer_leafcopy_803>("Mc_paer_leafcopy_803");
  library.registerClass<Babystep2oops_418>("Babystep2oops_418");
  library.registerClass<Babystep2focus_421>("Babystep2focus_421");
  library.registerClass<Babystep2d4copy10_423>("Babystep2d4copy10_423");
  library.registerClass<Babystep2d4copy11_424>("Babystep2d4copy11_424");
  library.registerClass<Babystep2d4copy12_426>("Babystep2d4copy12_426");
  library.registerClass<Babystep2d4awesome_429>("Babystep2d4awesome_429");
  library.registerClass<Babystep2d4copy15_440>("Babystep2d4copy15_440");
  library.registerClass<Babystep2d4copy16_442>("Babystep2d4copy16_442");
  library.registerClass<Babystep2d4copy18_444>("Babystep2d4copy18_444");
  library.registerClass<Babystep2d4copy19_445>("Babystep2d4copy19_445");
  library.registerClass<Babystep2d4copy20_449>("Babystep2d4copy20_449");
  library.registerClass<Babyhappycopy_451>("Babyhappycopy_451");
  for (const char* still : {"FcPomsyFigure", "FlowerCard_Quillaby", "FcLeafItem", "FcGlueItem", "FcSmileyItem",
                            "FcPhotoItem", "FcPhotos", "FcHintHand", "FcPomsyHand"})
    library.registerClass<StillClip>(still);
}

}  // namespace level2
