#pragma once
// Building an image by hand (the database image a Convert makes, tools and tests): its
// name and its elements, checked as a DfuSe file can hold them.

#include <cstddef>
#include <string>

#include "device/dfu_file.h"
#include "util/result.h"

namespace gpsu {

// At most 255 bytes and no NUL, as the file's target prefix holds it; an empty name
// leaves the image unnamed.
Status nameImage(DfuImage& image, const std::string& name);

// Puts element at position rank: inserted before the element there (insert) or replacing
// it; rank may equal the element count to add at the end. The image's contents change,
// so an earlier preparation is dropped.
Status putImageElement(DfuImage& image, std::size_t rank, bool insert, DfuElement element);

} // namespace gpsu
