#include "engine/platform.hpp"

namespace engine {

std::string webAddressFault(const std::string& a) {
  std::string rest;
  if (a.rfind("https://", 0) == 0)
    rest = a.substr(8);
  else if (a.rfind("http://", 0) == 0)
    rest = a.substr(7);
  else
    return "not an absolute address (it must begin with https:// or http://)";
  for (unsigned char c : a) {
    if (c <= ' ' || c == 0x7f) return "an address with a space or a control character in it";
  }
  // The host: what comes before the path, the query or the fragment, without a user or a port.
  std::string host = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos)
    host.erase(colon);
  if (host.empty()) return "an address without a host";
  return {};
}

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
