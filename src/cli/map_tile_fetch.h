#pragma once
// The tiles under db map's picture. A view in the window shows tiles as they come; a
// picture is drawn once, so it waits for them, but only so long: what has not come by
// then is left to the graticule, and the picture is made all the same.

#include <chrono>
#include <string>

#include "map/map_picture.h"
#include "map/map_viewport.h"
#include "tiles/tile_loader.h"

namespace gpsu::cli {

struct FetchedTiles {
    map::PictureTiles tiles;
    int shown = 0;         // tiles of the view that were drawn
    int missing = 0;       // and that were not
    bool timedOut = false; // requests were still out when the wait ended
    std::chrono::milliseconds wait{};
};

// Asks the loader for the tiles of view, then runs the event loop until none is left to
// come or wait (all of it, however many tiles) has passed, and paints what there is.
FetchedTiles fetchPictureTiles(tiles::TileLoader& loader, const map::MapViewport& view, std::chrono::milliseconds wait);

// The warning for the tiles that did not come, naming the server by host; empty when none
// is missing.
std::string missingTilesWarning(const FetchedTiles& fetched, const QString& host);

} // namespace gpsu::cli
