#include "levels/level1/register.hpp"

#include "levels/level1/clips_professions.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/step2.hpp"

namespace level1 {

// One row per class, by the symbol name the art and the code use. Append new rows at the end.
void registerClasses(engine::AssetLibrary& library) {
  library.registerClass<Step1_Quillaby>("Step1_Quillaby");
  // The professions mini game and its clips.
  library.registerClass<Step2_Quillaby>("Step2_Quillaby");
  library.registerClass<toolsicon_457>("toolsicon_457");
  library.registerClass<Babystep2d4copy13_427>("Babystep2d4copy13_427");
  library.registerClass<Babystep2d4copy8_446>("Babystep2d4copy8_446");
  library.registerClass<Babystep2d4copy14_428>("Babystep2d4copy14_428");
  library.registerClass<Babystep2d4copy9_448>("Babystep2d4copy9_448");
  library.registerClass<Babysobbingcopy_455>("Babysobbingcopy_455");
  library.registerClass<wendonormalminigamecopy_404>("wendonormalminigamecopy_404");
  library.registerClass<wendonormalminigamecopy4_403>("wendonormalminigamecopy4_403");
  // Thinking it over ends as trying again does, on the loop's second counted pass.
  library.registerClass<wendonormalminigamecopy4_403>("ProfWendoThink");
  library.registerClass<gorvincookcopy_390>("gorvincookcopy_390");
  library.registerClass<gorvinfarmercopy_479>("gorvinfarmercopy_479");
  library.registerClass<gorvinpaintercopy_487>("gorvinpaintercopy_487");
  library.registerClass<gorvinpainterfiremencopy_499>("gorvinpainterfiremencopy_499");
  library.registerClass<gorvinpainterdoctercopy_513>("gorvinpainterdoctercopy_513");
  library.registerClass<_207_09_036_flamecomp_492>("_207_09_036_flamecomp_492");
  library.registerClass<Dstethocfxc_472>("Dstethocfxc_472");
  library.registerClass<PopIn_Quillaby>("ProfPomsyPop_Quillaby");
  library.registerClass<PopIn_Quillaby>("ProfWendoPop_Quillaby");
  library.registerClass<Caption_Quillaby>("ProfCaptionPomsy_Quillaby");
  library.registerClass<Caption_Quillaby>("ProfCaptionWendo_Quillaby");
  for (const char* still : {"ProfPomsyFigure", "ProfWendoFigure", "CostumeCharacter_Quillaby",
                            "ProfToolSets_Quillaby", "ProfWrongMark", "ProfCaptionLinesPomsy",
                            "ProfCaptionLinesWendo", "ProfPomsyHand", "ProfBar_Quillaby"})
    library.registerClass<StillClip>(still);
}

}  // namespace level1
