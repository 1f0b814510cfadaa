/*
 * Fills the catalogue with its own copy of the settings' games.
 */
#include "links/game_url.hpp"

GameURL::GameURL() : gamesurls(links::activeSettings().games) {}
