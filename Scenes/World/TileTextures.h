#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

// Procedural surface images for the pool hall. Each holds a square grid of
// tiles separated by grout lines and repeats seamlessly.
class TileTextures {
public:
    // tilesAcross x tilesAcross tiles of pixelsPerTile pixels, each tile's
    // shade varied a little by a fixed pattern.
    static std::shared_ptr<engine::Texture2D> Tiles(int tilesAcross, int pixelsPerTile, engine::Color32 tile,
                                                    engine::Color32 grout, const char* name);
    // Glazed white wall and floor tiles with pale grey grout.
    static std::shared_ptr<engine::Texture2D> WhiteTiles();
    // Pale blue pool tiles with darker blue grout.
    static std::shared_ptr<engine::Texture2D> PoolTiles();
    // Soft square ceiling panels.
    static std::shared_ptr<engine::Texture2D> CeilingPanels();
    // A painted canvas: bands and discs of the given colours.
    static std::shared_ptr<engine::Texture2D> Painting(int variant);
};
