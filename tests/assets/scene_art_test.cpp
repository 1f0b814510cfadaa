// The checks every main scene's art shares, over one table of scenes (scene_art.hpp): every
// element the scene uses, every label the story moves a placement to, the pose clip that plays
// under each story label with the frames its actions stand on, the bubbles standing at "canAct"
// and showing every need, and the frames of the clips the scene moves by number. The art is built
// alone here: plain clips, no scene code.

#include "scene_art.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/runtime.hpp"

namespace scene_art {

namespace {

using Labels = std::vector<std::string>;

// Takes the list by value, so the shared list a caller passes in stays as it was and can be used
// for the next placement. Duplicates are kept: `with(with(standing, moods1), ...)` in
// celebration() holds "normal1" twice, which costs no more than a second look at the same label.
Labels with(Labels v, const Labels& more) {
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

// Builds the row for the party room. Both flags stay at their default of false, so the bubble test
// looks for each hint and its need labels on the closed frame 1, and asks nothing about what is
// seen there.
SceneArtCase partyRoom() {
  SceneArtCase c{.name = "partyroom", .symbol = "Step4_Quillaby"};
  // Each name is looked up from the scene as it stands right after it is created, so an element
  // that first appears on a later frame of the scene can't be listed here. The order is free.
  c.elements = {"pomsy1",      "pomsy2",       "pomsy3",       "pomsy4",       "wendo",       "ruffo1",
                "ruffo2",      "ruffo3",       "dalla1",       "dalla2",       "dalla3",      "dalla4",
                "oriko1",      "oriko2",       "oriko3",       "bubbleH",      "bubbleM",     "bubbleJ",
                "bubbleA",     "bubbleK",      "Dball",        "Djodi",        "DflowerBowl", "Dspray",
                "DlightMc",    "DdiscoBall",   "Dpen",         "DyellowPaper", "Dpaper",      "Dscissor",
                "Dflower",     "Dpomsy",       "Dremote",      "hitPlace",     "hitPlace1",   "hitBowl",
                "hitDisco1",   "hitDisco2",    "hitDisco3",    "hitDisco4",    "hitLight",    "hitYellow",
                "hitOrange",   "hitPlace2",    "hitFlower",    "hitFlower1",   "hitPlace3",   "ball",
                "flowerBowl",  "spray1",       "spray2",       "lightMc",      "discoBall1",  "discoBall2",
                "discoBall3",  "discoBall4",   "pen",          "yellowPaper",  "scissor",     "flower",
                "remote",      "cannon",       "doorMc",       "knockMc",      "fan",         "darkPatchMc",
                "lightBtn",    "wallLight",    "paintMc",      "discoBall11",  "discoBall22", "discoBall33",
                "discoBall44", "yellowPaper1", "orangePaper1", "orangePaper2", "flower1",     "table",
                "photoAnim",   "bigHand",      "hand1",        "btnPause",     "soundPannel", "levelUp",
                "gameBar",     "scoreText",    "txtTime",      "circleLogo"};
  // The story's labels, and the moods the impatience and the drop penalty move to.
  const Labels moods = {"normal", "watch", "tense", "sobbing", "blank"};
  // Each row gives what a placement has beyond the shared moods. dalla2, for example, ends up with
  // six labels: normal, watch, tense, sobbing, blank and flowerAnim. The two `true` values then
  // ask that the placement starts on "normal" and has no children at "blank".
  for (const auto& [name, labels] : std::vector<std::pair<std::string, Labels>>{
           {"pomsy1", {"ballAnim", "pullAnim", "laugh", "lookFriends", "helloAnim"}},
           {"pomsy2",
            {"thumbsUpAnim", "penAnim", "shockAnim", "helpDiag", "countAnim", "cutAnim", "spreadAnim",
             "normal1", "tense1", "sobbing1"}},
           {"pomsy3", {"seeDiag", "normal2", "thankAnim", "normal1", "tense1", "sobbing1", "clap"}},
           {"pomsy4", {"lookDalla", "sad", "comediag", "happyAnim", "lookWendo", "endLaugh"}},
           {"wendo", {"comeAnim", "laugh", "thanksAnim"}},
           {"ruffo1", {"comeAnim", "fingerPointAnim", "hiAnim"}},
           {"ruffo2", {"sprayAnim", "niceDiag", "clap"}},
           {"ruffo3", {"lookDalla", "sad", "happyAnim", "lookWendo", "laugh"}},
           {"dalla1", {"comeAnim", "laugh", "hiAnim"}},
           {"dalla2", {"flowerAnim"}},
           {"dalla3", {"niceDiag", "clap"}},
           {"dalla4", {"wishDiag", "sad", "happyAnim", "laugh"}},
           {"oriko1", {"comeAnim", "headTouchAnim", "hiAnim"}},
           {"oriko2",
            {"sprayAnim", "thinkAnim", "normal1", "watch1", "tense1", "sobbing1", "niceDiag", "clap"}},
           {"oriko3", {"lookDalla", "sad", "remoteAnim", "happyAnim", "lookWendo", "laugh"}},
       })
    c.placements.push_back({name, with(moods, labels), true, true});
  // The class must match exactly, number suffix included, while the frame is a lower bound: pomsy1
  // at "ballAnim" passes with a Babyputting_ball_721 of 13 frames or more and fails with 12. The
  // child's name is not uniform, as the first row shows: there it is the label itself, not
  // "innerPomsy".
  c.poses = {
      {"pomsy1", "ballAnim", "ballAnim", "Babyputting_ball_721", 13},
      {"pomsy1", "pullAnim", "innerPomsy", "Babypulling_rope_723", 18},
      {"pomsy1", "helloAnim", "innerPomsy", "Baby_step2d1_725", 9},
      {"pomsy2", "thumbsUpAnim", "innerPomsy", "Babythumbsup_644", 18},
      {"pomsy2", "penAnim", "innerPomsy", "Babymakingsmiley_645", 34},
      {"pomsy2", "shockAnim", "innerPomsy", "Babyshoking_640", 11},
      {"pomsy2", "helpDiag", "innerPomsy", "Babystep2d3_655", 32},
      {"pomsy2", "countAnim", "innerPomsy", "Babystep2d4_656", 20},
      {"pomsy2", "cutAnim", "innerPomsy", "Babycutting_paper_658", 23},
      {"pomsy2", "spreadAnim", "innerPomsy", "Babypapertrow_662", 14},
      {"pomsy3", "seeDiag", "innerPomsy", "Babystep2d5_670", 23},
      {"pomsy3", "thankAnim", "innerPomsy", "Babystep2d6_671", 18},
      {"pomsy4", "comediag", "innerPomsy", "Babythumb_clap_673", 30},
      {"pomsy4", "happyAnim", "innerPomsy", "Babystep2d7_674", 9},
      {"oriko1", "comeAnim", "innerOriko", "Mc_oriko_in_698", 5},
      {"oriko1", "hiAnim", "innerOriko", "Japni_step_2d1_699", 9},
      {"oriko2", "thinkAnim", "innerOriko", "Japni_step2d2_585", 25},
      {"oriko2", "sprayAnim", "innerOriko", "Japni_step2spraycopy_583", 2},
      {"oriko2", "niceDiag", "innerOriko", "Japni_nice_586", 9},
      {"oriko3", "remoteAnim", "innerOriko", "Japni_remoteon_588", 19},
      {"ruffo2", "sprayAnim", "innerRuffo", "Mc_Ulbrostep2spray_554", 2},
      {"dalla4", "wishDiag", "innerDalla", "teffastep2d2_629", 53},
      {"wendo", "comeAnim", "innerWendo", "wendo_in_709", 5},
      {"wendo", "thanksAnim", "innerWendo", "wendostep2d1_710", 21},
  };
  // The frame number is checked twice, as the bubble's length and as the place where "canAct"
  // lands, so a frame added to the art must be followed here. bubbleK lists no needs, but it must
  // still have a "hint" child on its closed frame.
  c.bubbles = {{"bubbleH",
                4,
                {"wantBall", "pickUs", "placeLights", "placeDisco", "wantPen", "switchOffFan", "placeYellow",
                 "wantScissor", "clickMe", "wantFlower", "pickMe", "dropFlower", "pickUs1"},
                ""},
               {"bubbleM", 4, {"wantBowl", "clickMe"}, ""},
               {"bubbleJ", 4, {"wantSpray", "lightOff"}, ""},
               {"bubbleA", 4, {"wantSpray", "fanOn", "wantRemote"}, ""},
               {"bubbleK", 3, {}, ""}};
  // These names stand among the elements too, but the check here is stricter: an element may be
  // any display object, while these must be movie clips with at least this many frames.
  c.frames = {{"hand1", 12},    {"doorMc", 2},  {"knockMc", 2},      {"fan", 2},          {"darkPatchMc", 4},
              {"wallLight", 2}, {"paintMc", 2}, {"orangePaper1", 3}, {"orangePaper2", 8}, {"lightBtn", 9},
              {"cannon", 19},   {"Dpomsy", 2},  {"yellowPaper", 2},  {"yellowPaper1", 2}, {"gameBar", 100}};
  return c;
}

// Builds the row for the celebration. With needsShowPictures set, the bubble test looks for the
// hint at "canAct" instead of on the closed frame, moves it to each need and expects at least one
// child there. The closed frame needs no hint in this scene.
SceneArtCase celebration() {
  SceneArtCase c{.name = "celebration", .symbol = "Step6_Quillaby", .needsShowPictures = true};
  // On the room's frame 1 (celebration_art_test.cpp checks frame 2, the close-up, as well).
  c.elements = {"pomsy1",      "pomsy2",    "pomsy3",    "wendo1",   "wendo2",   "ruffo1",     "ruffo2",
                "oriko1",      "oriko2",    "dalla1",    "dalla2",   "teacher1", "teacher2",   "bubbleH",
                "bubbleK",     "bubbleJ",   "bubbleM",   "bubbleA",  "bubbleT",  "hand1",      "bigHand",
                "gameBar",     "scoreText", "txtTime",   "btnPause", "levelUp",  "circleLogo", "photoAnim",
                "soundPannel", "Dpomsy",    "Djodi",     "Dbox",     "hitTable", "hitAll",     "hitBox",
                "hitBox1",     "hitBand",   "doorMc",    "knockMc",  "budgie",   "pibbo",      "budgie1",
                "pibbo1",      "mobile",    "phootZoom", "box",      "box1",     "roses",      "objMc",
                "musicSystem", "light1",    "light2",    "light3",   "light4"};
  const Labels moods = {"normal", "watch", "tense", "sobbing", "blank"};
  // A second set of moods, asked of pomsy1 and oriko1 alone. The other standing placements get
  // "normal1" through `standing`, but not the three labels after it.
  const Labels moods1 = {"normal1", "watch1", "tense1", "sobbing1"};
  // Shared by the five placements pomsy1, oriko1, dalla1, ruffo1 and wendo1. A label added here is
  // demanded of all five, so one that a single character uses belongs in that character's own row.
  const Labels standing = {"lookOriko", "lookMam",   "wishTeacherAnim", "roseAnim", "normal1",
                           "laugh1",    "danceAnim", "yeahAnim",        "laugh",    "clap"};
  // The same for pomsy3, wendo2, ruffo2, oriko2 and dalla2.
  const Labels seated = {"lookMam", "clap", "laugh"};
  // pomsy2 has an empty list on purpose of the table's form: it still gets the five moods, the
  // start on "normal" and the empty "blank" from the push_back below.
  for (const auto& [name, labels] : std::vector<std::pair<std::string, Labels>>{
           {"pomsy1", with(with(standing, moods1),
                           {"bandDiag", "bandAnim", "wishAnim", "thanksAnim", "meetDiag", "endLaugh"})},
           {"pomsy2", {}},
           {"pomsy3", with(seated, {"lookDalla", "lookWendo", "danceDiag"})},
           {"oriko1", with(with(standing, moods1), {"thankDiag"})},
           {"dalla1", with(standing, {"thinkAnim", "bandAnim"})},
           {"ruffo1", standing},
           {"wendo1", with(standing, {"hiDiag", "normal2"})},
           {"wendo2", with(seated, {"thankAnim"})},
           {"ruffo2", seated},
           {"oriko2", seated},
           {"dalla2", with(seated, {"wowAnim"})},
       })
    c.placements.push_back({name, with(moods, labels), true, true});
  // The teacher is added outside the loop because `moods` doesn't fit: her list has no "watch" and
  // no "sobbing". Both flags are false, so her starting label is not checked, and "blank" must
  // exist but is not tested for being empty.
  c.placements.push_back({"teacher1",
                          {"normal", "tense", "normal1", "normal2", "tense2", "comeAnim", "wishDiag",
                           "roseAnim", "laugh1", "danceAnim", "arrangeDiag", "laugh", "blank"},
                          false,
                          false});
  // Same terms as teacher1, with the labels of this second placement.
  c.placements.push_back({"teacher2",
                          {"normal", "tense", "letsDiag", "pickChitAnim", "praiseAnim", "lookKids", "blank"},
                          false,
                          false});
  // In this scene the child is "pose" in every row. The birds have no placement rows, so their
  // labels are covered by these rows alone: a new bird label needs a row here to be looked at.
  // Where the last frame is 1, as for budgie at "normal", the length asks next to nothing and the
  // class name is what the row really checks.
  c.poses = {
      {"pomsy1", "bandDiag", "pose", "BabyDilogeuser_878", 25},
      {"pomsy1", "bandAnim", "pose", "BabyFbanddalla_879", 17},
      {"pomsy1", "wishAnim", "pose", "Babyhappyqlby_889", 55},
      {"pomsy1", "wishTeacherAnim", "pose", "Babyhappyqlbyther_890", 15},
      {"pomsy1", "laugh", "pose", "Babylaughcopy5_873", 11},
      {"pomsy1", "roseAnim", "pose", "Babyrose_891", 11},
      {"pomsy1", "thanksAnim", "pose", "Babythanxbaggi_892", 26},
      {"pomsy1", "meetDiag", "pose", "Babystepmeetmypets_893", 30},
      {"pomsy1", "danceAnim", "pose", "Babydancecopy_894", 9},
      {"pomsy1", "yeahAnim", "pose", "Babyyeah_895", 9},
      {"oriko1", "thankDiag", "pose", "Japni_thankupmy_942", 20},
      {"oriko1", "wishTeacherAnim", "pose", "Japni_happyqlbyyy_944", 15},
      {"oriko1", "roseAnim", "pose", "Japni_rose_945", 11},
      {"dalla1", "thinkAnim", "pose", "teffathink_920", 13},
      {"dalla1", "bandAnim", "pose", "teffanormalhairband_922", 19},
      {"dalla1", "wishTeacherAnim", "pose", "teffahqlby_923", 15},
      {"dalla1", "roseAnim", "pose", "teffarose_924", 11},
      {"dalla1", "danceAnim", "pose", "teffadance_926", 9},
      {"dalla1", "clap", "pose", "teffaclapst_919", 7},
      {"dalla1", "sobbing", "pose", "teffasobbingst_918", 11},
      {"ruffo1", "wishTeacherAnim", "pose", "Mc_Ulbroqlbytcher_850", 15},
      {"ruffo1", "roseAnim", "pose", "Mc_Ulbrorose_851", 11},
      {"ruffo1", "laugh1", "pose", "Mc_Ulbrolaughrose_849", 13},
      {"ruffo1", "danceAnim", "pose", "Mc_Ulbrodance_867", 9},
      {"ruffo1", "yeahAnim", "pose", "Mc_Ulbroyeah_868", 9},
      {"wendo1", "wishTeacherAnim", "pose", "wendoqlbyther_954", 15},
      {"wendo1", "roseAnim", "pose", "wendorose_955", 11},
      {"wendo1", "hiDiag", "pose", "wendohipibbo_957", 19},
      {"wendo1", "normal2", "pose", "wendolaughrose_953", 13},
      {"wendo1", "danceAnim", "pose", "wendodance_959", 9},
      {"teacher1", "comeAnim", "pose", "teacher_going_outVX_983", 3},
      {"teacher1", "wishDiag", "pose", "Tchr_Stndstep1_happyqlbyVX_979", 20},
      {"teacher1", "roseAnim", "pose", "Tchr_StndroseVX_980", 11},
      {"teacher1", "arrangeDiag", "pose", "Tchr_Stndstep1_letsplayVX_981", 19},
      {"teacher2", "letsDiag", "pose", "Tchr_Stndstep1_letsVX_1051", 44},
      {"teacher2", "pickChitAnim", "pose", "Tchr_SittingpickchitVX_1046", 13},
      {"teacher2", "praiseAnim", "pose", "Tchr_SittingchitdailogVX_1048", 25},
      {"pomsy3", "danceDiag", "pose", "BabyDilogeuserdance_997", 29},
      {"wendo2", "thankAnim", "pose", "wendothnku_1034", 15},
      {"wendo2", "clap", "pose", "wendolaughsitting_1029", 7},
      {"dalla2", "wowAnim", "pose", "teffaclapstep_2wow_1009", 17},
      {"dalla2", "sobbing", "pose", "teffasobbingsttep_2sit_1007", 12},
      {"oriko2", "clap", "pose", "Japni_clapsitting_1020", 1},
      {"oriko2", "normal", "pose", "Japni_happysitting_1016", 11},
      {"oriko2", "watch", "pose", "Japni_normalwatchsitting_1017", 25},
      {"ruffo2", "clap", "pose", "Mc_Ulbroclapsittting_991", 7},
      // The birds.
      {"budgie", "normal", "pose", "Birdonly_fly_1055", 1},
      {"budgie", "fr_dalla", "pose", "Birdonly_fly_1055", 1},
      {"budgie", "comeAnim", "pose", "Birdflyin_1068", 31},
      {"budgie", "goDallaAnim", "pose", "Birdflytopibbo_1070", 11},
      {"budgie", "goPomsyAnim", "pose", "Birdflytopmy_1071", 11},
      {"budgie", "goRuffoAnim", "pose", "Birdflytoruffo_1072", 11},
      {"budgie", "goWendoAnim", "pose", "Birdflytowendo_1073", 10},
      {"budgie", "goBack", "pose", "Birdflyreturn_1074", 30},
      {"budgie", "wendoAnim", "pose", "Birdflywendoshoulder_1076", 25},
      {"pibbo", "comeAnim", "pose", "birdflytodog_step01_1079", 30},
      {"pibbo", "orikoFlyAnim", "pose", "flyoriko_1080", 15},
      {"pibbo", "goDallaAnim", "pose", "gotodalla_1082", 10},
      {"pibbo", "goPomsyAnim", "pose", "gotopmy_1083", 10},
      {"pibbo", "goRuffoAnim", "pose", "gotoruffo_1084", 10},
      {"pibbo", "goWendoAnim", "pose", "gotowendo_1085", 10},
      {"pibbo", "goTeacherAnim", "pose", "gotowendocopy_1086", 15},
      {"pibbo", "goBack", "pose", "gotowendocopy2_1087", 28},
      {"pibbo", "wendoAnim", "pose", "gotowendohand_1088", 25},
      {"budgie1", "outAnim", "pose", "Birdflyout_1092", 21},
      {"pibbo1", "outAnim", "pose", "gotowendoout_1099", 26},
  };
  // Unlike the party room's, these bubbles name their class, so a bubble swapped for another one's
  // symbol is caught even if its frames and needs would pass. Each need listed must have a picture
  // of its own frame's making: the label alone is not enough.
  c.bubbles = {{"bubbleH",
                4,
                {"clickMe", "pickMe", "tellWendo", "clickBox", "keepBoxAside", "pickAll"},
                "hintbubbletpmy3_1166"},
               {"bubbleK", 4, {"clickBox"}, "hintbubbletpmycfgfgcopy3_1183"},
               {"bubbleJ", 4, {"clickBox"}, "hintbubbletpmycfgfgcopy2_1181"},
               {"bubbleM", 4, {"wantBand", "clickBox"}, "hintbubbletpmycfgfgcopy_1182"},
               {"bubbleA", 4, {"clickMe", "clickBox"}, "hintbubbletpmycfgfg_1179"},
               {"bubbleT", 4, {"pickUs", "wantBox", "clickMe1"}, "hintbubbletpmycfgfgcopy4_1184"}};
  // Lower bounds again: box1 passes with 20 frames or more and fails with 19.
  c.frames = {{"hand1", 15},     {"doorMc", 2}, {"knockMc", 2},     {"mobile", 2},
              {"phootZoom", 16}, {"box1", 20},  {"musicSystem", 2}, {"light1", 2},
              {"light2", 2},     {"light3", 2}, {"light4", 2},      {"gameBar", 100}};
  return c;
}

// Builds the row for the bus trip. closedShowsNothing adds a check on frame 1 of each bubble:
// whatever children stand there must be fully transparent or have empty bounds.
SceneArtCase busTrip() {
  SceneArtCase c{.name = "bus", .symbol = "Step8_Quillaby", .closedShowsNothing = true};
  // The children, the teacher and the toys sit two clips deep, and findByPath takes the way to
  // them as names joined by dots. The trailing dot is part of the prefix, so `in + "pomsy"` gives
  // "busMc.inBus.pomsy".
  const std::string in = "busMc.inBus.";
  c.elements = {"busMc",
                "busMc.inBus",
                "busMc.balloon",
                "busMc.balloon1.mc",
                "busMc.balloon2.mc",
                "busMc.balloon3.mc",
                in + "pomsy",
                in + "ruffo",
                in + "oriko",
                in + "dalla",
                in + "wendo",
                in + "teacher",
                in + "trayMc",
                in + "trayMc.tray",
                in + "trayMc.tray.box",
                in + "trayMc.tray.box.gift",
                in + "car",
                in + "piano",
                in + "teddy",
                in + "ball",
                in + "robot",
                "bgMc",
                "tree1",
                "tree2",
                "tree3",
                "roadside.mc1",
                "roadside.mc2",
                "roadside.mc3",
                "roadside.mc4",
                "roadside.mc2.stallMc",
                "ribbon",
                "qlbyMc",
                "bubbleH",
                "bubbleT",
                "bubbleK",
                "bubbleJ",
                "bubbleM",
                "bubbleA",
                "hand1",
                "bigHand",
                "gameBar",
                "scoreText",
                "txtTime",
                "btnPause",
                "levelUp",
                "photoAnim",
                "circleLogo",
                "soundPannel",
                "Dballoon",
                "Dear",
                "Dpomsy",
                "Druffo",
                "Doriko",
                "Ddalla",
                "Dwendo",
                "hitBalloon",
                "hitTeacher",
                "hitGift",
                "hitGift1",
                "hitpomsy",
                "hitruffo",
                "hitoriko",
                "hitdalla",
                "hitwendo"};
  // No "blank" here, unlike the moods of the other two scenes. That is why the placements below
  // pass false for blankShowsNothing: with true, the test would send them to a label that this
  // list doesn't ask for.
  const Labels childMoods = {"normal",    "watch",    "tense",   "sobbing", "singAnim",
                             "lookFront", "viewGift", "posAnim", "normal1", "cheerAnim",
                             "okAnim",    "clap",     "giftAnim"};
  // The rows hold bare names and the push_back puts the prefix before them. Without it the lookup
  // would start at the scene itself and not inside the bus.
  for (const auto& [name, labels] : std::vector<std::pair<std::string, Labels>>{
           {"pomsy",
            {"balloonAnim", "laugh", "laugh1", "viewOut", "viewDalla", "endLaugh", "ruffoAnim", "orikoDiag",
             "wendoDiag", "itsDiag"}},
           {"ruffo", {"viewDalla", "finalLaugh", "orikoDiag", "wendoDiag", "laugh"}},
           {"oriko", {"viewDalla", "finalLaugh", "wendoDiag", "laugh"}},
           {"dalla", {"viewOut", "fingerAnim", "finalLaugh", "orikoDiag", "wendoDiag", "itsDiag", "laugh"}},
           {"wendo", {"viewDalla", "finalLaugh", "orikoDiag", "laugh"}},
       })
    c.placements.push_back({in + name, with(childMoods, labels), true, false});
  // "ruffo", "oriko", "wendo", "dalla" and "pomsy" are labels on the teacher's own timeline here,
  // not paths to the children. They come back as labels in the pose rows below.
  c.placements.push_back({in + "teacher",
                          {"normal", "tense", "normal2", "tense2", "singAnim", "foodDiag", "viewDalla",
                           "posAnim", "laugh", "giftDiag", "ruffo", "oriko", "wendo", "dalla", "pomsy"},
                          true,
                          false});
  // Four values are enough for a row, since the holder's prefix and the child "pose" are the same
  // throughout. {"pomsy", "okAnim", "Babysayok_1419", 17} becomes holder "busMc.inBus.pomsy",
  // label "okAnim", child "pose", that class and frame 17.
  for (const auto& [who, label, symbol, last] :
       std::vector<std::tuple<std::string, std::string, std::string, int>>{
           {"pomsy", "balloonAnim", "Babysitstpdwithballonfly_1413", 13},
           {"pomsy", "okAnim", "Babysayok_1419", 17},
           {"pomsy", "ruffoAnim", "Babyhandatruffo_1420", 19},
           {"pomsy", "orikoDiag", "Babyhandatoriko_1426", 20},
           {"pomsy", "wendoDiag", "Babyhandatwendo_1427", 17},
           {"pomsy", "itsDiag", "Babyshowing_pony_1422", 27},
           {"pomsy", "giftAnim", "Baby_cuddle_1423", 13},
           {"oriko", "okAnim", "Japni_sayok_1366", 16},
           {"oriko", "wendoDiag", "Japni_atwendo_1369", 20},
           {"oriko", "giftAnim", "Japni_playing_car_1367", 13},
           {"ruffo", "orikoDiag", "Mc_Ulbrosayitsoriko_1386", 17},
           {"ruffo", "wendoDiag", "Mc_Ulbrosayitswendo_1387", 14},
           {"ruffo", "giftAnim", "Mc_Ulbroplayingpiano_1384", 9},
           {"dalla", "itsDiag", "teffayeahcopy2_1347", 21},
           {"dalla", "giftAnim", "teffayeahcopy3_1348", 11},
           {"dalla", "fingerAnim", "teffastep4d1copy_1343", 20},
           {"wendo", "giftAnim", "wendonormalstep4playing_harp_1450", 11},
           {"teacher", "giftDiag", "Tchr_Stndnormalcopy3_1322", 45},
           {"teacher", "ruffo", "Tchr_Stndstep4d2_1323", 25},
           {"teacher", "dalla", "Tchr_Stndstep4d3_1324", 26},
           {"teacher", "pomsy", "Tchr_Stndstep4d4_1325", 20},
           {"teacher", "oriko", "Tchr_Stndstep4d5_1326", 20},
           {"teacher", "wendo", "Tchr_Stndstep4d6_1327", 26},
           {"teacher", "foodDiag", "Tchr_Stndstep4d7_1328", 21},
       })
    c.poses.push_back({in + who, label, "pose", symbol, last});
  // The four bubbles without needs are still checked for class, length, "canAct" and a "hint" on
  // frame 1. In this scene that hint has to be present and unseen at once: it must be found on the
  // closed frame, where the bubble's children may show nothing.
  c.bubbles = {{"bubbleH", 3, {"wantBalloon"}, "hintbubblepmy_step4_1489"},
               {"bubbleT",
                3,
                {"clickMe", "saeDiag", "giveGift", "giveEars", "fr_pomsy", "fr_ruffo", "fr_oriko", "fr_dalla",
                 "fr_wendo"},
                "hintbubblepmy_step4copy_1498"},
               {"bubbleJ", 3, {}, "hintbubbleteachr_step4_1484"},
               {"bubbleM", 3, {}, "hintbubbleteachr_step4copy3_1493"},
               {"bubbleK", 3, {}, "hintbubbleteachr_step4copy4_1496"},
               {"bubbleA", 3, {}, "hintbubbleteachr_step4copy_1497"}};
  // A nested path such as "roadside.mc2.stallMc" is resolved with its parents on the frames a new
  // scene gives them. The test reads lengths and moves nothing, so "roadside" can stand after the
  // clip inside it.
  c.frames = {{"hand1", 8},
              {in + "trayMc", 4},
              {in + "trayMc.tray", 2},
              {"roadside.mc2.stallMc", 3},
              {"qlbyMc", 7},
              {"gameBar", 100},
              {"photoAnim", 2},
              {"busMc.balloon1.mc", 2},
              {"busMc.balloon2.mc", 2},
              {"busMc.balloon3.mc", 2},
              {"roadside", 7}};
  return c;
}

// GoogleTest makes a new fixture for each test and each scene, so every test starts with its own
// runtime and untouched scene. The tests may therefore leave clips on any frame without disturbing
// one another.
class SceneArtTable : public ::testing::TestWithParam<SceneArtCase> {
 protected:
  void SetUp() override {
    // The library is told where the assets are before the first create() asks it for a symbol.
    rt.library().loadOnFirstUse(QUILLABY_ASSETS_DIR);
    scene = rt.library().create(GetParam().symbol);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use `scene`
    // without checking it again.
    ASSERT_TRUE(scene);
  }
  // Gives null both when nothing stands at the path and when what stands there is not a movie
  // clip; the message is the same for the two. ASSERT_TRUE can't be used here because it returns
  // without a value, so the failure is only recorded and the caller must stop on null itself.
  std::shared_ptr<engine::MovieClip> clip(const std::string& path) {
    auto c = std::dynamic_pointer_cast<engine::MovieClip>(engine::findByPath(*scene, path));
    EXPECT_TRUE(c) << GetParam().symbol << " has no clip " << path;
    return c;
  }
  // Members are destroyed in reverse order, so declaring the runtime first makes the fixture let
  // go of the scene before the runtime ends.
  engine::Runtime rt;
  std::shared_ptr<engine::MovieClip> scene;
};

TEST_P(SceneArtTable, HoldsEveryElementTheSceneUses) {
  // EXPECT and not ASSERT, so that one run lists every missing name.
  for (const auto& name : GetParam().elements) EXPECT_TRUE(engine::findByPath(*scene, name)) << name;
}

// The order inside the loop matters: the starting label has to be read before the move to "blank",
// which would replace it.
TEST_P(SceneArtTable, EveryPlacementHasTheLabelsTheSceneMovesItTo) {
  for (const auto& p : GetParam().placements) {
    auto c = clip(p.path);
    // Ends the whole test, not just this turn of the loop, so placements after a missing one go
    // unchecked until it is found.
    ASSERT_TRUE(c);
    for (const auto& l : p.labels) EXPECT_TRUE(c->hasLabel(l)) << p.path << " lacks \"" << l << "\"";
    if (p.startsCalm) {
      EXPECT_EQ(c->currentLabel(), "normal") << p.path << " starts on its calm pose";
    }
    if (p.blankShowsNothing) {
      c->gotoAndStop("blank");
      EXPECT_TRUE(c->childList().empty()) << p.path << " shows nothing at \"blank\"";
    }
  }
}

// Rows with the same holder work on the same clip, one after another: pomsy1 is moved from
// "ballAnim" on to "pullAnim" without a reset between them. A row must therefore hold whatever
// label the clip comes from.
TEST_P(SceneArtTable, UnderEachStoryLabelPlaysItsClassLongEnoughForItsActions) {
  for (const auto& p : GetParam().poses) {
    SCOPED_TRACE(p.holder + " at \"" + p.label + "\"");
    auto holder = clip(p.holder);
    ASSERT_TRUE(holder);
    holder->gotoAndStop(p.label);
    // Looked up after the move, because the children belong to the frame the holder stands on. A
    // pose fetched earlier could be the one from the label before.
    auto pose = std::dynamic_pointer_cast<engine::MovieClip>(engine::findByPath(*holder, p.child));
    ASSERT_TRUE(pose) << "no child " << p.child;
    EXPECT_EQ(pose->symbolName(), p.symbol);
    // Counts the frames of the pose itself, not of its holder. An action tied to a frame past the
    // pose's end would never have its frame reached.
    EXPECT_GE(pose->totalFrames(), p.lastActionFrame);
  }
}

// Looks at each bubble in two states, first at "canAct" and then on frame 1. The hint is fetched
// anew in the state where it is needed, and the scene's two flags decide which checks apply.
TEST_P(SceneArtTable, BubblesStandAtCanActAndShowEveryNeed) {
  const auto& c = GetParam();
  for (const auto& b : c.bubbles) {
    auto bubble = clip(b.name);
    ASSERT_TRUE(bubble);
    if (!b.symbol.empty()) {
      EXPECT_EQ(bubble->symbolName(), b.symbol);
    }
    // Together with the check after the move, this pins "canAct" to the last frame. For a bubble
    // listed with 4, a label on frame 3 of 4 fails the second check, and a fifth frame fails this
    // one.
    EXPECT_EQ(bubble->totalFrames(), b.canActFrame) << b.name;
    bubble->gotoAndStop("canAct");
    EXPECT_EQ(bubble->currentFrame(), b.canActFrame) << b.name;
    if (c.needsShowPictures) {
      auto hint = std::dynamic_pointer_cast<engine::MovieClip>(engine::findByPath(*bubble, "hint"));
      ASSERT_TRUE(hint) << b.name;
      for (const auto& need : b.needs) {
        // The label is checked before the move, so a missing need is reported by name and not just
        // as a hint without a picture.
        EXPECT_TRUE(hint->hasLabel(need)) << b.name << ".hint lacks " << need;
        hint->gotoAndStop(need);
        EXPECT_FALSE(hint->childList().empty()) << b.name << ".hint shows no picture for " << need;
      }
    }
    // Needed in both modes, as the bubble still stands at "canAct" here. An empty current label
    // means that no label has begun by frame 1, which also rules out a "canAct" placed there.
    bubble->gotoAndStop(1);
    EXPECT_EQ(bubble->currentLabel(), "") << b.name << " is closed on frame 1";
    if (c.closedShowsNothing) {
      // A bubble with no children on frame 1 passes, as the loop then has nothing to look at.
      for (const auto& child : bubble->childList())
        EXPECT_TRUE(child->alpha() == 0 || child->getBounds(nullptr).empty())
            << b.name << " shows something on frame 1";
    }
    // Here the needs are checked as labels and the hint is never moved to them, so nothing is said
    // about whether a need has a picture.
    if (!c.needsShowPictures) {
      auto hint = std::dynamic_pointer_cast<engine::MovieClip>(engine::findByPath(*bubble, "hint"));
      ASSERT_TRUE(hint) << b.name << " has no hint on its closed frame";
      for (const auto& need : b.needs) EXPECT_TRUE(hint->hasLabel(need)) << b.name << ".hint lacks " << need;
    }
  }
}

// Reads lengths without moving a clip. A missing clip ends the test, while one that is too short
// is reported and the loop goes on.
TEST_P(SceneArtTable, TheClipsTheSceneMovesByFrameHaveTheirFrames) {
  for (const auto& [name, n] : GetParam().frames) {
    auto c = clip(name);
    ASSERT_TRUE(c);
    EXPECT_GE(c->totalFrames(), n) << name;
  }
}

// Runs the five tests above once for each scene, fifteen in all. The case's name becomes the end
// of the test's name, as in "MainScenes/SceneArtTable.HoldsEveryElementTheSceneUses/partyroom", so
// it must be unique and made of letters, digits or underscores. A new scene needs no change here,
// just a row in cases().
INSTANTIATE_TEST_SUITE_P(MainScenes, SceneArtTable, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return p.param.name; });

}  // namespace

// The table is built on the first call and kept until the program ends. References into it stay
// valid, and a caller in another file doesn't depend on the order in which the files' globals are
// set up.
const std::vector<SceneArtCase>& cases() {
  static const std::vector<SceneArtCase> all = {partyRoom(), celebration(), busTrip()};
  return all;
}

// Searches by the scene's symbol and not by its short name: "Step6_Quillaby" finds the
// celebration, while "celebration" throws.
const SceneArtCase& caseOf(const std::string& symbol) {
  for (const auto& c : cases()) {
    if (c.symbol == symbol) return c;
  }
  // A reference can't stand for "not found", so an unknown symbol throws. Inside a test,
  // GoogleTest by default reports that as a failure with this message.
  throw std::out_of_range("no scene " + symbol + " in the art table");
}

}  // namespace scene_art
