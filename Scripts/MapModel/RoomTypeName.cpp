/*
 * Maps each named room type to its name and any other code to its decimal digits.
 */
#include "Scripts/MapModel/RoomTypeName.h"

std::string RoomTypeName(RoomType type) {
    switch (type) {
        case RoomType::Normal: return "Normal";
        case RoomType::Pool: return "Pool";
        case RoomType::SliderPool: return "SliderPool";
        case RoomType::LargePool: return "LargePool";
        case RoomType::Museum: return "Museum";
        case RoomType::Tunnel: return "Tunnel";
        case RoomType::Spiral: return "Spiral";
    }
    // An enum with a fixed underlying type can hold any int, so this is reachable: code 9 gives
    // "9".
    return std::to_string(static_cast<int>(type));
}
