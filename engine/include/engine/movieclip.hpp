#pragma once
// A timeline clip. Its frames come from a symbol of the asset library: each frame shows the
// drawings, texts and named child instances whose spans cover it. A C++ class derived from
// MovieClip attaches frame scripts with addFrameScript.

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>

#include "engine/display.hpp"
#include "engine/timeline.hpp"

namespace engine {

class AssetLibrary;

class MovieClip : public DisplayObjectContainer {
 public:
  MovieClip();
  ~MovieClip() override;

  // Gives the clip its timeline and builds frame 1 at once. Called by AssetLibrary::create.
  void attachSymbol(SymbolPtr symbol, const AssetLibrary* library);
  [[nodiscard]] const SymbolPtr& symbol() const { return symbol_; }
  // The symbol's name, or "MovieClip" for a clip without one.
  [[nodiscard]] std::string symbolName() const;

  void play();
  void stop();
  void gotoAndPlay(int frame, std::source_location caller = std::source_location::current());
  void gotoAndPlay(const std::string& label, std::source_location caller = std::source_location::current());
  void gotoAndStop(int frame, std::source_location caller = std::source_location::current());
  void gotoAndStop(const std::string& label, std::source_location caller = std::source_location::current());
  void nextFrame();
  void prevFrame();

  [[nodiscard]] int currentFrame() const { return frame_; }
  [[nodiscard]] int totalFrames() const;
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // Label of the current frame or of the nearest labelled frame before it ("" if none).
  [[nodiscard]] std::string currentLabel() const;
  // Label standing on the current frame itself ("" if none).
  [[nodiscard]] std::string currentFrameLabel() const;
  [[nodiscard]] bool hasLabel(const std::string& label) const;

  // Runs `fn` each time the playhead arrives on `frame` (by playing, looping or a go-to).
  void addFrameScript(int frame, std::function<void()> fn);

  // --- the tick's phases, driven by the Stage (see Stage::tick)
  void advancePhase();       // step 1: move one frame if playing; drop children whose span ended
  void buildPhase();         // step 3: build children whose span began; move animated children
  bool takePendingScript();  // step 4: whether the frame entered still owes its script
  void runFrameScript();

 protected:
  // Called once after attachSymbol has built frame 1; a class may look its children up here.
  virtual void constructed() {}

 private:
  void gotoFrame(int frame, bool play);
  int resolveFrame(int frame, const std::string* label, std::source_location caller) const;
  void removeEndedChildren();
  void buildChildren();
  // Tells the containers above whether this clip is one the tick has to visit (activeClips).
  void updateActive();
  // Whether the frame just arrived at by playing shows the same children as the one before.
  [[nodiscard]] bool nextFrameKeepsChildren() const;
  DisplayObjectPtr makeChild(const Span& span, int depth);

  SymbolPtr symbol_;
  const AssetLibrary* library_ = nullptr;
  int frame_ = 1;
  bool playing_ = true;
  bool scriptPending_ = true;  // frame 1 owes its script until the first script phase
  bool buildPending_ = false;
  int builtFrame_ = 0;  // the frame the children were last built for (0: none or unsure)
  std::map<int, std::function<void()>> scripts_;
  std::map<const Span*, std::weak_ptr<DisplayObject>> placed_;  // spans active on this frame
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
