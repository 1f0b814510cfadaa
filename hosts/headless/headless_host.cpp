/*
 * Runs the game without a window: it owns the runtime, a platform that records what the game asks
 * of the system, and a mixer with a headless audio driver, and funnels what they report into one
 * trace of lines stamped with the tick. Script lines are read one by one, parsed and carried out
 * by methods that look elements up by path, press the pointer, advance ticks or check state. A
 * step that cannot be done throws StepError, which runScript turns into a failed result with its
 * line number. Time moves only through tick, so waiting is counted in ticks.
 */
#include "headless/headless_host.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <istream>
#include <ostream>
#include <system_error>

#include "engine/files.hpp"
#include "engine/library.hpp"
#include "engine/movieclip.hpp"
#include "engine/render.hpp"
#include "engine/stage.hpp"

namespace host {

using engine::DisplayObject;
using engine::DisplayObjectContainer;
using engine::DisplayObjectPtr;
using engine::MovieClip;

namespace {

// The processor time this thread has had, in seconds (what a tick costs, however busy the
// machine is).
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

using engine::splitPath;

// The cast is unchecked and rests on isContainer() being true just for objects of the container
// class.
const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return o.isContainer() ? static_cast<const DisplayObjectContainer*>(&o) : nullptr;
}

// Children of `c` with this name, topmost first; with visibleOnly, the visible ones alone. An
// unnamed container is no step of a path, so its children count as children of `c` (after the
// direct children).
void namedChildren(const DisplayObjectContainer& c, const std::string& name, bool visibleOnly,
                   std::vector<DisplayObjectPtr>& found) {
  // The child list runs from back to front, so it is read in reverse. Two passes keep a direct
  // child ahead of one found inside an unnamed container, even when that container lies above it.
  const auto& kids = c.childList();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if ((*it)->name() == name && (!visibleOnly || (*it)->visible())) found.push_back(*it);
  }
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const auto* kc = asContainer(**it);
    if (kc && (*it)->name().empty() && (!visibleOnly || (*it)->visible()))
      namedChildren(*kc, name, visibleOnly, found);
  }
}

// Every descendant with this name, depth first and topmost first; with visibleOnly, hidden
// objects and everything inside them are left out.
void collectNamed(const DisplayObjectContainer& c, const std::string& name, bool visibleOnly,
                  std::vector<DisplayObjectPtr>& out) {
  const auto& kids = c.childList();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const DisplayObjectPtr& k = *it;
    // Skipping here leaves out the whole subtree, so an object that is itself visible but sits in
    // a hidden parent is not collected.
    if (visibleOnly && !k->visible()) continue;
    // A match is still searched inside, so an object nested in a namesake is found as well, after
    // the outer one.
    if (k->name() == name) out.push_back(k);
    if (const auto* kc = asContainer(*k)) collectNamed(*kc, name, visibleOnly, out);
  }
}

// Follows parts[i] onwards from `from` and backtracks: if the topmost child of a name lacks the
// rest of the path, the next child of that name is tried. For "a.b" with two children `a`, of
// which only the lower holds a `b`, the lower one's `b` is returned. When no parts are left,
// `from` itself is the answer.
DisplayObjectPtr walk(const DisplayObjectPtr& from, const std::vector<std::string>& parts, std::size_t i,
                      bool visibleOnly) {
  if (i == parts.size()) return from;
  const auto* c = asContainer(*from);
  if (!c) return nullptr;
  std::vector<DisplayObjectPtr> children;
  namedChildren(*c, parts[i], visibleOnly, children);
  for (const auto& child : children) {
    if (auto found = walk(child, parts, i + 1, visibleOnly)) return found;
  }
  return nullptr;
}

// "shape", "text field", ...; a clip with its symbol: "clip Levelup_341".
std::string kindName(const DisplayObject& o) {
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) return "clip " + clip->symbolName();
  return engine::kindWord(o.kind());
}

// "the clip Levelup_341 at frame 3" for messages about what a clip holds.
std::string describeHolder(const DisplayObject& o) {
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) {
    return describeTarget(&o) + " (" + kindName(o) + " at frame " + std::to_string(clip->currentFrame()) +
           ")";
  }
  return describeTarget(&o);
}

// The topmost hidden object on the way from `o` to the stage.
const DisplayObject* hiddenAncestor(const DisplayObject& o) {
  // The climb does not stop at the first hidden object, so the outermost one wins. `o` itself
  // counts, and nullptr means that nothing on the way is hidden.
  const DisplayObject* hidden = nullptr;
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible()) hidden = p;
  }
  return hidden;
}

// A trace line: the lines of a message joined by "; ", other control bytes escaped.
std::string oneLine(const std::string& text) {
  // "a\r\nb" becomes "a; b". The loop also runs when `from` equals the size, so an empty text
  // makes one pass and gives an empty line. Keeping to one line matters because a reader of the
  // trace takes each line as one event.
  std::string out;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string piece = text.substr(from, end - from);
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    if (from > 0) out += "; ";
    out += engine::printable(piece, std::string::npos);
    from = end + 1;
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- HeadlessPlatform

bool HeadlessPlatform::openUrl(const std::string& url, bool newWindow) {
  // The base class decides whether the address opens, so it is asked first; a refusal still leaves
  // a line in the trace.
  const bool opened = RecordingPlatform::openUrl(url, newWindow);
  trace_("url " + url + (opened ? "" : " refused"));
  return opened;
}

void HeadlessPlatform::trackScreenView(const std::string& trackingId, const std::string& name) {
  RecordingPlatform::trackScreenView(trackingId, name);
  trace_("view " + name);
}

void HeadlessPlatform::exitApplication() {
  RecordingPlatform::exitApplication();
  trace_("exit");
}

std::shared_ptr<engine::BitmapData> HeadlessPlatform::snapshot(engine::DisplayObject& subtree, int width,
                                                               int height, engine::Color ground) {
  return engine::renderSnapshot(subtree, width, height, ground);
}

// ---------------------------------------------------------------- HeadlessHost

HeadlessHost::HeadlessHost(std::uint64_t seed, std::ostream* traceOut, bool keepMix, bool keepTrace)
    : traceOut_(traceOut), keepTrace_(keepTrace) {
  // The order matters: the platform must exist before it is handed to the runtime, and the audio
  // driver needs both the mixer and the frame rate of the runtime's stage. The callbacks hold
  // `this`, so the host must stay at one address while they are set.
  platform_ = std::make_shared<HeadlessPlatform>([this](const std::string& line) { traceLine(line); });
  engine::RuntimeOptions options;
  options.seed = seed;
  runtime_ = std::make_unique<engine::Runtime>(options);
  runtime_->setPlatform(platform_);
  runtime_->setTraceSink([this](const std::string& line) { traceLine(line); });

  mixer_ = std::make_unique<engine::Mixer>();
  engine::HeadlessAudioOptions audio;
  audio.frameRate = runtime_->stage().frameRate();
  audio.keepMix = keepMix;
  audio_ = std::make_unique<engine::HeadlessAudioDriver>(*mixer_, audio);
  audio_->setEventSink([this](const engine::AudioEvent& e) {
    traceLine("audio " + engine::describe(e));
    // The driver's own record of the events is the trace's to keep, or not.
    if (!keepTrace_) audio_->clearEvents();
  });
  runtime_->setMixer(mixer_.get());
}

// The runtime was given a plain pointer to the mixer, so it is destroyed here in the body, while
// the mixer member still lives. The sinks are cut before that, since they would call back into
// this host.
HeadlessHost::~HeadlessHost() {
  // Whatever the teardown says goes nowhere: the host is half gone.
  audio_->setEventSink(nullptr);
  runtime_->setTraceSink(nullptr);
  runtime_.reset();
  flush();
}

// Two grades of fault: an exception from the library ends the step with a StepError, while the
// faults it returns are reported to the runtime one by one and the host carries on.
void HeadlessHost::loadSounds(const std::filesystem::path& folder) {
  std::vector<std::string> faults;
  try {
    faults = mixer_->library().loadFolder(folder.string());
  } catch (const std::exception& e) {
    throw StepError(std::string("sounds: ") + e.what());
  }
  for (const auto& fault : faults) runtime_->reportError("sounds: " + fault);
}

void HeadlessHost::writeAudio(const std::filesystem::path& file) {
  try {
    audio_->writeWav(file.string());
  } catch (const std::exception& e) {
    throw StepError(std::string("audio out: ") + e.what());
  }
}

void HeadlessHost::loadAssets(const std::filesystem::path& fileOrFolder) {
  // A folder is the whole art: each file is parsed when its names are first used (or, with
  // prefetching on, one a tick). A single file is someone checking it: read in full at once.
  std::error_code ec;
  // With the error code given, a path that does not exist simply counts as no folder and goes on
  // to the single-file load.
  if (std::filesystem::is_directory(fileOrFolder, ec))
    library().loadOnFirstUse(fileOrFolder);
  else
    library().load(fileOrFolder);
}

void HeadlessHost::start(const StartFn& start) {
  try {
    start(*runtime_);
  } catch (const std::exception& e) {
    throw StepError(std::string("start: ") + e.what());
  }
}

void HeadlessHost::traceLine(const std::string& line) {
  // A line reads "12 tap root": the tick, then the text. Lines can arrive while the constructor is
  // still making the runtime, and those are stamped 0.
  std::string out = std::to_string(runtime_ ? tickCount() : 0) + " " + oneLine(line);
  if (traceOut_) {
    *traceOut_ << out << '\n';
    noteTraceFailure();
  }
  // The string is moved from here, so this must stay after the write to the stream.
  if (keepTrace_) trace_.push_back(std::move(out));
}

void HeadlessHost::flush() {
  if (!traceOut_) return;
  traceOut_->flush();
  noteTraceFailure();
}

void HeadlessHost::noteTraceFailure() {
  // Callers make sure that traceOut_ is set. Only the first failure is kept, as a failed stream
  // stays failed and errno would by then speak of something else. errno is read before anything
  // else can change it; when it is 0 a general text stands in.
  if (traceError_.empty() && !*traceOut_) {
    const int err = errno;
    traceError_ = err ? std::strerror(err) : "the stream refused it";
  }
}

void HeadlessHost::tick(int n) {
  for (int i = 0; i < n; ++i) {
    // The clock is read only when somebody observes. The time handed over covers the stage's tick,
    // the audio step and the loading of an art file.
    const double began = tickObserver_ ? threadSeconds() : 0;
    try {
      stage().tick();
    } catch (const std::exception& e) {
      throw StepError("tick " + std::to_string(tickCount()) + ": " + e.what());
    }
    // The sound of this tick, after the tick has run (what it started is heard at once); mixed
    // only when the run's mix is kept, as nothing else listens.
    audio_->skip();
    // The result goes back into the flag, so the first call that returns false ends the
    // prefetching.
    if (prefetchArt_) prefetchArt_ = engine::loadNextArtFile(*runtime_);
    if (tickObserver_) {
      tickObserver_(threadSeconds() - began);
    }
  }
}

bool HeadlessHost::shown(const DisplayObject& object) {
  return object.stage() != nullptr && hiddenAncestor(object) == nullptr;
}

DisplayObjectPtr HeadlessHost::find(const std::string& path) {
  const std::vector<std::string> parts = splitPath(path);
  // A path with an empty step, such as "a..b", finds nothing; otherwise the empty step would match
  // every unnamed object.
  for (const std::string& p : parts) {
    if (p.empty()) return nullptr;
  }
  const DisplayObjectPtr root = runtime_->stagePtr();
  // The first name is looked up through the whole tree, depth first and topmost first, so the
  // element a player sees on top wins; visible objects first, so a hidden twin never shadows
  // what the player sees, then any. "stage." at the front starts from the stage itself.
  for (const bool visibleOnly : {true, false}) {
    // The stage is not among its own descendants, so its name is tested apart. "stage" alone gives
    // the stage itself, and if the walk from it fails, the name is still looked for further down.
    if (parts[0] == root->name()) {
      if (auto found = walk(root, parts, 1, visibleOnly)) return found;
    }
    std::vector<DisplayObjectPtr> firsts;
    collectNamed(stage(), parts[0], visibleOnly, firsts);
    for (const auto& first : firsts) {
      if (auto found = walk(first, parts, 1, visibleOnly)) return found;
    }
  }
  return nullptr;
}

// Expects a path that find has just failed on, which is why the search leaves out the full length.
// With "a.b.c.d" where only "a.b" exists, lo = 0 and hi = 3: mid = 2 is found, so lo = 2; mid = 3
// is not, so hi = 2. The message then names parts[2], "c", as missing in `b`.
std::string HeadlessHost::describeMissing(const std::string& path) {
  const std::vector<std::string> parts = splitPath(path);
  auto joined = [&](std::size_t n) {
    std::string prefix = parts[0];
    for (std::size_t i = 1; i < n; ++i) prefix += "." + parts[i];
    return prefix;
  };
  // The longest leading part of the path that leads somewhere: when the first n steps lead to an
  // element, so do the first n - 1, so a binary search finds it.
  std::size_t lo = 0, hi = parts.size() - 1;  // the first lo steps lead somewhere (0: trivially)
  DisplayObjectPtr holder;
  while (lo < hi) {
    // Rounds up, so that mid is greater than lo and setting lo to mid makes progress; rounding
    // down would loop forever at hi = lo + 1.
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (auto found = find(joined(mid))) {
      lo = mid;
      holder = std::move(found);
    } else {
      hi = mid - 1;
    }
  }
  if (lo == 0) return "nothing named " + engine::printable(parts[0]) + " is on the stage";
  if (!holder) holder = find(joined(lo));
  const std::string prefix = engine::printable(joined(lo));
  if (!holder->isContainer()) return prefix + " is a " + kindName(*holder) + " and holds nothing";
  return "no element " + engine::printable(parts[lo]) + " in " + describeHolder(*holder);
}

// For steps that act as a player would: the element must be there and be seen, and otherwise the
// StepError says which of the two failed. The holder is named only when the element is hidden by
// something around it and not by its own flag.
DisplayObjectPtr HeadlessHost::require(const char* step, const std::string& path) {
  auto found = find(path);
  if (!found)
    throw StepError(std::string(step) + " " + engine::printable(path) + ": " + describeMissing(path));
  if (!shown(*found)) {
    const DisplayObject* hidden = hiddenAncestor(*found);
    std::string why =
        hidden && hidden != found.get() ? " (inside hidden " + describeTarget(hidden) + ")" : "";
    if (!found->stage()) why = " (not on the stage)";
    throw StepError(std::string(step) + " " + engine::printable(path) + ": the element is hidden" + why);
  }
  return found;
}

// An unnamed object is told by its path, with the stage's own name cut from the front since every
// such path would start with it.
std::string describeTarget(const DisplayObject* target) {
  if (!target) return "nothing";
  if (!target->name().empty()) return target->name();
  std::string path = target->path();
  if (const engine::Stage* s = target->stage()) {
    const std::string prefix = s->name() + ".";
    if (path.compare(0, prefix.size(), prefix) == 0) path.erase(0, prefix.size());
  }
  return path;
}

DisplayObjectPtr HeadlessHost::pointerTarget(engine::Point p) {
  // What the stage dispatches to: the object under the point, or the stage itself.
  auto target = engine::findPointerTarget(stage(), p);
  return target ? target : runtime_->stagePtr();
}

// Presses the centre of the element's box on the stage: x 100 and width 50 give 125. Whatever lies
// there gets the press, which may be a child, something on top, or the stage where nothing is
// drawn. The trace and the return value therefore tell the real target, found before the press
// because a handler may change the tree.
DisplayObjectPtr HeadlessHost::tap(const std::string& path) {
  const auto element = require("tap", path);
  const engine::Rect box = element->getBounds(nullptr);
  if (box.empty()) throw StepError("tap " + path + ": the element has nothing drawn to tap");
  const engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
  const auto target = pointerTarget(centre);
  traceLine("tap " + path + " -> " + describeTarget(target.get()));
  stage().pointerDown(centre);
  stage().pointerUp(centre);
  return target;
}

DisplayObjectPtr HeadlessHost::pointer(Press press, const char* word, double x, double y) {
  const engine::Point p{x, y};
  auto target = pointerTarget(p);
  // Written before the event is sent, so that the lines caused by the handlers follow the line of
  // their cause.
  traceLine(std::string(word) + " " + number(x) + " " + number(y) + " -> " + describeTarget(target.get()));
  switch (press) {
    case Press::Down:
      stage().pointerDown(p);
      break;
    case Press::Up:
      stage().pointerUp(p);
      break;
    case Press::Move:
      stage().pointerMove(p);
      break;
    case Press::Tap:
      stage().pointerDown(p);
      stage().pointerUp(p);
      break;
  }
  return target;
}

DisplayObjectPtr HeadlessHost::tapAt(double x, double y) {
  return pointer(Press::Tap, "tapat", x, y);
}
DisplayObjectPtr HeadlessHost::down(double x, double y) {
  return pointer(Press::Down, "down", x, y);
}
DisplayObjectPtr HeadlessHost::up(double x, double y) {
  return pointer(Press::Up, "up", x, y);
}
DisplayObjectPtr HeadlessHost::move(double x, double y) {
  return pointer(Press::Move, "move", x, y);
}

// Returns the number of ticks waited. The state is checked before the first tick, so an element
// already there costs 0 ticks, and a limit of 3 allows four checks with three ticks between them.
// A limit of 0 is a single check.
int HeadlessHost::waitFor(const std::string& path, const std::string& label, int maxTicks) {
  const std::string step = "waitfor " + path + (label.empty() ? "" : " at " + quoteForTrace(label));
  // What stands in the way, or "" once the element is there as asked.
  auto pending = [&]() -> std::string {
    // Looked up afresh on each check, since a tick may remove the element or put another in its
    // place.
    const auto found = find(path);
    if (!found) return "not there";
    if (!shown(*found)) return "there but hidden";
    if (label.empty()) return "";
    const auto* clip = dynamic_cast<const MovieClip*>(found.get());
    if (!clip) return "still a " + kindName(*found) + " (no labels)";
    const std::string now = clip->currentLabel();
    return now == label ? "" : "still at " + (now.empty() ? std::string("no label") : quoteForTrace(now));
  };
  for (int waited = 0;; ++waited) {
    const std::string why = pending();
    if (why.empty()) {
      traceLine(step);
      return waited;
    }
    if (waited >= maxTicks) {
      throw StepError(step + ": " + why + " after " + std::to_string(maxTicks) +
                      (maxTicks == 1 ? " tick" : " ticks"));
    }
    tick();
  }
}

// The flag is set directly instead of through exitApplication, so this way out leaves "leave" in
// the trace and no "exit" line.
bool HeadlessHost::keyBack() {
  const bool kept = stage().keyBack();
  traceLine(std::string("key back -> ") + (kept ? "kept" : "leave"));
  // Nobody kept the key: the system's own back action leaves the application.
  if (!kept) platform_->exited = true;
  return kept;
}

void HeadlessHost::deactivate() {
  traceLine("deactivate");
  stage().deactivate();
}

void HeadlessHost::activate() {
  traceLine("activate");
  stage().activate();
}

// Three forms: a text field gives its quoted text, a clip gives something like "frame 3 of 10,
// label none, stopped", and anything else gives its own x and y. Hidden here also covers objects
// in a hidden holder or off the stage.
std::string HeadlessHost::describeState(const DisplayObject& o) {
  std::string out;
  if (const auto* text = dynamic_cast<const engine::TextField*>(&o)) {
    out = quoteForTrace(text->text());
    if (!shown(o)) out += " (hidden)";
  } else if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) {
    out = "frame " + std::to_string(clip->currentFrame()) + " of " + std::to_string(clip->totalFrames());
    const std::string label = clip->currentLabel();
    out += ", label " + (label.empty() ? std::string("none") : quoteForTrace(label));
    out += clip->isPlaying() ? ", playing" : ", stopped";
    if (!shown(o)) out += ", hidden";
  } else {
    out = "at " + number(o.x()) + ", " + number(o.y()) + (shown(o) ? ", visible" : ", hidden");
  }
  return out;
}

// An element that is missing is an answer here, "absent", and not a failed step.
std::string HeadlessHost::print(const std::string& path) {
  const auto found = find(path);
  const std::string out = path + " " + (found ? describeState(*found) : std::string("absent"));
  traceLine("print " + out);
  return out;
}

void HeadlessHost::tree(const std::string& path) {
  // An empty path lists the whole stage. Otherwise the path given becomes the prefix, so that each
  // line shows a path other steps can use.
  const DisplayObjectPtr top = path.empty() ? runtime_->stagePtr() : find(path);
  if (!top) throw StepError("tree " + engine::printable(path) + ": " + describeMissing(path));
  // What a tap can reach: named objects that are shown and have something drawn, each under the
  // path that reaches it; unnamed containers are looked into, hidden ones are not.
  std::function<void(const DisplayObject&, const std::string&)> list = [&](const DisplayObject& o,
                                                                           const std::string& prefix) {
    const auto* c = asContainer(o);
    if (!c) return;
    const auto& kids = c->childList();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      const DisplayObject& k = **it;
      if (!k.visible()) continue;
      if (k.name().empty()) {
        // An unnamed container passes its holder's prefix on unchanged, in step with
        // namedChildren, which skips such containers when it follows a path.
        list(k, prefix);
        continue;
      }
      const std::string p = prefix.empty() ? k.name() : prefix + "." + k.name();
      if (!k.getBounds(nullptr).empty()) traceLine("tree " + p + " " + kindName(k) + ", " + describeState(k));
      list(k, p);
    }
  };
  list(*top, path);
}

void HeadlessHost::screenshot(const std::filesystem::path& file) {
  // Composited only when asked: a run of thousands of ticks draws nothing in between.
  const std::string step = "screenshot " + file.string();
  std::error_code ec;
  // A bare file name has no parent path, and there is then no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec)
    throw StepError(step + ": cannot make the folder " + file.parent_path().string() + ": " + ec.message());
  std::string error;
  try {
    // The picture has the size of the stage, which need not be that of the screen the game is told
    // about.
    engine::SoftwareCanvas canvas(static_cast<int>(stage().stageWidth()),
                                  static_cast<int>(stage().stageHeight()));
    canvas.draw(stage());
    if (!canvas.savePng(file.string(), error)) throw StepError(step + ": " + error);
  } catch (const StepError&) {
    // This error already carries the step's name; without this clause the next one would put the
    // name in front a second time.
    throw;
  } catch (const std::exception& e) {
    throw StepError(step + ": " + e.what());
  }
  traceLine(step);
}

// Builds the step's text first, so that a failure and a success tell it in the same words. Nothing
// is traced here until the check holds; a failure leaves by StepError.
void HeadlessHost::expect(const std::string& path, const Expectation& e) {
  using What = Expectation::What;
  std::string wanted;
  switch (e.what) {
    case What::Label:
      wanted = "label " + quoteForTrace(e.value);
      break;
    case What::Frame:
      wanted = "frame " + std::to_string(e.frame);
      break;
    case What::Text:
      wanted = "text " + quoteForTrace(e.value);
      break;
    case What::Visible:
      wanted = "visible";
      break;
    case What::Hidden:
      wanted = "hidden";
      break;
    case What::Absent:
      wanted = "absent";
      break;
    case What::Playing:
      wanted = "playing";
      break;
    case What::Stopped:
      wanted = "stopped";
      break;
  }
  const std::string step = "expect " + path + " " + wanted;
  const auto found = find(path);
  // It throws on each call, and the code below relies on that: past a failed check, `found`,
  // `clip` and `text` would be null where they are used.
  auto failWith = [&](const std::string& why) { throw StepError(step + ": " + why); };
  // Settled before the rest, because it is the one expectation that a missing element fulfils.
  if (e.what == What::Absent) {
    if (found) failWith("it is there (" + kindName(*found) + ")");
    traceLine(step);
    return;
  }
  if (!found) failWith(describeMissing(path));
  const auto* clip = dynamic_cast<const MovieClip*>(found.get());
  const bool needsClip =
      e.what == What::Label || e.what == What::Frame || e.what == What::Playing || e.what == What::Stopped;
  if (needsClip && !clip) failWith("it is a " + kindName(*found) + ", not a clip");
  switch (e.what) {
    case What::Label: {
      const std::string now = clip->currentLabel();
      if (now != e.value)
        failWith("it is at " + (now.empty() ? std::string("no label") : quoteForTrace(now)));
      break;
    }
    case What::Frame:
      if (clip->currentFrame() != e.frame) failWith("it is at frame " + std::to_string(clip->currentFrame()));
      break;
    case What::Playing:
      if (!clip->isPlaying()) failWith("it is stopped at frame " + std::to_string(clip->currentFrame()));
      break;
    case What::Stopped:
      if (clip->isPlaying()) failWith("it is playing, at frame " + std::to_string(clip->currentFrame()));
      break;
    case What::Text: {
      const auto* text = dynamic_cast<const engine::TextField*>(found.get());
      if (!text) failWith("it is a " + kindName(*found) + ", not a text field");
      if (text->text() != e.value) failWith("it says " + quoteForTrace(text->text()));
      break;
    }
    case What::Visible:
      if (!shown(*found)) failWith("it is hidden");
      break;
    // An element that is missing has failed above, so hidden and absent are different answers. As
    // find prefers visible objects, a shown element with the same path makes this fail even if a
    // hidden twin exists.
    case What::Hidden:
      if (shown(*found)) failWith("it is visible");
      break;
    case What::Absent:
      break;
  }
  traceLine(step);
}

void HeadlessHost::echo(const std::string& text) {
  traceLine("echo " + text);
}

// The return values of the steps are dropped, so a step can fail a script only by throwing.
// `ticks` is the exact count for a wait and the upper limit for a waitfor.
void HeadlessHost::run(const ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  switch (c.op) {
    case Op::None:
      break;
    case Op::Tap:
      tap(c.path);
      break;
    case Op::TapAt:
      tapAt(c.x, c.y);
      break;
    case Op::Down:
      down(c.x, c.y);
      break;
    case Op::Up:
      up(c.x, c.y);
      break;
    case Op::Move:
      move(c.x, c.y);
      break;
    case Op::Wait:
      tick(c.ticks);
      break;
    case Op::WaitFor:
      waitFor(c.path, c.label, c.ticks);
      break;
    case Op::KeyBack:
      keyBack();
      break;
    case Op::Deactivate:
      deactivate();
      break;
    case Op::Activate:
      activate();
      break;
    case Op::Print:
      print(c.path);
      break;
    case Op::Tree:
      tree(c.path);
      break;
    case Op::Screenshot:
      screenshot(c.file);
      break;
    case Op::Expect:
      expect(c.path, c.expect);
      break;
    case Op::Echo:
      echo(c.text);
      break;
  }
}

namespace {

// Reads one line of at most kMaxScriptLine characters (without its end). False at the end of the
// input; `tooLong` when the line went past the limit (the rest of it is left unread).
bool readScriptLine(std::istream& in, std::string& line, bool& tooLong) {
  // Characters are taken straight from the buffer, which is why the end of the input has to be
  // marked on the stream by hand. A last line without a line break still counts, but an empty
  // remainder does not.
  line.clear();
  tooLong = false;
  std::streambuf* buf = in.rdbuf();
  if (!buf) return false;
  while (true) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return !line.empty();
    }
    if (c == '\n') return true;
    // The line break is tested first, so a line of exactly kMaxScriptLine characters passes; one
    // more character makes it too long. The caller must then stop reading, or the rest would be
    // taken as a new line.
    if (line.size() == kMaxScriptLine) {
      tooLong = true;
      return true;
    }
    line += static_cast<char>(c);
  }
}

}  // namespace

// Runs until the input ends, a line fails or the game asks to leave. Lines are counted before they
// are parsed, so the number in a message matches the script's own numbering, blank lines included.
ScriptResult HeadlessHost::runScript(std::istream& in) {
  ScriptResult result;
  std::string line;
  bool tooLong = false;
  while (readScriptLine(in, line, tooLong)) {
    ++result.linesRead;
    std::string failure;
    try {
      if (tooLong) {
        throw StepError("the line is longer than " + std::to_string(kMaxScriptLine) +
                        " characters, the most a script line may hold");
      }
      run(parseScriptLine(line));
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (!failure.empty()) {
      result.ok = false;
      result.failedLine = result.linesRead;
      result.message = "line " + std::to_string(result.linesRead) + ": " + failure;
      traceLine("fail " + result.message);
    }
    // Flushed after each line and before the next is read, so a program that feeds the script step
    // by step can see the outcome of one line before it sends another.
    flush();
    // A step that went well still fails the script if its trace could not be written; a step's own
    // failure keeps its message.
    if (result.ok && !traceError_.empty()) {
      result.ok = false;
      result.failedLine = result.linesRead;
      result.message =
          "line " + std::to_string(result.linesRead) + ": the trace cannot be written: " + traceError_;
    }
    if (!result.ok) break;
    if (exitRequested()) {
      result.exited = true;
      break;
    }
  }
  flush();
  return result;
}

// A folder asked for must exist, but the default may be missing: an empty path then tells the
// caller there is none. For /opt/q/bin/quillaby the default is /opt/q/bin/sounds.
std::filesystem::path resolveSoundsDir(const std::string& requested) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!requested.empty()) {
    if (!fs::is_directory(requested, ec))
      throw StepError("the sounds folder " + requested + " does not exist");
    return requested;
  }
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path beside = exe.parent_path() / "sounds";
  return fs::is_directory(beside, ec) ? beside : fs::path();
}

std::filesystem::path resolveAssetsDir(const std::string& requested) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!requested.empty()) {
    // Tests for existence and not for a folder, because loadAssets also takes a single file.
    if (!fs::exists(requested, ec)) throw StepError("the assets folder " + requested + " does not exist");
    return requested;
  }
  std::vector<fs::path> tried;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two steps up from the program: /opt/q/bin/quillaby looks for /opt/q/assets.
    tried.push_back(exe.parent_path().parent_path() / "assets");
    if (fs::is_directory(tried.back(), ec)) return tried.back();
  }
#ifdef QUILLABY_SOURCE_ASSETS
  // Tried second and only in builds that define the macro, so assets installed with the program
  // win over those of the source tree.
  tried.emplace_back(QUILLABY_SOURCE_ASSETS);
  if (fs::is_directory(tried.back(), ec)) return tried.back();
#endif
  std::string list;
  for (const auto& t : tried) list += (list.empty() ? "" : ", ") + t.string();
  // Unlike the sounds, the art has no empty default: with no folder found this throws and lists
  // the places tried.
  throw StepError("no assets folder found (looked in " + (list.empty() ? std::string("nowhere") : list) +
                  "); name one with --assets DIR");
}

}  // namespace host
