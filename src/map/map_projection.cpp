#include "map/map_projection.h"
