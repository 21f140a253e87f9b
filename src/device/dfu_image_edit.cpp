/*
 * Checks each edit before touching the in-memory image, so a refused call leaves the image as it
 * was. A refusal comes back as a failure with DFU_ERR_BAD_PARAMETER, success as an empty Status.
 */
#include "device/dfu_image_edit.h"

#include "device/dfu_failure.h"
#include "util/translation.h"

namespace gpsu {

Status nameImage(DfuImage& image, const std::string& name) {
    if (name.size() > DFU_TARGET_NAME_SIZE)
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          fillIn(translate("DfuImageEdit", "The image name is %1 bytes long; at most 255 fit in a DFU "
                                                           "file."),
                                 name.size()));
    if (name.find('\0') != std::string::npos)
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          translate("DfuImageEdit", "An image name cannot hold a NUL character."));
    image.name = name;
    image.named = !name.empty();
    return {};
}

Status putImageElement(DfuImage& image, std::size_t rank, bool insert, DfuElement element) {
    auto& elements = image.elements;
    if (rank > elements.size())
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          fillIn(translate("DfuImageEdit", "Element position %1 is past the end of the image (%2 "
                                                           "elements)."),
                                 rank, elements.size()));
    // With 3 elements, rank 3 appends whatever insert says. Rank 1 with insert moves the old
    // elements 1 and 2 up to 2 and 3; without it, element 1 is overwritten and the count stays 3.
    if (rank == elements.size()) elements.push_back(std::move(element));
    else if (insert) elements.insert(elements.begin() + std::ptrdiff_t(rank), std::move(element));
    else elements[rank] = std::move(element);
    image.prepared.reset();
    return {};
}

} // namespace gpsu
