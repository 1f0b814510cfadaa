#pragma once
// What a main scene's code finds in its art, as one table of scenes (scene_art_test.cpp runs the
// checks every scene shares over it: its elements, the labels of its placements, the pose clip
// under each story label, its bubbles, the frames of the clips it moves by number). A scene's own
// checks stay in its art test (partyroom_art_test.cpp ...), which finds its row here.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace scene_art {

// A placement (or any clip the story moves by label): the labels it must have, whether it starts
// on "normal", and whether it shows nothing at "blank".
struct PlacementRow {
  std::string path;
  std::vector<std::string> labels;
  bool startsCalm = true;
  bool blankShowsNothing = false;
};

// A pose clip the scene's code knows by its class: the clip it plays in, the label it plays
// under, the child it plays as, its class and the last frame one of its actions stands on.
struct PoseRow {
  std::string holder, label, child, symbol;
  int lastActionFrame;
};

// A need bubble: its "canAct" frame (also its last), the needs its hint shows and its class ("":
// any).
struct BubbleRow {
  std::string name;
  int canActFrame;
  std::vector<std::string> needs;
  std::string symbol;
};

struct SceneArtCase {
  std::string name;    // for the test's name: "partyroom"
  std::string symbol;  // the scene's symbol
  std::vector<std::string> elements;
  std::vector<PlacementRow> placements;
  std::vector<PoseRow> poses;
  std::vector<BubbleRow> bubbles;
  // The bubbles' hint is looked at on the closed frame (or, with `needsShowPictures`, at "canAct",
  // where each need shows a picture); with `closedShowsNothing` nothing is seen on the closed frame.
  bool needsShowPictures = false;
  bool closedShowsNothing = false;
  std::vector<std::pair<std::string, int>> frames;  // clips moved by number: at least that many frames
};

inline void PrintTo(const SceneArtCase& c, std::ostream* os) {
  *os << c.name;
}

// The table: the party room, the celebration, the bus trip.
const std::vector<SceneArtCase>& cases();
const SceneArtCase& caseOf(const std::string& symbol);

}  // namespace scene_art
