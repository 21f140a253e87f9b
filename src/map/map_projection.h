#pragma once
// Where a longitude and latitude land on the map picture.

namespace gpsu::map {} // namespace gpsu::map
