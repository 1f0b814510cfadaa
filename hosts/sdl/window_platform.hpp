#pragma once
// The system services of the window host: links opened in the system browser, the cursor,
// keeping the screen awake, leaving, the screen's size and orientation, and pictures of the
// display tree for the pause screen.

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace host {

class WindowPlatform : public engine::Platform {
 public:
  // `opener` is the program given the address to open (found on PATH).
  explicit WindowPlatform(std::string opener = "xdg-open");
  ~WindowPlatform() override;

  // Only http and https addresses, passed to the opener as one argument (never through a shell).
  // False when refused or when the opener cannot be started; the opener's own outcome is not
  // waited for (a browser can take its time), and a failure of it is reported when it ends.
  bool openUrl(const std::string& url, bool newWindow) override;
  void setSystemCursorVisible(bool visible) override;
  void setKeepAwake(bool awake) override;
  void exitApplication() override { exitRequested_ = true; }
  // Screen views are kept here; nothing leaves the machine.
  void trackScreenView(const std::string& trackingId, const std::string& name) override;
  std::shared_ptr<engine::BitmapData> snapshot(engine::DisplayObject& subtree, int width, int height,
                                               engine::Color ground) override;
  int screenWidth() const override;
  int screenHeight() const override;
  bool armProcessor() const override;
  std::string deviceOrientation() const override;

  [[nodiscard]] bool exitRequested() const { return exitRequested_; }
  [[nodiscard]] bool keepAwake() const { return keepAwake_; }
  [[nodiscard]] const std::vector<std::string>& screenViews() const { return screenViews_; }
  // Collects openers that have finished, reporting those that failed.
  void reapOpeners();

 private:
  std::string opener_;
  bool exitRequested_ = false;
  bool keepAwake_ = false;
  std::vector<std::string> screenViews_;
  struct Child {
    pid_t pid;
    std::string url;
  };
  std::vector<Child> children_;
};

// Whether an address may be opened: http or https, with no spaces or control characters.
bool openableUrl(const std::string& url);
// The stage's name for one of SDL's display orientations: "default", "upsideDown", "rotatedLeft"
// (landscape) or "rotatedRight" (landscape, flipped); an unknown one is "default".
std::string orientationName(int sdlOrientation);

}  // namespace host
