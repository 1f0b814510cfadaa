/*
 * Keeps the current runtime behind a file-level pointer: the constructor sets it before building
 * the stage, and the destructor puts the previous one back, so nested runtimes must end in reverse
 * order. Errors gather in a list and also go to stderr and the trace sink.
 */
#include "engine/runtime.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(options), random_(options.seed), platform_(std::make_shared<RecordingPlatform>()) {
  previous_ = g_current;
  g_current = this;
  stage_ = std::make_shared<Stage>(*this);
  stage_->setName("stage");
  stage_->setStageSize(options.stageWidth, options.stageHeight);
  stage_->setFrameRate(options.frameRate);
}

Runtime::~Runtime() {
  // Tear the tree down while the runtime still answers: destructors may unregister listeners.
  stage_->removeChildren();
  stage_.reset();
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) {
    std::fprintf(stderr, "quillaby: no engine runtime exists (create engine::Runtime first)\n");
    std::abort();
  }
  return *g_current;
}

bool Runtime::exists() {
  return g_current != nullptr;
}

void Runtime::setPlatform(std::shared_ptr<Platform> p) {
  // A null platform is ignored, so the one set by the constructor or an earlier call stays.
  if (p) platform_ = std::move(p);
}

void Runtime::reportErrorOnce(const std::string& key, const std::string& message) {
  // Only the key counts: a second message under a known key is dropped even if its text differs.
  if (reportedKeys_.insert(key).second) reportError(message);
}

void Runtime::reportError(const std::string& message) {
  errors_.push_back(message);
  std::fprintf(stderr, "quillaby: %s\n", message.c_str());
  trace("error " + message);
}

void Runtime::trace(const std::string& line) {
  if (traceSink_) traceSink_(line);
}

bool loadNextArtFile(Runtime& runtime) {
  try {
    return runtime.library().loadNextPending();
  } catch (const AssetLoadError& e) {
    for (const auto& fault : e.faults()) runtime.reportError("assets: " + fault.message());
    // After a failed load the answer is whether files are still pending, so a caller looping on it
    // can carry on.
    return runtime.library().pendingFiles() > 0;
  }
}

}  // namespace engine
