/*
 * Keeps DFU files and images in memory behind two separate handle registries. Contents move
 * between them by copy: reading takes an image out of a file into its own handle, and appending
 * copies an image into a file and rewrites that file on disk. Each object has a mutex guarding its
 * contents once it is registered. An image is filtered for an operation before it is launched, and
 * changing its elements discards that preparation.
 */
#include "device/stdfufiles.h"

#include <mutex>

#include "device/dfu_error.h"
#include "device/handle_registry.h"
#include "util/utf8_path.h"

namespace gpsu {

// A handle's object is shared with calls in progress on other threads, so its contents
// are only touched under its own lock.
struct DfuFileObject {
    std::mutex mutex;
    // Set before the handle is registered and not changed afterwards; appending an image writes to
    // this same path again.
    std::filesystem::path path;
    DfuFile file;
};

// Has no link back to the file it was read from, so closing that file leaves the image usable and
// editing the image leaves the file unchanged.
struct DfuImageObject {
    std::mutex mutex;
    DfuImage image;
};

namespace {

HandleRegistry<DfuFileObject>& files() {
    static HandleRegistry<DfuFileObject> registry;
    return registry;
}

HandleRegistry<DfuImageObject>& images() {
    static HandleRegistry<DfuImageObject> registry;
    return registry;
}

DWORD badHandle(const char* what) {
    return dfuFail(DFU_ERR_BAD_HANDLE, std::string("The ") + what + " handle is unknown or was already released.");
}

DWORD missingOutput(const char* call) {
    return dfuFail(DFU_ERR_BAD_PARAMETER, std::string(call) + " was given no place for its result.");
}

// The contents are put in place before the object is registered, so no lock is needed: no other
// thread can reach it yet.
DFU_IMAGE registerImage(DfuImage image) {
    auto object = std::make_shared<DfuImageObject>();
    object->image = std::move(image);
    return images().add(std::move(object));
}

// Returns by value, so the lock is held only while copying and the caller then works on contents
// nobody else can change.
DfuImage copyOf(DfuImageObject& object) {
    std::lock_guard lock(object.mutex);
    return object.image;
}

} // namespace

DWORD STDFUFILES_OpenExistingDFUFile(const std::string& path, DFU_FILE* phFile, std::uint16_t* pVid,
                                     std::uint16_t* pPid, std::uint16_t* pBcd, std::uint8_t* pNbImages) {
    // The outputs are written only after the whole file has been read, parsed and counted; a
    // failure leaves all of them as the caller had them.
    if (!phFile) return missingOutput("Opening a DFU file");
    std::string error;
    const auto bytes = readDfuFileBytes(pathFromUtf8(path), &error);
    if (!bytes) return dfuFail(DFU_ERR_FILE_OPEN, error);
    auto file = parseDfuFile(*bytes, &error);
    if (!file) return dfuFail(DFU_ERR_FILE_FORMAT, "The file \"" + path + "\" is not a usable DfuSe file. " + error);
    // The count is handed out in one byte: 255 still fits, while 256 would be reported as 0.
    if (file->images.size() > 255)
        return dfuFail(DFU_ERR_FILE_FORMAT, "The file \"" + path + "\" holds more than 255 images.");

    if (pVid) *pVid = file->vendor;
    if (pPid) *pPid = file->product;
    if (pBcd) *pBcd = file->device;
    if (pNbImages) *pNbImages = static_cast<std::uint8_t>(file->images.size());
    auto object = std::make_shared<DfuFileObject>();
    object->path = pathFromUtf8(path);
    object->file = std::move(*file);
    *phFile = files().add(std::move(object));
    return DFU_OK;
}

DWORD STDFUFILES_ReadImageFromDFUFile(DFU_FILE hFile, int index, DFU_IMAGE* phImage) {
    if (!phImage) return missingOutput("Reading an image");
    const auto file = files().find(hFile);
    if (!file) return badHandle("file");
    DfuImage image;
    {
        // Held for the range check and the copy together, so the count cannot change between them.
        // With 3 images, indexes 0 to 2 pass and 3 is refused. The lock is released before the
        // copy is registered as an image of its own.
        std::lock_guard lock(file->mutex);
        const auto count = file->file.images.size();
        if (index < 0 || static_cast<std::size_t>(index) >= count)
            return dfuFail(DFU_ERR_BAD_PARAMETER, "The file has no image " + std::to_string(index) + "; it holds " +
                                                      std::to_string(count) + ".");
        image = file->file.images[static_cast<std::size_t>(index)];
    }
    *phImage = registerImage(std::move(image));
    return DFU_OK;
}

DWORD STDFUFILES_GetImageAlternate(DFU_IMAGE hImage, std::uint8_t* pAlternate) {
    if (!pAlternate) return missingOutput("Asking for an image's alternate setting");
    const auto image = images().find(hImage);
    if (!image) return badHandle("image");
    std::lock_guard lock(image->mutex);
    *pAlternate = image->image.alternate;
    return DFU_OK;
}

DWORD STDFUFILES_DuplicateImage(DFU_IMAGE hSource, DFU_IMAGE* phDest) {
    if (!phDest) return missingOutput("Duplicating an image");
    // The whole image is copied, including its preparation, so the duplicate of a filtered image
    // does not need filtering again for the same operation.
    const auto source = images().find(hSource);
    if (!source) return badHandle("image");
    *phDest = registerImage(copyOf(*source));
    return DFU_OK;
}

DWORD STDFUFILES_FilterImageForOperation(DFU_IMAGE hImage, const MAPPING* pMapping, DWORD operation, int /*flag*/) {
    const auto image = images().find(hImage);
    if (!image) return badHandle("image");
    if (!pMapping) return dfuFail(DFU_ERR_BAD_PARAMETER, "An image cannot be prepared without a memory mapping.");
    if (operation != OPERATION_ERASE && operation != OPERATION_WRITE)
        return dfuFail(DFU_ERR_BAD_PARAMETER,
                       "Operation " + std::to_string(operation) + " is neither an erase nor a write.");
    std::string error;
    std::lock_guard lock(image->mutex);
    // Works on the stored image itself, not on a copy. STDFUPRT_LaunchOperation later checks that
    // the preparation found there is for the operation it is asked to start.
    if (!prepareImage(image->image, *pMapping, operation, &error)) return dfuFail(DFU_ERR_OUT_OF_RANGE, error);
    return DFU_OK;
}

DWORD STDFUFILES_DestroyImage(DFU_IMAGE* phImage) {
    if (!phImage) return dfuFail(DFU_ERR_BAD_PARAMETER, "No image handle was given to destroy.");
    // An unknown handle leaves the caller's variable as it was; it is set to null only after a
    // successful removal. Snapshots taken earlier are separate copies and remain valid.
    if (!images().remove(*phImage)) return badHandle("image");
    *phImage = nullptr;
    return DFU_OK;
}

DWORD STDFUFILES_CloseDFUFile(DFU_FILE hFile) {
    if (!files().remove(hFile)) return badHandle("file");
    return DFU_OK;
}

DWORD STDFUFILES_CreateImage(DFU_IMAGE* phImage, std::uint8_t alternate) {
    if (!phImage) return missingOutput("Creating an image");
    DfuImage image;
    image.alternate = alternate;
    *phImage = registerImage(std::move(image));
    return DFU_OK;
}

DWORD STDFUFILES_SetImageName(DFU_IMAGE hImage, const std::string& name) {
    const auto image = images().find(hImage);
    if (!image) return badHandle("image");
    // The size is counted in bytes, not characters, so a UTF-8 name with accented letters reaches
    // the limit with fewer characters.
    if (name.size() > DFU_TARGET_NAME_SIZE)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "The image name is " + std::to_string(name.size()) +
                                                  " bytes long; at most 255 fit in a DFU file.");
    // std::string can carry a NUL inside, but code reading the name as a C string would stop there
    // and lose the rest.
    if (name.find('\0') != std::string::npos)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "An image name cannot hold a NUL character.");
    std::lock_guard lock(image->mutex);
    image->image.name = name;
    // Setting an empty name makes the image unnamed again.
    image->image.named = !name.empty();
    return DFU_OK;
}

DWORD STDFUFILES_SetImageElement(DFU_IMAGE hImage, DWORD rank, bool insert, const DFUIMAGEELEMENT& element) {
    const auto image = images().find(hImage);
    if (!image) return badHandle("image");
    if (!element.Data && element.dwDataLength != 0)
        return dfuFail(DFU_ERR_BAD_PARAMETER,
                       "The element claims " + std::to_string(element.dwDataLength) + " bytes of data but gives none.");
    // The element is built before the lock is taken, which keeps a possibly long copy of the data
    // out of the locked part.
    DfuElement copy;
    copy.address = element.dwAddress;
    if (element.Data) copy.data.assign(element.Data, element.Data + element.dwDataLength);

    std::lock_guard lock(image->mutex);
    auto& elements = image->image.elements;
    if (rank > elements.size())
        return dfuFail(DFU_ERR_BAD_PARAMETER, "Element position " + std::to_string(rank) +
                                                  " is past the end of the image (" + std::to_string(elements.size()) +
                                                  " elements).");
    // With 2 elements, rank 2 appends whatever insert says. Rank 1 with insert moves the old
    // element 1 to position 2; without insert it is replaced and the count stays 2. The check
    // above keeps the iterator and the index within the vector.
    if (rank == elements.size()) elements.push_back(std::move(copy));
    else if (insert) elements.insert(elements.begin() + rank, std::move(copy));
    else elements[rank] = std::move(copy);
    // The contents changed: an earlier preparation no longer describes them.
    image->image.prepared.reset();
    return DFU_OK;
}

DWORD STDFUFILES_CreateNewDFUFile(const std::string& path, DFU_FILE* phFile, std::uint16_t vid, std::uint16_t pid,
                                  std::uint16_t bcd) {
    if (!phFile) return missingOutput("Creating a DFU file");
    auto object = std::make_shared<DfuFileObject>();
    object->path = pathFromUtf8(path);
    object->file.vendor = vid;
    object->file.product = pid;
    object->file.device = bcd;
    std::string error;
    // The file is written before a handle exists, so a path that cannot be written gives an error
    // and no handle to close.
    if (!writeDfuFile(object->path, object->file, &error)) return dfuFail(DFU_ERR_FILE_WRITE, error);
    *phFile = files().add(std::move(object));
    return DFU_OK;
}

DWORD STDFUFILES_AppendImageToDFUFile(DFU_FILE hFile, DFU_IMAGE hImage) {
    const auto file = files().find(hFile);
    if (!file) return badHandle("file");
    const auto image = images().find(hImage);
    if (!image) return badHandle("image");
    // The image's lock is taken and released inside copyOf, before the file's lock below. The two
    // are never held together here, so their order cannot cause a deadlock.
    DfuImage added = copyOf(*image);
    // A preparation belongs to one operation and one memory mapping, not to the contents stored in
    // a file.
    added.prepared.reset();

    // Held across the disk write as well. Two threads appending at once would otherwise both start
    // from the same contents, and the later one would drop the other's image.
    std::lock_guard lock(file->mutex);
    // The same limit as on opening: a file with 256 images could be written but not opened again.
    if (file->file.images.size() >= 255) return dfuFail(DFU_ERR_BAD_PARAMETER, "A DFU file holds at most 255 images.");
    // Build the new contents aside: the handle and the file on disk change together or not at all.
    DfuFile updated = file->file;
    updated.images.push_back(std::move(added));
    std::string error;
    if (!writeDfuFile(file->path, updated, &error)) return dfuFail(DFU_ERR_FILE_WRITE, error);
    file->file = std::move(updated);
    return DFU_OK;
}

// Later edits or destruction of the handle do not reach the returned copy, so a background
// operation can go on using it.
std::shared_ptr<const DfuImage> dfuImageSnapshot(DFU_IMAGE hImage) {
    const auto image = images().find(hImage);
    if (!image) return nullptr;
    return std::make_shared<const DfuImage>(copyOf(*image));
}

std::shared_ptr<const DfuFile> dfuFileSnapshot(DFU_FILE hFile) {
    const auto file = files().find(hFile);
    if (!file) return nullptr;
    std::lock_guard lock(file->mutex);
    return std::make_shared<const DfuFile>(file->file);
}

} // namespace gpsu
