#pragma once
// What the game asks of the system: opening links, the cursor, keeping the screen awake, exit,
// analytics, and a picture of a subtree. The hosts implement it; RecordingPlatform serves tests
// and the headless host, and records every call.

#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace engine {

// Why an address may not be handed to the system's browser, or "" when it may: it must be
// absolute http or https, name a host, and hold no space or control character.
std::string webAddressFault(const std::string& address);

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the address in the system browser; false when the system refused.
  virtual bool openUrl(const std::string& url, bool newWindow) = 0;
  virtual void setSystemCursorVisible(bool visible) = 0;
  virtual void setKeepAwake(bool awake) = 0;
  virtual void exitApplication() = 0;
  virtual void trackScreenView(const std::string& trackingId, const std::string& name) = 0;
  // A picture of `subtree` at stage scale, width x height, over an opaque ground.
  virtual std::shared_ptr<BitmapData> snapshot(DisplayObject& subtree, int width, int height,
                                               Color ground) = 0;
  // The screen's size in pixels and whether the device has an ARM processor.
  virtual int screenWidth() const { return 800; }
  virtual int screenHeight() const { return 480; }
  virtual bool armProcessor() const { return false; }
  // The device's orientation now: "default", "upsideDown", "rotatedLeft" or "rotatedRight".
  virtual std::string deviceOrientation() const { return "default"; }
};

class RecordingPlatform : public Platform {
 public:
  bool openUrl(const std::string& url, bool newWindow) override;
  void setSystemCursorVisible(bool visible) override { cursorVisible = visible; }
  void setKeepAwake(bool awake) override { keepAwake = awake; }
  void exitApplication() override { exited = true; }
  void trackScreenView(const std::string& trackingId, const std::string& name) override;
  std::shared_ptr<BitmapData> snapshot(DisplayObject& subtree, int width, int height, Color ground) override;
  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }
  bool armProcessor() const override { return arm; }
  std::string deviceOrientation() const override { return orientation; }

  bool refuseUrls = false;
  std::vector<std::string> openedUrls;
  std::vector<std::string> screenViews;
  bool cursorVisible = true;
  bool keepAwake = false;
  bool exited = false;
  int screenW = 800, screenH = 480;
  bool arm = false;
  std::string orientation = "default";
};

}  // namespace engine
