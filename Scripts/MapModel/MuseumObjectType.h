#pragma once

// What a museum object is: a stand, the item on it, or a painting.
enum class MuseumObjectType : int { Stand = 0, Item = 1, Painting = 2 };
