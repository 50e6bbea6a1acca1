#pragma once

#include <string>

#include "Scripts/MapModel/RoomType.h"

// The type's name as the log writes it; the number for a code outside the enum.
std::string RoomTypeName(RoomType type);
