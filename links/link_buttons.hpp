#pragma once
// The link buttons: small clips that the art places on the game's screens (the lose screen holds
// the App Store, Google Play, social and portal-logo buttons). Each has at least two frames. Frame
// 1 has no action, so the clip plays on to frame 2 by itself; frame 2 stops it and makes the whole
// clip listen for a click, and from then on a click anywhere on it opens its page, once per
// click. A click while the clip still stands on its first frame opens nothing.

#include "engine/events.hpp"
#include "engine/movieclip.hpp"

// What the five buttons share: the frame-2 action.
class LinkButton : public engine::MovieClip {
 public:
  LinkButton();

 protected:
  // The button's own click handler.
  virtual void clicked(engine::Event& event) = 0;
};

// The App Store button: the game's App Store page.
class applebtn_logo_1727 : public LinkButton {
 public:
  void onAppClick(engine::Event& event);

 protected:
  void clicked(engine::Event& event) override { onAppClick(event); }
};

// The Google Play button: the game's Google Play page.
class gp_logo_1725 : public LinkButton {
 public:
  void onGPClick(engine::Event& event);

 protected:
  void clicked(engine::Event& event) override { onGPClick(event); }
};

// The social button: the social page of the selected portal, where it has one.
class fbbutton_1724 : public LinkButton {
 public:
  void onFBLogoClick(engine::Event& event);

 protected:
  void clicked(engine::Event& event) override { onFBLogoClick(event); }
};

// The maker's portal logo: the main-site link.
class zntlogo_1717 : public LinkButton {
 public:
  void onLogoClick(engine::Event& event);

 protected:
  void clicked(engine::Event& event) override { onLogoClick(event); }
};

// The video button: its own fixed address (a setting), opened without the link handler; a
// refusal by the system is not handled, so the click then opens nothing.
class youtubebtn_1729 : public LinkButton {
 public:
  void onYTLogoClick(engine::Event& event);

 protected:
  void clicked(engine::Event& event) override { onYTLogoClick(event); }
};
