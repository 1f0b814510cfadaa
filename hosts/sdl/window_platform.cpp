/*
 * Starts an outside program for each web address, remembering its process until it ends, and hands
 * cursor, screen saver and display requests to SDL. openUrl adds a child to the list and
 * reapOpeners removes it; reaping happens on each openUrl, in the destructor and from the window
 * host's event handling, so finished children do not pile up as zombies. orientationName serves
 * both the query here and the host's orientation events.
 */
#include "sdl/window_platform.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/files.hpp"
#include "engine/platform.hpp"
#include "engine/render.hpp"

extern char** environ;

namespace host {

bool openableUrl(const std::string& url) {
  return engine::webAddressFault(url).empty();
}

WindowPlatform::WindowPlatform(std::string opener) : opener_(std::move(opener)) {}

WindowPlatform::~WindowPlatform() {
  // Openers still running are left to finish on their own; only finished ones are collected.
  reapOpeners();
}

bool WindowPlatform::openUrl(const std::string& url, bool) {
  reapOpeners();
  if (const std::string why = engine::webAddressFault(url); !why.empty()) {
    std::fprintf(stderr, "quillaby: not opening \"%s\": %s\n", engine::printable(url).c_str(), why.c_str());
    return false;
  }
  // argv needs writable characters, so both strings are copied; the copies only have to last
  // through the spawn call, as the child gets its own arguments.
  std::string program = opener_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
  if (rc != 0) {
    std::fprintf(stderr, "quillaby: cannot open %s: %s could not be started (%s)\n", url.c_str(),
                 opener_.c_str(), std::strerror(rc));
    return false;
  }
  children_.push_back({pid, url});
  return true;
}

void WindowPlatform::reapOpeners() {
  for (auto it = children_.begin(); it != children_.end();) {
    int status = 0;
    // WNOHANG makes this return 0 at once for a running child, so the event loop never stalls on a
    // browser. An error return of -1 falls through to the erase: the entry is dropped without a
    // report.
    const pid_t done = waitpid(it->pid, &status, WNOHANG);
    if (done == 0) {
      ++it;
      continue;
    }
    // Exit status 0 is silent; a child that exits with 3 is reported as "exit status 3", one
    // killed by signal 9 as "signal 9".
    if (done == it->pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      std::fprintf(stderr, "quillaby: %s could not open %s (%s %d)\n", opener_.c_str(), it->url.c_str(),
                   WIFEXITED(status) ? "exit status" : "signal",
                   WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    }
    it = children_.erase(it);
  }
}

void WindowPlatform::setSystemCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void WindowPlatform::setKeepAwake(bool awake) {
  keepAwake_ = awake;
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void WindowPlatform::trackScreenView(const std::string&, const std::string& name) {
  screenViews_.push_back(name);
}

std::shared_ptr<engine::BitmapData> WindowPlatform::snapshot(engine::DisplayObject& subtree, int width,
                                                             int height, engine::Color ground) {
  // Drawn in memory with the software renderer from the same pictures the window shows.
  return engine::renderSnapshot(subtree, width, height, ground);
}

int WindowPlatform::screenWidth() const {
  SDL_DisplayMode mode;
  // Without a mode for display 0 the width falls back to 800, the stage width the window host
  // sets.
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 800;
}

int WindowPlatform::screenHeight() const {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 480;
}

bool WindowPlatform::armProcessor() const {
#if defined(__arm__) || defined(__aarch64__)
  return true;
#else
  return false;
#endif
}

std::string WindowPlatform::deviceOrientation() const {
  return orientationName(SDL_GetDisplayOrientation(0));
}

std::string orientationName(int sdlOrientation) {
  switch (sdlOrientation) {
    case SDL_ORIENTATION_LANDSCAPE:
      return "rotatedLeft";
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return "rotatedRight";
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return "upsideDown";
    // Plain portrait and an unknown orientation both end here.
    default:
      return "default";
  }
}

}  // namespace host
