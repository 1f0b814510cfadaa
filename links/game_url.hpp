#pragma once
// The catalogue of the maker's games: for each game key, the address of the game's page on each
// of the five portals and stores, by portal code ("ZNT", "PYG", "GP", "APPS", "AZS"). An empty
// text means the game has no page there; a row may lack the two web portals' columns. The rows
// are settings (links/settings.hpp); the link handler makes one catalogue per run and reads one
// text at a time.

#include <string>

#include "links/settings.hpp"

class GameURL {
 public:
  using Row = links::GameRow;
  using Table = links::GameTable;

  // Fills the catalogue with every row of the settings in use.
  GameURL();
  explicit GameURL(Table rows) : gamesurls(std::move(rows)) {}

  Table gamesurls;
};
