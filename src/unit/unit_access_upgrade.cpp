// Loading a slot's .dfu file and starting its erase: the file is checked, the image for
// the slot's memory area is taken from it and prepared twice, once for the erase that
// starts now and once for the write that follows it.

#include "device/dfu_failure.h"
#include "device/layout_reader.h"
#include "unit/unit_access.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// The first image of the file whose alternate setting is the one asked for.
const DfuImage* imageFor(const DfuFile& file, int alternate) {
    for (const DfuImage& image : file.images)
        if (image.alternate == alternate) return &image;
    return nullptr;
}

Result<std::shared_ptr<const DfuImage>> prepared(const DfuImage& image, const MemoryLayout& layout,
                                                 ImageOperation operation) {
    auto copy = std::make_shared<DfuImage>(image);
    std::string error;
    if (!prepareImage(*copy, layout, operation, &error)) return dfuFailure(DFU_ERR_OUT_OF_RANGE, error);
    return std::shared_ptr<const DfuImage>(std::move(copy));
}

} // namespace

// The layouts are read again for every check and launch: the unit found now may not be
// the one found last time.
Status UnitAccess::readLayouts() {
    layouts_.clear();
    auto layouts = readMemoryLayouts(devicePath());
    if (!layouts) return layouts.status();
    layouts_ = std::move(*layouts);
    return {};
}

Status UnitAccess::checkImageFile(const std::string& path) {
    if (Status read = readLayouts(); !read) return read;
    return openDfuFile(path).status();
}

Status UnitAccess::launchUpgrade(const std::string& path, int alternate) {
    releaseUpgrade();
    if (Status read = readLayouts(); !read) return read;
    const Result<DfuFile> file = openDfuFile(path);
    if (!file) return file.status();
    const DfuImage* image = imageFor(*file, alternate);
    if (!image)
        return dfuFailure(
            DFU_ERR_FILE_FORMAT,
            fillIn(translate("UnitAccessUpgrade", "The file holds no image for alternate setting %1."), alternate));
    // One layout per alternate setting the unit has: an image for any other has no
    // memory to be prepared against.
    if (alternate < 0 || std::size_t(alternate) >= layouts_.size())
        return dfuFailure(
            DFU_ERR_OUT_OF_RANGE,
            fillIn(translate("UnitAccessUpgrade", "The unit has no memory for alternate setting %1."), alternate));
    const MemoryLayout& layout = layouts_[std::size_t(alternate)];
    auto write = prepared(*image, layout, ImageOperation::Write);
    if (!write) return write.status();
    auto erase = prepared(*image, layout, ImageOperation::Erase);
    if (!erase) return erase.status();
    writeImage_ = std::move(*write);
    operation_ = std::make_unique<BackgroundOperation>(devicePath(), ImageOperation::Erase, std::move(*erase));
    return {};
}

Status UnitAccess::launchWrite() {
    endOperation();
    if (!writeImage_)
        return dfuFailure(DFU_ERR_BAD_PARAMETER, translate("UnitAccessUpgrade", "No image was prepared for writing."));
    operation_ = std::make_unique<BackgroundOperation>(devicePath(), ImageOperation::Write, writeImage_);
    return {};
}

void UnitAccess::endOperation() { operation_.reset(); }

void UnitAccess::releaseUpgrade() {
    endOperation();
    writeImage_.reset();
}

void UnitAccess::waitForOperation() {
    if (operation_) operation_->join();
}

} // namespace gpsu
