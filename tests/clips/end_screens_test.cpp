#include "clips_world.hpp"
