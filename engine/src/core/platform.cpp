#include "engine/platform.hpp"

namespace engine {

bool RecordingPlatform::openUrl(const std::string& url, bool) {
  if (refuseUrls) return false;
  openedUrls.push_back(url);
  return true;
}

void RecordingPlatform::trackScreenView(const std::string&, const std::string& name) {
  screenViews.push_back(name);
}

std::shared_ptr<BitmapData> RecordingPlatform::snapshot(DisplayObject&, int width, int height, Color ground) {
  // No renderer here: an image of the ground alone, the right size.
  auto data = std::make_shared<BitmapData>();
  data->width = width;
  data->height = height;
  auto channel = [](double v) { return static_cast<std::uint32_t>(v * 255.0 + 0.5); };
  const std::uint32_t px = 0xFF000000u | channel(ground.r) << 16 | channel(ground.g) << 8 | channel(ground.b);
  data->pixels.assign(static_cast<std::size_t>(width) * height, px);
  return data;
}

}  // namespace engine
