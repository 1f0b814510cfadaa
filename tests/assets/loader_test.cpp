// The asset loader: one table of bad files, each fault named by file, JSON path and reason; a
// file with many faults reports them all; good files load whole and load nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/library.hpp"
#include "support/scratch.hpp"

namespace {

using engine::AssetFault;
using engine::AssetLibrary;
using engine::AssetLoadError;
using engine::Ease;
using engine::Primitive;
using engine::Span;

namespace fs = std::filesystem;

// One file for a test to load. With loadText the name goes in as the label for faults; in
// writeFolder it is a path below the scratch folder.
struct File {
  // May carry a subfolder, such as "sub/b.json"; writeFolder creates the folder in between.
  std::string name;
  // Raw content rather than built JSON, so a test can hold broken syntax, a key written twice or
  // bytes that are not text. The length comes from the string, so a zero byte inside counts too.
  std::string text;
};

// A fresh scratch folder of this test's own, holding the given files.
test_support::ScratchDir writeFolder(const std::string& tag, const std::vector<File>& files) {
  // The tag becomes part of the folder's name, so each caller passes one of its own; the table
  // tests add the row number to theirs.
  test_support::ScratchDir dir("assets-" + tag);
  for (const auto& f : files) {
    // An ofstream creates no folders, so opening "sub/b.json" would fail without its parent. For a
    // flat name the parent is the scratch folder itself, and create_directories accepts one that
    // exists.
    fs::create_directories((dir / f.name).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // file is therefore complete on disk before the caller hands the folder to a library.
    std::ofstream(dir / f.name) << f.text;
  }
  return dir;
}

// Joins the faults for a failure message, each on an indented line of its own. The line break
// comes first, so the list can follow straight after "got", and an empty list adds nothing.
std::string describe(const std::vector<AssetFault>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f.message();
  return out;
}

// A symbol "S" of 5 frames with one layer holding the given spans, beside a drawing "dot".
std::string withSpans(const std::string& spans) {
  // The spans are pasted in as raw JSON, several of them separated by commas. They sit in layer 0
  // of "S", so their faults have paths that begin with kSpansPath. Everything around them is
  // valid, which leaves the pasted text as the source of the fault; the 5 frames are what rows
  // such as "frames 4..6" run past.
  return R"({"drawings": {"dot": {"items": [{"ellipse": [0, 0, 4, 4], "fill": "#f00"}]}},
             "symbols": {"S": {"frames": 5, "layers": [{"name": "a", "spans": [)" +
         spans + "]}]}}}";
}
// A drawing "d" with the given item.
std::string withItem(const std::string& item) {
  // The item is pasted in as raw JSON and is the first of its list, so its faults lie at or below
  // "/drawings/d/items/0". A row that needs two files with the same drawing calls this twice,
  // since the name "d" is fixed.
  return R"({"drawings": {"d": {"items": [)" + item + "]}}}";
}

// One row of the table: what to load and the one fault that must be among those reported. Further
// faults in the same load do not fail the row. Rows are filled by position, so the order of the
// fields matters.
struct BadCase {
  const char* what;
  std::vector<File> files;  // one file goes through loadText, more through a folder
  // Written as in the files list. A load from a folder reports a longer path, so the tests also
  // accept this name after a slash at the end of the reported one.
  std::string file;         // the file the fault names
  // Compared whole, unlike the reason. Empty stands for the document itself, as when the file is
  // an array or is not text at all.
  std::string jsonPath;
  std::string reason;        // a fragment of the reason
  std::string preload = "";  // a file loaded first, as "base.json"
};

// Must stay in step with the JSON that withSpans builds: a change of symbol name or layer there
// moves every path made from this.
const char* kSpansPath = "/symbols/S/layers/0/spans";

// Builds the table that both table tests walk, so a new row is tried with a direct load and with a
// load on first use. A row must give the same path and reason either way, because both tests look
// for the same values.
std::vector<BadCase> badCases() {
  // A std::string, because the rows append to it with +, which two C strings do not allow.
  const std::string sp = kSpansPath;
  const std::string item = "/drawings/d/items/0";
  return {
      {"broken JSON", {{"a.json", R"({"symbols": {)"}}, "a.json", "/symbols", "not valid JSON"},
      {"a file that is not an object",
       {{"a.json", "[1, 2]"}},
       "a.json",
       "",
       "expected an object, found an array"},
      {"an unknown top-level key",
       {{"a.json", R"({"symbol": {}})"}},
       "a.json",
       "/symbol",
       "unknown key \"symbol\""},
      {"a table that is not an object",
       {{"a.json", R"({"symbols": []})"}},
       "a.json",
       "/symbols",
       "expected an object of names"},
      {"a key written twice",
       {{"a.json", R"({"drawings": {"d": {"items": [{"rect": [0,0,1,1], "fill": "#fff"}]},
                                     "d": {"items": [{"rect": [0,0,2,2], "fill": "#fff"}]}}})"}},
       "a.json",
       "/drawings/d",
       "written twice"},
      {"a key written twice inside a list",
       {{"a.json",
         withSpans(R"({"frames": 1, "drawing": "dot"}, {"frames": 2, "drawing": "dot", "frames": 3})")}},
       "a.json",
       sp + "/1/frames",
       "written twice"},
      {"a drawing without items",
       {{"a.json", R"({"drawings": {"d": {}}})"}},
       "a.json",
       "/drawings/d",
       "needs \"items\""},
      {"a drawing with no items",
       {{"a.json", R"({"drawings": {"d": {"items": []}}})"}},
       "a.json",
       "/drawings/d/items",
       "draws nothing"},
      {"an item of two kinds",
       {{"a.json", withItem(R"({"path": "M0 0 H5", "rect": [0,0,1,1], "fill": "#fff"})")}},
       "a.json",
       item,
       "not both path and rect"},
      {"an item of no kind",
       {{"a.json", withItem(R"({"fill": "#fff"})")}},
       "a.json",
       item,
       "needs one of path, rect"},
      {"a bad colour",
       {{"a.json", withItem(R"({"rect": [0,0,1,1], "fill": "#12"})")}},
       "a.json",
       item + "/fill",
       "bad colour \"#12\""},
      {"a colour that is not a string",
       {{"a.json", withItem(R"({"text": "Hi", "box": [0,0,9,9], "color": 255})")}},
       "a.json",
       item + "/color",
       "expected a colour"},
      {"bad path data",
       {{"a.json", withItem(R"({"path": "M 0 0 L 5", "fill": "#fff"})")}},
       "a.json",
       item + "/path",
       "bad path data: expected a number, found the end of the data at position 9"},
      {"empty path data",
       {{"a.json", withItem(R"({"path": "", "fill": "#fff"})")}},
       "a.json",
       item + "/path",
       "empty path data"},
      {"a key that belongs to another kind of item",
       {{"a.json", withItem(R"({"path": "M0 0 H5", "radius": 3, "fill": "#fff"})")}},
       "a.json",
       item + "/radius",
       "unknown key \"radius\""},
      {"an item that draws nothing",
       {{"a.json", withItem(R"({"ellipse": [0,0,5,5]})")}},
       "a.json",
       item,
       "draws nothing"},
      {"a strokeWidth without a stroke",
       {{"a.json", withItem(R"({"rect": [0,0,1,1], "fill": "#fff", "strokeWidth": 2})")}},
       "a.json",
       item + "/strokeWidth",
       "without a stroke"},
      {"gradient stops out of order",
       {{"a.json",
         withItem(
             R"({"rect": [0,0,1,1], "fill": {"linear": [0,0,0,1], "stops": [[0.5, "#fff"], [0.2, "#000"]]}})")}},
       "a.json",
       item + "/fill/stops/1/0",
       "ascending"},
      {"a gradient of one stop",
       {{"a.json", withItem(R"({"rect": [0,0,1,1], "fill": {"radial": [0,0,4], "stops": [[0, "#fff"]]}})")}},
       "a.json",
       item + "/fill/stops",
       "at least two"},
      {"a gradient both linear and radial",
       {{"a.json",
         withItem(R"({"rect": [0,0,1,1], "fill": {"linear": [0,0,0,1], "radial": [0,0,1], "stops": []}})")}},
       "a.json",
       item + "/fill",
       "linear or radial, not both"},
      {"a rect of three numbers",
       {{"a.json", withItem(R"({"rect": [0,0,1], "fill": "#fff"})")}},
       "a.json",
       item + "/rect",
       "expected 4 numbers [x, y, width, height], found an array of 3 items"},
      {"a negative radius",
       {{"a.json", withItem(R"({"rect": [0,0,4,4], "radius": -1, "fill": "#fff"})")}},
       "a.json",
       item + "/radius",
       "must be between 0 and 100000, found -1"},
      {"a radius past any screen",
       {{"a.json", withItem(R"({"rect": [0,0,4,4], "radius": 1e308, "fill": "#fff"})")}},
       "a.json",
       item + "/radius",
       "must be between 0 and 100000, found 1e+308"},
      {"a number too large for a double",
       {{"a.json", withItem(R"({"rect": [0,0,4,1e400], "fill": "#fff"})")}},
       "a.json",
       item + "/rect/3",
       "the number 1e400 is too large"},
      {"a coordinate past any screen",
       {{"a.json", withItem(R"({"rect": [2.6e87,0,4,4], "fill": "#fff"})")}},
       "a.json",
       item + "/rect/0",
       "must be between -100000 and 100000, found 2.6e+87"},
      {"an arc to a point past any screen",
       {{"a.json", withItem(R"({"path": "M 0 0 A 44 44 0 0 1 0 1e200", "fill": "#fff"})")}},
       "a.json",
       item + "/path",
       "bad path data: number 1e200 is outside -100000..100000"},
      {"a scale past any screen",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "at": {"scale": 1e9}})")}},
       "a.json",
       sp + "/0/at/scale",
       "must be between -1000 and 1000"},
      {"arrays nested past any file of ours",
       {{"a.json",
         R"({"symbols": {"S": {"layers": )" + std::string(200, '[') + std::string(200, ']') + "}}}"}},
       "a.json",
       "/symbols/S/layers" +
           [] {
             // The outermost bracket is the value of "layers" and sits at level 4, after the root,
             // "symbols" and "S". Each "/0" goes one level further in, so 125 of them name level 4
             // + 125 = 129, the first one past the limit of 128.
             std::string p;
             for (int i = 0; i < 125; ++i) p += "/0";
             return p;
           }(),
       "nested deeper than 128 levels"},
      {"symbols nested past any scene of ours",
       {{"a.json",
         [] {
           // A chain of 70 symbols in which each shows the next and S69 shows nothing. Symbol Sn
           // therefore builds 70 - n levels: S69 builds 1, S6 builds 64 and still fits, and S5
           // builds 65. That is why the fault is expected at S5 and not at S0, where the chain
           // starts.
           std::string symbols;
           for (int i = 0; i < 70; ++i) {
             // The brackets around the second part make it a std::string before the separator is
             // joined on; without them two C strings would meet at the first +, which does not
             // compile. The separator is left out for S0, so the object does not open with a
             // comma.
             symbols += (i ? ", " : "") + ("\"S" + std::to_string(i) + "\": {\"layers\": [{\"spans\": [") +
                        (i < 69 ? "{\"frames\": 1, \"symbol\": \"S" + std::to_string(i + 1) + "\"}" : "") +
                        "]}]}";
           }
           // Wraps the chain into one document. The order of the symbols does not matter to the
           // references, since each names a symbol that is written after it.
           return R"({"symbols": {)" + symbols + "}}";
         }()}},
       "a.json",
       "/symbols/S5",
       "symbols nest more than 64 deep from here (\"S5\" builds clips 65 levels deep)"},
      {"a text item without a box",
       {{"a.json", withItem(R"({"text": "Play", "size": 20})")}},
       "a.json",
       item,
       "needs a \"box\""},
      {"an unknown alignment",
       {{"a.json", withItem(R"({"text": "Play", "box": [0,0,9,9], "align": "middle"})")}},
       "a.json",
       item + "/align",
       "unknown alignment \"middle\""},
      {"frames of the wrong type",
       {{"a.json", R"({"symbols": {"S": {"frames": "ten"}}})"}},
       "a.json",
       "/symbols/S/frames",
       "expected a whole number, found a string"},
      {"frames of a fraction",
       {{"a.json", R"({"symbols": {"S": {"frames": 2.5}}})"}},
       "a.json",
       "/symbols/S/frames",
       "expected a whole number, found a number"},
      {"no frames at all",
       {{"a.json", R"({"symbols": {"S": {"frames": 0}}})"}},
       "a.json",
       "/symbols/S/frames",
       "at least 1 frame"},
      {"an unknown symbol key",
       {{"a.json", R"({"symbols": {"S": {"frame": 3}}})"}},
       "a.json",
       "/symbols/S/frame",
       "unknown key \"frame\""},
      {"a label beyond the last frame",
       {{"a.json", R"({"symbols": {"S": {"frames": 5, "labels": {"end": 6}}}})"}},
       "a.json",
       "/symbols/S/labels/end",
       "outside the symbol's frames 1..5"},
      {"two labels on one frame",
       {{"a.json", R"({"symbols": {"S": {"frames": 5, "labels": {"a": 2, "b": 2}}}})"}},
       "a.json",
       "/symbols/S/labels/b",
       "already has label \"a\""},
      {"a layer that is not an object",
       {{"a.json", R"({"symbols": {"S": {"layers": [3]}}})"}},
       "a.json",
       "/symbols/S/layers/0",
       "expected a layer"},
      {"a layer without spans",
       {{"a.json", R"({"symbols": {"S": {"layers": [{"name": "a"}]}}})"}},
       "a.json",
       "/symbols/S/layers/0",
       "needs \"spans\""},
      {"a span beyond the symbol's frames",
       {{"a.json", withSpans(R"({"frames": [4, 6], "drawing": "dot"})")}},
       "a.json",
       sp + "/0/frames",
       "frames 4..6 go beyond the symbol's frames 1..5"},
      {"a span that ends before it begins",
       {{"a.json", withSpans(R"({"frames": [3, 2], "drawing": "dot"})")}},
       "a.json",
       sp + "/0/frames",
       "end before they begin"},
      {"a span on frame 0",
       {{"a.json", withSpans(R"({"frames": 0, "drawing": "dot"})")}},
       "a.json",
       sp + "/0/frames",
       "beyond the symbol's frames"},
      {"a span without frames",
       {{"a.json", withSpans(R"({"drawing": "dot"})")}},
       "a.json",
       sp + "/0",
       "needs \"frames\""},
      {"overlapping spans in one layer",
       {{"a.json",
         withSpans(R"({"frames": [1, 3], "drawing": "dot"}, {"frames": [3, 5], "drawing": "dot"})")}},
       "a.json",
       sp + "/1/frames",
       "overlap"},
      {"a span with nothing to show",
       {{"a.json", withSpans(R"({"frames": 1, "name": "x"})")}},
       "a.json",
       sp + "/0",
       "needs one of drawing, symbol, text"},
      {"a span showing two things",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "symbol": "S"})")}},
       "a.json",
       sp + "/0",
       "not both drawing and symbol"},
      {"an unknown span key",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "alpha": 0.5})")}},
       "a.json",
       sp + "/0/alpha",
       "unknown key \"alpha\""},
      {"a key outside its span",
       {{"a.json",
         withSpans(R"({"frames": [1, 3], "drawing": "dot", "keys": [{"frame": 1}, {"frame": 4, "x": 5}]})")}},
       "a.json",
       sp + "/0/keys/1/frame",
       "outside the span's frames 1..3"},
      {"keys out of order",
       {{"a.json",
         withSpans(
             R"({"frames": [1, 5], "drawing": "dot", "keys": [{"frame": 1}, {"frame": 4}, {"frame": 3}]})")}},
       "a.json",
       sp + "/0/keys/2/frame",
       "ascending frame order"},
      {"a first key after the span's start",
       {{"a.json", withSpans(R"({"frames": [2, 5], "drawing": "dot", "keys": [{"frame": 3}]})")}},
       "a.json",
       sp + "/0/keys/0/frame",
       "not on the span's first frame 2"},
      {"a key without a frame",
       {{"a.json", withSpans(R"({"frames": [1, 5], "drawing": "dot", "keys": [{"x": 3}]})")}},
       "a.json",
       sp + "/0/keys/0",
       "needs a \"frame\""},
      {"an unknown tween",
       {{"a.json",
         withSpans(
             R"({"frames": [1, 5], "drawing": "dot", "keys": [{"frame": 1, "tween": "bounce"}, {"frame": 5}]})")}},
       "a.json",
       sp + "/0/keys/0/tween",
       "unknown tween \"bounce\""},
      {"a tween on the last key",
       {{"a.json",
         withSpans(
             R"({"frames": [1, 5], "drawing": "dot", "keys": [{"frame": 1}, {"frame": 5, "tween": "out"}]})")}},
       "a.json",
       sp + "/0/keys/1/tween",
       "no key follows"},
      {"both at and keys",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "at": {"x": 1}, "keys": [{"frame": 1}]})")}},
       "a.json",
       sp + "/0",
       "\"at\" or \"keys\", not both"},
      {"an alpha above 1",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "at": {"alpha": 1.5}})")}},
       "a.json",
       sp + "/0/at/alpha",
       "between 0 and 1"},
      {"scale with scaleX",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "at": {"scale": 2, "scaleX": 1}})")}},
       "a.json",
       sp + "/0/at/scale",
       "not both"},
      {"a flag that is not a boolean",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "visible": "yes"})")}},
       "a.json",
       sp + "/0/visible",
       "expected true or false, found a string"},
      {"mouseChildren on a drawing",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "mouseChildren": false})")}},
       "a.json",
       sp + "/0/mouseChildren",
       "belongs on a symbol span"},
      {"a glow without a colour",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "glow": {"blur": 4}})")}},
       "a.json",
       sp + "/0/glow",
       "needs a \"color\""},
      {"a text field with an unknown key",
       {{"a.json", withSpans(R"({"frames": 1, "text": {"text": "Hi", "font": "serif"}})")}},
       "a.json",
       sp + "/0/text/font",
       "unknown key \"font\""},
      {"a name with a dot",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dot", "name": "a.b"})")}},
       "a.json",
       sp + "/0/name",
       "cannot hold a dot"},
      {"two children of one name on the same frames",
       {{"a.json", R"({"drawings": {"dot": {"items": [{"ellipse": [0, 0, 4, 4], "fill": "#f00"}]}},
                       "symbols": {"S": {"frames": 5, "layers": [
                         {"name": "a", "spans": [{"frames": [1, 3], "drawing": "dot", "name": "ball"}]},
                         {"name": "b", "spans": [{"frames": [3, 5], "drawing": "dot", "name": "ball"}]}]}}})"}},
       "a.json",
       "/symbols/S/layers/1/spans/0/name",
       "also used on the same frames by layers/0/spans/0"},
      {"an unknown drawing, with a suggestion",
       {{"a.json", withSpans(R"({"frames": 1, "drawing": "dott"})")}},
       "a.json",
       sp + "/0/drawing",
       "unknown drawing \"dott\" (did you mean \"dot\"?)"},
      {"an unknown symbol",
       {{"a.json", withSpans(R"({"frames": 1, "symbol": "Nowhere"})")}},
       "a.json",
       sp + "/0/symbol",
       "unknown symbol \"Nowhere\""},
      {"a symbol containing itself",
       {{"a.json", withSpans(R"({"frames": 1, "symbol": "S"})")}},
       "a.json",
       sp + "/0/symbol",
       "contains itself: S -> S"},
      {"a cycle through two files",
       {{"a.json",
         R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "symbol": "B", "name": "b"}]}]}}})"},
        {"b.json",
         R"({"symbols": {"B": {"layers": [{"spans": [{"frames": 1, "symbol": "A", "name": "a"}]}]}}})"}},
       "b.json",
       "/symbols/B/layers/0/spans/0/symbol",
       "contains itself: A -> B -> A"},
      {"a symbol defined in two files",
       {{"a.json", R"({"symbols": {"S": {}}})"}, {"b.json", R"({"symbols": {"S": {"frames": 2}}})"}},
       "b.json",
       "/symbols/S",
       "also defined in"},
      {"a drawing defined in two files",
       {{"a.json", withItem(R"({"rect": [0,0,1,1], "fill": "#fff"})")},
        {"b.json", withItem(R"({"rect": [0,0,1,1], "fill": "#000"})")}},
       "b.json",
       "/drawings/d",
       "also defined in"},
      {"a symbol already loaded",
       {{"a.json", R"({"symbols": {"Base": {}}})"}},
       "a.json",
       "/symbols/Base",
       "already loaded",
       R"({"symbols": {"Base": {}}})"},
      {"bytes that are not text",
       {{"a.json", std::string("\0\x01\x7f\xffPNG", 7)}},
       "a.json",
       "",
       "not a text file: byte 0 at offset 0"},
      {"a control byte inside a name",
       {{"a.json", std::string(R"({"symbols": {"S)") + '\x02' + R"(": {}}})"}},
       "a.json",
       "",
       "not a text file: byte 2 at offset 15"},
      {"a frame count past any timeline",
       {{"a.json", R"({"symbols": {"S": {"frames": 2147483647}}})"}},
       "a.json",
       "/symbols/S/frames",
       "a symbol has at most 100000 frames, found 2147483647"},
      {"a reference into another file that is not there",
       {{"a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "symbol": "B"}]}]}}})"},
        {"sub/b.json", R"({"symbols": {"C": {}}})"}},
       "a.json",
       "/symbols/A/layers/0/spans/0/symbol",
       "unknown symbol \"B\""},
  };
}

// Each row gets a new library and one load, by loadText for a single file and by load for several.
// The wanted fault is searched for among all those reported, and the library's names are compared
// with what they were before.
TEST(AssetLoader, NamesTheFileThePathAndTheReasonOfEveryBadFile) {
  // Counts every row, also those that write no folder, so the number in a folder's name is the
  // row's place in the table, from 0.
  int row = 0;
  for (const auto& c : badCases()) {
    SCOPED_TRACE(c.what);
    AssetLibrary lib;
    // Runs before the names are noted, so what it brings belongs to the state that a failed load
    // must keep. In the row that uses it, "Base" has to be there before and after.
    if (!c.preload.empty()) lib.loadText(c.preload, "base.json");
    const auto symbolsBefore = lib.symbolNames();
    const auto drawingsBefore = lib.drawingNames();
    try {
      // The two ways name files differently: loadText reports the name it was given, such as
      // "a.json", while load reports the path of the file in the scratch folder.
      if (c.files.size() == 1) {
        lib.loadText(c.files[0].text, c.files[0].name);
      } else {
        // The folder is a temporary that lives until the end of this statement, so it outlasts the
        // load that reads it.
        lib.load(writeFolder("bad" + std::to_string(row), c.files).path());
      }
      // Does not leave the test, so the remaining rows still run, and the trace names the row that
      // failed.
      ADD_FAILURE() << "loaded without a fault";
    } catch (const AssetLoadError& e) {
      bool found = false;
      for (const auto& f : e.faults()) {
        // The slash keeps the match to a whole file name: "/tmp/x/a.json" ends with "/a.json", but
        // "/tmp/x/ba.json" does not.
        const bool fileMatches = f.file == c.file || f.file.ends_with("/" + c.file);
        // All three parts must hold for the same fault. A right path on one fault and a right
        // reason on another do not add up to a match.
        found = found ||
                (fileMatches && f.jsonPath == c.jsonPath && f.reason.find(c.reason) != std::string::npos);
      }
      EXPECT_TRUE(found) << "expected " << c.file << ": " << c.jsonPath << ": ..." << c.reason << "...\ngot"
                         << describe(e.faults());
      // The message of the error lists every fault too.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // Checked after the catch, so it covers whatever the load did before it threw. In rows with
    // two files, one of which may be sound by itself, the names of the sound one must not stay
    // behind either.
    EXPECT_EQ(lib.symbolNames(), symbolsBefore) << "a failed load adds nothing";
    EXPECT_EQ(lib.drawingNames(), drawingsBefore) << "a failed load adds nothing";
    ++row;
  }
}

// Every bad file, read as the game reads the art (skimmed at start, parsed on first use): its
// fault is found at the start or when the files waiting are parsed, named the same way, and it
// is found again at every later try.
TEST(AssetLoader, FindsEveryFaultOfABadFileWhenItIsReadOnFirstUse) {
  // Unlike the test above, every row goes to disk here, also those of a single file, because
  // loadOnFirstUse takes a folder.
  int row = 0;
  for (const auto& c : badCases()) {
    SCOPED_TRACE(c.what);
    AssetLibrary lib;
    if (!c.preload.empty()) lib.loadText(c.preload, "base.json");
    // Held in a variable because up to three loads follow, and the folder should be there for all
    // of them.
    const auto dir = writeFolder("lazy" + std::to_string(row++), c.files);
    // Turns a load that throws into a plain list, so that the start and the later tries can be
    // judged by the same code. An empty list means that nothing was refused; an exception of
    // another type passes through and fails the test.
    auto faultsOf = [&](const std::function<void()>& load) {
      try {
        load();
      } catch (const AssetLoadError& e) {
        return e.faults();
      }
      // The type is spelled out because a lambda without a declared return type needs the same one
      // from each of its returns.
      return std::vector<AssetFault>{};
    };
    // Gives false for an empty list, so a load that wrongly succeeds fails the expectation instead
    // of slipping through.
    auto found = [&](const std::vector<AssetFault>& faults) {
      return std::any_of(faults.begin(), faults.end(), [&](const AssetFault& f) {
        return f.file.ends_with("/" + c.file) && f.jsonPath == c.jsonPath &&
               f.reason.find(c.reason) != std::string::npos;
      });
    };
    // The skim may find the fault or let the file wait, and the table does not say which. Either
    // is accepted as long as the fault turns up with the same path and reason.
    auto faults = faultsOf([&] { lib.loadOnFirstUse(dir.path()); });
    if (faults.empty()) {
      faults = faultsOf([&] { lib.loadPending(); });
      EXPECT_TRUE(found(faults)) << "expected " << c.file << ": " << c.jsonPath << ": ..." << c.reason
                                 << "...\ngot" << describe(faults);
      // The second try has to find the fault again. A library that dropped the file after the
      // first failure would return an empty list here.
      EXPECT_TRUE(found(faultsOf([&] { lib.loadPending(); }))) << "a faulty file stays faulty";
    } else {
      EXPECT_TRUE(found(faults)) << describe(faults);
      // Holds for the whole folder: in a row of two files, the one without the fault must not be
      // left waiting either.
      EXPECT_EQ(lib.pendingFiles(), 0u) << "a load refused at the start leaves nothing waiting";
    }
  }
}

// Skimmed files are parsed only when a name of theirs is used, with the files whose drawings
// they show; a faulty file's fault comes at its first use and at every use after it, and the
// files parsed one at a time go on past it.
TEST(AssetLoader, ParsesAFileOnTheFirstUseOfOneOfItsNames) {
  // a.json shows the symbol B and the drawing "dot", both from b.json; c.json has a fault that
  // shows when it is parsed; d.json is sound and no other file refers to it. The numbers of
  // waiting files below follow from this.
  const auto dir = writeFolder(
      "first-use",
      {{"a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "symbol": "B", "name": "b"}]},
                                                             {"spans": [{"frames": 1, "name": "d", "drawing": "dot"}]}]}}})"},
       {"b.json",
        R"({"symbols": {"B": {}}, "drawings": {"dot": {"items": [{"rect": [0,0,1,1], "fill": "#000"}]}}})"},
       {"c.json", R"({"symbols": {"C": {"frames": 0}}})"},
       {"d.json", R"({"symbols": {"D": {"frames": 3}}})"}});
  AssetLibrary lib;
  // No fault is expected yet, although c.json has a symbol of 0 frames: the skim gathers names and
  // leaves the values to the parse.
  ASSERT_NO_THROW(lib.loadOnFirstUse(dir.path()));
  EXPECT_EQ(lib.pendingFiles(), 4u);
  EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(lib.hasSymbol("C")) << "a name is known before its file is parsed";
  EXPECT_EQ(lib.symbolFile("D"), (dir / "d.json").string());
  EXPECT_EQ(lib.pendingFiles(), 4u) << "asking whether a name is there parses nothing";

  // The first call that needs content and not just a name. It takes the count of waiting files
  // from 4 to 2, and c.json and d.json remain.
  auto a = lib.symbol("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(lib.pendingFiles(), 2u) << "a.json, and b.json for the drawing it shows";
  // Both sides must be the same drawing, not two equal ones. The span got its drawing when a.json
  // was parsed, which is why b.json had to be parsed along with it.
  EXPECT_EQ(a->layers[1].spans[0].drawing, lib.drawing("dot"));

  // The second pass shows that the failure is not forgotten: the same single fault comes back, and
  // no half-built symbol is given out in its place.
  for (int use = 0; use < 2; ++use) {
    try {
      (void)lib.symbol("C");
      ADD_FAILURE() << "a faulty file's symbol was given out";
    } catch (const AssetLoadError& e) {
      ASSERT_EQ(e.faults().size(), 1u) << describe(e.faults());
      // Compares the whole text, which fixes the layout of a message: the file, the JSON path and
      // the reason, joined by a colon and a space.
      EXPECT_EQ(e.faults()[0].message(),
                (dir / "c.json").string() + ": /symbols/C/frames: a symbol has at least 1 frame");
    }
  }
  // Two files wait at this point. The call passes over c.json, parses d.json and returns false
  // because nothing untried is left, even though c.json still counts as waiting.
  EXPECT_FALSE(lib.loadNextPending()) << "c.json failed before: d.json is parsed, and no other file is left";
  EXPECT_EQ(lib.symbol("D")->frames, 3);
  // The one left is c.json. A file with a fault stays in the count, so the count alone cannot
  // serve as the end of a loop; the result of loadNextPending can.
  EXPECT_EQ(lib.pendingFiles(), 1u);
}

// The skim walks over strings that hold quotes and brackets, and a file it cannot read through
// with certainty (a name written with an escape, a key of its own) is parsed in full at once.
TEST(AssetLoader, TheSkimWalksOverAnyValueAndLeavesWhatItIsUnsureOfToTheFullRead) {
  // The texts are chosen to mislead a scan that counts brackets. "}]" closes nothing, and the
  // longer text ends in an escaped backslash just before its closing quote, so a scan that took
  // that quote for an escaped one would run on into the rest of the file. The sections also come
  // in both orders, symbols first in a.json and drawings first in c.json.
  const auto dir =
      writeFolder("skim", {{"a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "name": "t",
                       "text": {"text": "a \"quoted\" {brace} [and] \\"}}]}]}},
                      "drawings": {"d": {"items": [{"text": "}]", "box": [0, 0, 1, 1]}]}}})"},
                           {"b.json", R"({"symbols": {"B\u0031": {}}})"},
                           {"c.json", R"({"drawings": {}, "symbols": {"C": {"frames": 2}}})"}});
  AssetLibrary lib;
  ASSERT_NO_THROW(lib.loadOnFirstUse(dir.path()));
  EXPECT_EQ(lib.pendingFiles(), 2u) << "b.json, whose name has an escape, is read at once";
  EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"A", "B1", "C"}));
  // The parsed text holds the plain characters: the quotes lose their backslashes, and the pair at
  // the end becomes a single one.
  EXPECT_EQ(lib.symbol("A")->layers[0].spans[0].text.text, "a \"quoted\" {brace} [and] \\");
  // Shares a.json with the symbol A, so it is already parsed by now; c.json is the one still
  // waiting until C is used.
  EXPECT_TRUE(lib.drawing("d"));
  EXPECT_EQ(lib.symbol("C")->frames, 2);
  EXPECT_EQ(lib.pendingFiles(), 0u);
}

// A symbol added by hand under a name that waits in a file replaces it, as it replaces one
// already loaded: the file parses without a fault and keeps the one added.
TEST(AssetLoader, ASymbolAddedByHandReplacesTheOneAFileStillHolds) {
  // Both symbols are in one file, so using A also parses the file's own B, and the clash with the
  // added one comes up without anyone asking for B.
  const auto dir = writeFolder(
      "replaced",
      {{"a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "symbol": "B", "name": "b"}]}]},
                                             "B": {"frames": 2}}})"}});
  AssetLibrary lib;
  lib.loadOnFirstUse(dir.path());
  // Given 7 frames against the 2 in the file, so the last check can tell which of the two the
  // library kept.
  auto stand = std::make_shared<engine::Symbol>();
  stand->name = "B";
  stand->frames = 7;
  // Has to come after the skim and before the first use of A: at this moment "B" is known as a
  // name but its content has not been read.
  lib.addSymbol(stand);
  // A name that is already loaded is a fault when a file brings it again, as the table's "already
  // loaded" row shows. A symbol added by hand must not set that off.
  ASSERT_NO_THROW((void)lib.symbol("A"));
  EXPECT_EQ(lib.pendingFiles(), 0u);
  EXPECT_EQ(lib.symbol("B")->frames, 7);
}

// The faulty file comes first, so the first call must throw and the second must still get to
// b.json. A library that stayed at the first waiting file would throw twice.
TEST(AssetLoader, FilesParsedOneAtATimeReportAFaultyOneAndGoOnPastIt) {
  const auto dir = writeFolder("one-at-a-time", {{"a.json", R"({"symbols": {"A": {"frames": 0}}})"},
                                                 {"b.json", R"({"symbols": {"B": {"frames": 2}}})"}});
  AssetLibrary lib;
  lib.loadOnFirstUse(dir.path());
  try {
    (void)lib.loadNextPending();
    ADD_FAILURE() << "a.json parsed without its fault";
  } catch (const AssetLoadError& e) {
    // Stops the test if the number is wrong, because the next line reads the first fault.
    ASSERT_EQ(e.faults().size(), 1u) << describe(e.faults());
    EXPECT_EQ(e.faults()[0].jsonPath, "/symbols/A/frames");
  }
  // False says that no untried file is left. It does not say that all files were parsed, since
  // a.json has failed and still waits.
  EXPECT_FALSE(lib.loadNextPending()) << "b.json is the last";
  EXPECT_EQ(lib.symbol("B")->frames, 2);
  // Unlike loadNextPending, this takes up the files that failed before as well, so the fault of
  // a.json comes back.
  EXPECT_THROW(lib.loadPending(), AssetLoadError) << "the faulty file is still waiting";
}

// Six faults are spread over a drawing, a label, a key, a span's frames and two references, so
// stopping at the first fault, or at the first in each section, would leave some out.
TEST(AssetLoader, ReportsEveryFaultOfAFileAtOnce) {
  const std::string text = R"({
    "drawings": {"dot": {"items": [{"ellipse": [0, 0, 4, 4], "fill": "#ff00zz"}]}},
    "symbols": {
      "S": {"frames": 5, "labels": {"end": 9}, "colour": "red",
            "layers": [{"name": "a", "spans": [{"frames": [1, 7], "drawing": "nodot"},
                                               {"frames": 2, "symbol": "Missing"}]}]}}})";
  AssetLibrary lib;
  try {
    lib.loadText(text, "many.json");
    // Leaves the test at once, as there are no faults to compare.
    FAIL() << "loaded without a fault";
  } catch (const AssetLoadError& e) {
    std::vector<std::string> paths;
    for (const auto& f : e.faults()) {
      EXPECT_EQ(f.file, "many.json");
      paths.push_back(f.jsonPath);
    }
    // Sorted so that the order of reporting does not matter here. The expected list has to be in
    // string order as well: "labels" stands before "layers" because b comes before y.
    std::sort(paths.begin(), paths.end());
    const std::vector<std::string> expected = {
        "/drawings/dot/items/0/fill",
        "/symbols/S/colour",
        "/symbols/S/labels/end",
        "/symbols/S/layers/0/spans/0/drawing",  // a span with bad frames still has its reference checked
        "/symbols/S/layers/0/spans/0/frames",
        "/symbols/S/layers/0/spans/1/symbol",
    };
    // Equality also rules out extra faults. Span 1 is on frame 2, inside the 1..7 of span 0, yet
    // no overlap is expected: a span whose own frames are refused does not cause a second fault in
    // its neighbour.
    EXPECT_EQ(paths, expected) << describe(e.faults());
  }
}

// Each file has one fault that does not depend on the other: a frame count of -1, and a rect with
// neither fill nor stroke. The load has to go on to the second file after the first has failed.
TEST(AssetLoader, ReportsFaultsOfSeveralFilesTogether) {
  const auto dir =
      writeFolder("several", {{"one.json", R"({"symbols": {"A": {"frames": -1}}})"},
                              {"two.json", R"({"drawings": {"d": {"items": [{"rect": [0,0,1,1]}]}}})"}});
  AssetLibrary lib;
  try {
    lib.load(dir.path());
    FAIL() << "loaded without a fault";
  } catch (const AssetLoadError& e) {
    ASSERT_EQ(e.faults().size(), 2u) << describe(e.faults());
    // Here the order does count: the faults are not sorted, so those of one.json must come before
    // those of two.json.
    EXPECT_EQ(e.faults()[0].file, (dir / "one.json").string());
    EXPECT_EQ(e.faults()[1].file, (dir / "two.json").string());
  }
}

TEST(AssetLoader, ReportsAMissingOrEmptyFolder) {
  AssetLibrary lib;
  // Holds a file, but none the loader takes as art, so it counts as empty. A folder with nothing
  // but other files is thus refused and not loaded as an empty library.
  const auto empty = writeFolder("empty", {{"notes.txt", "not art"}});
  // Both paths go through the same library, so the second load also runs on one that has just
  // refused a load.
  for (const fs::path& p : {empty / "nothing-here", empty.path()}) {
    try {
      lib.load(p);
      ADD_FAILURE() << p << " loaded";
    } catch (const AssetLoadError& e) {
      ASSERT_EQ(e.faults().size(), 1u);
      // There is no file to blame, so the fault carries the path of the folder as it was passed
      // in.
      EXPECT_EQ(e.faults()[0].file, p.string());
    }
  }
}

// The example of the schema, with every kind of item and span.
const char* kGoodFile = R"({
  "drawings": {
    "star": {"items": [
      {"path": "M 0 -20 L 6 -6 L 20 -6 L 9 3 L 13 18 L 0 9 L -13 18 L -9 3 L -20 -6 L -6 -6 Z",
       "fill": "#ffd23f", "stroke": "#a06000", "strokeWidth": 2},
      {"rect": [-10, -10, 20, 20], "radius": 4, "fill": {"linear": [0, -10, 0, 10], "stops": [[0, "#fff"], [1, "#88f"]]}},
      {"ellipse": [0, 0, 12, 8], "fill": {"radial": [0, 0, 12], "stops": [[0, "#fff"], [1, "#f0f0"]]}, "alpha": 0.5},
      {"text": "Play", "box": [-40, -12, 80, 24], "size": 20, "color": "#333", "align": "center", "bold": true}
    ]},
    "panelBack": {"items": [{"path": "M 0 0 H 400 V 300 H 0 Z M 10 10 H 390 V 290 H 10 Z", "fill": "#0000",
                             "fillRule": "evenodd"}]}
  },
  "symbols": {
    "ScoreBox_342": {"layers": [{"name": "star", "spans": [{"frames": 1, "drawing": "star", "name": "btnNext"}]}]},
    "Levelup_341": {
      "frames": 20,
      "labels": {"appear": 2, "end": 15},
      "layers": [
        {"name": "back", "spans": [{"frames": [1, 20], "drawing": "panelBack", "mouseEnabled": false}]},
        {"name": "box", "spans": [{"frames": [2, 20], "symbol": "ScoreBox_342", "name": "scoreBox",
            "mouseChildren": false, "glow": {"color": "#ff0", "blur": 8},
            "keys": [{"frame": 2, "y": -400, "scale": 0.5, "tween": "out"}, {"frame": 10, "y": 0}, {"frame": 12, "x": 5}]}]},
        {"name": "text", "spans": [{"frames": [1, 20], "name": "title", "visible": false,
            "text": {"text": "Well done!", "width": 200, "height": 40, "size": 28, "color": "#fff", "align": "center"}}]}
      ]
    }
  }
})";

// Follows the values of kGoodFile into the loaded types. The ASSERT lines guard the lines after
// them: they stop the test before a null pointer is followed or an index runs past the end.
TEST(AssetLoader, LoadsAGoodFileWhole) {
  AssetLibrary lib;
  ASSERT_NO_THROW(lib.loadText(kGoodFile, "good.json"));

  auto star = lib.drawing("star");
  ASSERT_TRUE(star);
  ASSERT_EQ(star->items.size(), 4u);
  EXPECT_EQ(star->items[0].kind, Primitive::Kind::Path);
  EXPECT_EQ(star->items[0].path.size(), 11u);  // a move, nine lines, a close
  EXPECT_EQ(star->items[0].strokeWidth, 2);
  // Written as "radius" in the file; the corner radius belongs to the rect, the second item of the
  // star.
  EXPECT_EQ(star->items[1].cornerRadius, 4);
  EXPECT_EQ(star->items[1].fill.kind, engine::Paint::Kind::Linear);
  EXPECT_EQ(star->items[1].fill.stops.size(), 2u);
  EXPECT_EQ(star->items[2].kind, Primitive::Kind::Ellipse);
  // The file gives centre and radii, [0, 0, 12, 8]. The box therefore starts at 0 - 12 = -12, and
  // its height is 2 * 8 = 16.
  EXPECT_EQ(star->items[2].rect.x, -12);  // an ellipse keeps its bounding box
  EXPECT_EQ(star->items[2].rect.height, 16);
  EXPECT_EQ(star->items[2].alpha, 0.5);
  EXPECT_EQ(star->items[3].text, "Play");
  EXPECT_EQ(star->items[3].textStyle.align, engine::TextAlign::Center);
  EXPECT_TRUE(star->items[3].textStyle.bold);
  // The outline of panelBack has one rectangle inside another, and "evenodd" must arrive as this
  // flag for the inner one to cut a hole whatever way the two are drawn.
  EXPECT_TRUE(lib.drawing("panelBack")->items[0].evenOdd);

  auto s = lib.symbol("Levelup_341");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->file, "good.json");
  EXPECT_EQ(s->frames, 20);
  // Labels give frame numbers counted from 1, so the 15 in the file comes back unchanged.
  EXPECT_EQ(s->frameOf("end"), 15);
  ASSERT_EQ(s->layers.size(), 3u);

  const Span& back = s->layers[0].spans[0];
  EXPECT_EQ(back.kind, Span::Kind::Drawing);
  EXPECT_EQ(back.drawing, lib.drawing("panelBack")) << "drawings are resolved to the shared one";
  EXPECT_FALSE(back.mouseEnabled);

  const Span& box = s->layers[1].spans[0];
  EXPECT_EQ(box.kind, Span::Kind::Instance);
  // The symbol shown is kept as a name, while a drawing is kept as the shared object itself.
  EXPECT_EQ(box.ref, "ScoreBox_342");
  EXPECT_EQ(box.name, "scoreBox");
  // The pair [2, 20] includes both ends, and neither is shifted to count from 0.
  EXPECT_EQ(box.first, 2);
  EXPECT_EQ(box.last, 20);
  EXPECT_FALSE(box.mouseChildren);
  ASSERT_TRUE(box.glow);
  EXPECT_EQ(box.glow->blur, 8);
  ASSERT_EQ(box.keys.size(), 3u);
  EXPECT_EQ(box.keys[0].tween, Ease::Out);
  // A single "scale" sets both axes: 0.5 is checked here for scaleX and, carried on to the next
  // key, for scaleY.
  EXPECT_EQ(box.keys[0].transform.scaleX, 0.5);
  // The tween is not carried on as the transform is: this key names none, so it has none, although
  // the key before it has "out".
  EXPECT_EQ(box.keys[1].tween, Ease::None);
  // A key's missing fields come from the key before.
  EXPECT_EQ(box.keys[1].transform.scaleY, 0.5);
  EXPECT_EQ(box.keys[1].transform.y, 0);
  EXPECT_EQ(box.keys[2].transform.y, 0);
  // The last key writes x alone; its y stays at the 0 of the key before and does not go back to
  // the -400 of the first.
  EXPECT_EQ(box.keys[2].transform.x, 5);

  const Span& title = s->layers[2].spans[0];
  EXPECT_EQ(title.kind, Span::Kind::Text);
  EXPECT_EQ(title.text.text, "Well done!");
  EXPECT_EQ(title.text.width, 200);
  EXPECT_EQ(title.text.style.size, 28);
  EXPECT_FALSE(title.visible);
  // The span gives neither "at" nor "keys", so the loader supplies one key, and code that reads
  // spans can count on a first key here too.
  ASSERT_EQ(title.keys.size(), 1u) << "a span without keys stands still at its first frame";
  EXPECT_EQ(title.keys[0].frame, 1);
}

// A folder is searched with its subfolders, so parts/b.json takes part. The file in sounds would
// be refused for its unknown key "voices", so a load without a fault shows that the folder was
// passed over.
TEST(AssetLoader, ResolvesReferencesAcrossFilesAndLeavesTheSoundsFolderOut) {
  const auto dir = writeFolder(
      "across",
      {{"a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"frames": 1, "symbol": "B", "name": "b"}]},
                                                             {"spans": [{"frames": 1, "name": "d", "drawing": "dot"}]}]}}})"},
       {"parts/b.json",
        R"({"symbols": {"B": {}}, "drawings": {"dot": {"items": [{"rect": [0,0,1,1], "fill": "#000"}]}}})"},
       {"sounds/recipes.json", R"({"voices": ["not art"]})"}});
  AssetLibrary lib;
  ASSERT_NO_THROW(lib.load(dir.path()));
  EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"A", "B"}));
  // The drawing comes from a file in another folder than the symbol that shows it, and both still
  // end up with the one shared object.
  EXPECT_EQ(lib.symbol("A")->layers[1].spans[0].drawing, lib.drawing("dot"));
  // A later load may refer to what an earlier one brought.
  ASSERT_NO_THROW(lib.loadText(
      R"({"symbols": {"C": {"layers": [{"spans": [{"frames": 1, "symbol": "A"}]}]}}})", "c.json"));
  // The text of C refers to A but does not hold it, so the reference can be met just by the folder
  // loaded before. This is the sound counterpart of the table's rows on unknown symbols.
  EXPECT_TRUE(lib.hasSymbol("C"));
}

}  // namespace
