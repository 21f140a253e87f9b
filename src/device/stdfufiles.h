#pragma once
// The DfuSe file calls: open and read .dfu files, inspect and prepare their images,
// build new images and files.

#include <cstdint>
#include <memory>
#include <string>

#include "dfu_file.h"
#include "dfu_types.h"

namespace gpsu {

struct DfuFileObject;
struct DfuImageObject;
using DFU_FILE = DfuFileObject*;
using DFU_IMAGE = DfuImageObject*;

// One element handed to STDFUFILES_SetImageElement; the library copies the data.
struct DFUIMAGEELEMENT {
    std::uint32_t dwAddress = 0;
    std::uint32_t dwDataLength = 0;
    const std::uint8_t* Data = nullptr;
};

// Opens and checks a whole file. The three id outputs may be null.
DWORD STDFUFILES_OpenExistingDFUFile(const std::string& path, DFU_FILE* phFile, std::uint16_t* pVid,
                                     std::uint16_t* pPid, std::uint16_t* pBcd, std::uint8_t* pNbImages);
// A new image handle holding a copy of the file's image number index.
DWORD STDFUFILES_ReadImageFromDFUFile(DFU_FILE hFile, int index, DFU_IMAGE* phImage);
DWORD STDFUFILES_GetImageAlternate(DFU_IMAGE hImage, std::uint8_t* pAlternate);
DWORD STDFUFILES_DuplicateImage(DFU_IMAGE hSource, DFU_IMAGE* phDest);
// Prepares the image for operation (OPERATION_ERASE, OPERATION_WRITE) on the memory
// described by pMapping; an element outside that memory is refused. flag is kept for
// callers that pass it and has no effect.
DWORD STDFUFILES_FilterImageForOperation(DFU_IMAGE hImage, const MAPPING* pMapping, DWORD operation, int flag);
// Destroys the image and sets *phImage to null.
DWORD STDFUFILES_DestroyImage(DFU_IMAGE* phImage);
DWORD STDFUFILES_CloseDFUFile(DFU_FILE hFile);

DWORD STDFUFILES_CreateImage(DFU_IMAGE* phImage, std::uint8_t alternate);
DWORD STDFUFILES_SetImageName(DFU_IMAGE hImage, const std::string& name);
// Puts element at position rank: inserted before the element there (insert) or
// replacing it; rank may equal the element count to add at the end.
DWORD STDFUFILES_SetImageElement(DFU_IMAGE hImage, DWORD rank, bool insert, const DFUIMAGEELEMENT& element);
// Creates (or replaces) the file on disk as a valid file without images.
DWORD STDFUFILES_CreateNewDFUFile(const std::string& path, DFU_FILE* phFile, std::uint16_t vid, std::uint16_t pid,
                                  std::uint16_t bcd);
// Adds the image to the file and rewrites the file on disk (atomically).
DWORD STDFUFILES_AppendImageToDFUFile(DFU_FILE hFile, DFU_IMAGE hImage);

// For the operations and tools built on the calls: a copy of an image's contents,
// or null for an unknown handle.
std::shared_ptr<const DfuImage> dfuImageSnapshot(DFU_IMAGE hImage);
// A copy of a file's contents, or null for an unknown handle.
std::shared_ptr<const DfuFile> dfuFileSnapshot(DFU_FILE hFile);

} // namespace gpsu
