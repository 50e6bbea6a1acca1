#pragma once

#include <optional>

#include "Scripts/MapModel/RoomType.h"

// The letter both partition pictures of the log write for a room type; none
// for a code outside the enum, for which each picture has its own mark.
std::optional<char> RoomLetter(RoomType type);
