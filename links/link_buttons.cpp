/*
 * Stops each link button on frame 2 and passes its click, through the subclass's clicked override,
 * to the URLHandler, which opens the store, social or main-site page; the video button opens its
 * address itself.
 */
#include "links/link_buttons.hpp"

#include "engine/runtime.hpp"
#include "links/url_handler.hpp"

LinkButton::LinkButton() {
  addFrameScript(2, [this] {
    stop();
    setButtonMode(true);
    // Added only if absent: however often the clip comes back to frame 2, a click opens once.
    addEventListener(engine::EventType::Click, {this, 0}, [this](engine::Event& e) { clicked(e); });
  });
}

void applebtn_logo_1727::onAppClick(engine::Event&) {
  URLHandler::openApplePlayBtn(URLHandler::settings().ownGame);
}

void gp_logo_1725::onGPClick(engine::Event&) {
  URLHandler::openGooglePlayBtn(URLHandler::settings().ownGame);
}

void fbbutton_1724::onFBLogoClick(engine::Event&) {
  URLHandler::openFBURL();
}

void zntlogo_1717::onLogoClick(engine::Event&) {
  URLHandler::openMainSiteURL();
}

void youtubebtn_1729::onYTLogoClick(engine::Event&) {
  // Empty when no settings could be read; the click then does nothing.
  const std::string& video = URLHandler::settings().videoURL;
  if (!video.empty()) engine::runtime().platform().openUrl(video, false);
}
