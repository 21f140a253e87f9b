#pragma once
// Registers the window's own pictures (":/banner.png", ...). Call once before they are used.
void gpsuInitResources();
