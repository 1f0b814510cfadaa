#pragma once
// The headless host: the runtime without a window or an audio device, driven step by step from
// code (tests, playthroughs, benchmarks) or by a script (`quillaby --headless`). Everything a
// player would see and hear goes to the trace, one line per event with its tick:
//
//   12 tap btnPlay -> btnPlay
//   40 sound SOUND_CLICK play
//   55 url https://...
//   41 audio play Click_Quillaby volume 1 repeats 1
//   60 print scoreText "1400"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/audio_drivers.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "headless/script.hpp"
#include "host.hpp"

namespace host {

// The system services of a headless run: records every call as RecordingPlatform does and
// writes links opened, analytics views and exit requests to the trace.
class HeadlessPlatform : public engine::RecordingPlatform {
 public:
  explicit HeadlessPlatform(std::function<void(const std::string&)> trace) : trace_(std::move(trace)) {}

  bool openUrl(const std::string& url, bool newWindow) override;
  void trackScreenView(const std::string& trackingId, const std::string& name) override;
  void exitApplication() override;
  std::shared_ptr<engine::BitmapData> snapshot(engine::DisplayObject& subtree, int width, int height,
                                               engine::Color ground) override;

 private:
  std::function<void(const std::string&)> trace_;
};

// The longest script line (a path of a few thousand steps fits with room to spare).
inline constexpr std::size_t kMaxScriptLine = 64 * 1024;

// How a script run ended.
struct ScriptResult {
  bool ok = true;
  int linesRead = 0;    // lines read from the script, comments and blank lines included
  int failedLine = 0;   // the line of the step that failed (0 when ok)
  std::string message;  // "line 12: waitfor btnNext: not there after 250 ticks"
  bool exited = false;  // the game asked to leave; the lines after it were not run
};

class HeadlessHost {
 public:
  // A runtime with its stage, an empty library and a mixer on the headless audio driver.
  // `traceOut` (may be null) receives the trace as it is written; with `keepTrace` trace() also
  // keeps every line (a long scripted run streams its trace and keeps none). With `keepMix` the
  // whole run's mix is kept for writeAudio; without, nothing listens and no samples are made
  // (every channel still moves on tick by tick as mixing would move it).
  explicit HeadlessHost(std::uint64_t seed = 1, std::ostream* traceOut = nullptr, bool keepMix = false,
                        bool keepTrace = true);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  [[nodiscard]] engine::Runtime& runtime() { return *runtime_; }
  [[nodiscard]] engine::Stage& stage() { return runtime_->stage(); }
  [[nodiscard]] engine::AssetLibrary& library() { return runtime_->library(); }
  [[nodiscard]] HeadlessPlatform& platform() { return *platform_; }
  [[nodiscard]] std::uint64_t tickCount() const { return runtime_->stage().tickCount(); }
  [[nodiscard]] engine::Mixer& mixer() { return *mixer_; }
  [[nodiscard]] engine::HeadlessAudioDriver& audio() { return *audio_; }

  // Loads an asset file or folder into the library; throws engine::AssetLoadError. A folder's
  // files are parsed on first use of their names.
  void loadAssets(const std::filesystem::path& fileOrFolder);
  // After each tick, parse one more of the art files still waiting, as the game does while its
  // preloader runs (off by default: a test parses only what it uses).
  void setPrefetchArt(bool on) { prefetchArt_ = on; }
  // Loads the recordings of a folder into the mixer's library. A file that does not load is
  // reported as a game error (in the trace) and left out; an unreadable folder throws StepError.
  void loadSounds(const std::filesystem::path& folder);
  // Writes the run's mix as a WAV file; throws StepError when the mix was not kept or the file
  // cannot be written.
  void writeAudio(const std::filesystem::path& file);
  // Puts the first objects on the stage; throws StepError with what the start function threw.
  void start(const StartFn& start);

  // --- the steps a script runs; each throws StepError naming the step when it fails
  void tick(int n = 1);
  // Press and release at the centre of the element's stage bounds. Returns what received it
  // (the stage when nothing under the point takes input).
  engine::DisplayObjectPtr tap(const std::string& path);
  engine::DisplayObjectPtr tapAt(double x, double y);
  engine::DisplayObjectPtr down(double x, double y);
  engine::DisplayObjectPtr up(double x, double y);
  engine::DisplayObjectPtr move(double x, double y);
  // Ticks until the element is there and visible (and, with a label, a clip at that label);
  // returns the ticks waited. Fails after `maxTicks` ticks.
  int waitFor(const std::string& path, const std::string& label = "", int maxTicks = kDefaultWaitForTicks);
  // Returns true when the game kept the back key; when it did not, the application leaves.
  bool keyBack();
  void deactivate();
  void activate();
  // The trace line of `print PATH` without its tick: `scoreText "1400"`, `levelUp frame 3 of 12,
  // label "show", playing`, `star at 120, 45, visible`, `star absent`.
  std::string print(const std::string& path);
  // One trace line per named object inside `path` (the whole stage when empty), topmost first,
  // each under a path that reaches it: `tree levelUp.btnNext clip Button_341, frame 1 of 2, ...`.
  void tree(const std::string& path = "");
  void screenshot(const std::filesystem::path& file);
  void expect(const std::string& path, const Expectation& expectation);
  void echo(const std::string& text);

  // Runs one parsed command.
  void run(const ScriptCommand& command);
  // Reads the script line by line and runs each line as it arrives, flushing the trace after
  // each; stops at the first failed step (its message also goes to the trace), when the trace
  // cannot be written, or when the game leaves.
  ScriptResult runScript(std::istream& in);

  // Finds an element by a dotted path of names. The first name is looked up in the visible tree,
  // depth first, topmost first (then among hidden objects), so `btnPlay` and `menu.btnPlay` both
  // reach what the player sees; `stage.` at the front starts from the stage. Unnamed containers
  // are no steps of a path: each step also looks inside them. nullptr when there is none.
  [[nodiscard]] engine::DisplayObjectPtr find(const std::string& path);
  // What print says of an object after its path: its text, its frame and label, or its place.
  [[nodiscard]] static std::string describeState(const engine::DisplayObject& object);
  // Visible itself and every ancestor, and on the stage.
  [[nodiscard]] static bool shown(const engine::DisplayObject& object);

  // --- the trace
  // Adds a line, prefixed with the current tick.
  void traceLine(const std::string& line);
  // The lines kept (none without keepTrace).
  [[nodiscard]] const std::vector<std::string>& trace() const { return trace_; }
  void flush();
  // Why writing the trace failed (a full disk, a closed pipe), or "" while it works.
  [[nodiscard]] const std::string& traceError() const { return traceError_; }
  [[nodiscard]] bool exitRequested() const { return platform_->exited; }

  // Called after each tick with the processor seconds the tick took on this thread (the stage's
  // tick, its sound and the art file parsed after it), for benchmarks: a frame drawn after every
  // tick, tick times by scene. Empty: nothing is timed.
  void setTickObserver(std::function<void(double seconds)> observer) { tickObserver_ = std::move(observer); }

 private:
  engine::DisplayObjectPtr pointerTarget(engine::Point p);
  enum class Press { Down, Up, Move, Tap };
  engine::DisplayObjectPtr pointer(Press press, const char* word, double x, double y);
  engine::DisplayObjectPtr require(const char* step, const std::string& path);
  std::string describeMissing(const std::string& path);
  void noteTraceFailure();

  std::ostream* traceOut_;
  bool keepTrace_;
  bool prefetchArt_ = false;
  std::string traceError_;
  std::vector<std::string> trace_;
  std::shared_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<engine::Mixer> mixer_;
  std::unique_ptr<engine::HeadlessAudioDriver> audio_;
  std::function<void(double)> tickObserver_;
  std::unique_ptr<engine::Runtime> runtime_;  // last: goes first, while the mixer still stands
};

// The asset folder a run uses: `requested` when given, else an `assets` folder beside the
// executable's folder, else the source tree's. Throws StepError naming the folders it tried.
std::filesystem::path resolveAssetsDir(const std::string& requested);

// The folder of generated recordings a run uses: `requested` when given (StepError when it is no
// folder), else the `sounds` folder beside the executable where the build puts them, else none
// (an empty path: the mixer has no recordings).
std::filesystem::path resolveSoundsDir(const std::string& requested);

// How the trace names an object that received input: its name, or its path for an unnamed one.
std::string describeTarget(const engine::DisplayObject* target);

}  // namespace host
