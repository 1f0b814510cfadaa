#include "levels/level4/register.hpp"

#include "levels/level4/clips_ride.hpp"
#include "levels/level4/step9.hpp"

namespace level4 {

// One row per class, by the symbol name the art and the code use; one section per scene.
void registerClasses(engine::AssetLibrary& library) {
  // The carnival ride and its clips.
  library.registerClass<Step9_Quillaby>("Step9_Quillaby");
  library.registerClass<hintbubblepmy_step4copy2_1569>("hintbubblepmy_step4copy2_1569");
  library.registerClass<mc_rod_1546>("mc_rod_1546");
  library.registerClass<Mc_cantroler_1_1564>("Mc_cantroler_1_1564");
  library.registerClass<handle_1566>("handle_1566");
  library.registerClass<MC_ride_1_1512>("MC_ride_1_1512");
  library.registerClass<Mc_step4bg_1_1511>("Mc_step4bg_1_1511");
  library.registerClass<wendolaughcopy3_1560>("wendolaughcopy3_1560");
  // The figures (one frame per label), the backdrop, the car, the console, the hint hand and
  // the carried group stand on the frame the scene sends them to.
  for (const char* still : {"RdBackdrop", "RdInRide", "RdConsole", "RdHint", "RdHintHand", "RdGroup", "RdWendoHand"})
    library.registerClass<StillClip>(still);
  for (const char* who : {"Teacher", "Pomsy", "Ruffo", "Oriko", "Dalla", "Wendo"}) {
    library.registerClass<StillClip>(std::string("RdSeated") + who);
    library.registerClass<StillClip>(std::string("RdStanding") + who);
  }
}

}  // namespace level4
