/*
 * Gives each listed room type its own letter through a switch, and an empty optional when no case
 * matches the value.
 */
#include "Scripts/Diagnostics/RoomLetter.h"

std::optional<char> RoomLetter(RoomType type) {
    switch (type) {
        case RoomType::Normal: return 'N';
        case RoomType::Pool: return 'P';
        case RoomType::SliderPool: return 'S';
        case RoomType::LargePool: return 'L';
        case RoomType::Museum: return 'M';
        case RoomType::Tunnel: return 'T';
        case RoomType::Spiral: return 'V';
    }
    return std::nullopt;
}
