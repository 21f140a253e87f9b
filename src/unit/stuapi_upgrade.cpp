// Loading a slot's .dfu file and starting its erase: the file is checked, the image for
// the slot's memory area is taken from it and prepared twice, once for the erase that
// starts now and once for the write that follows it.

#include "unit/stuapi.h"

#include "device/dfu_error.h"

namespace gpsu {

namespace {

// Carried in the record for the library's sake; nothing here reads them back.
constexpr const char* DFU_INTERFACE_GUID = "{3FE809AB-FB91-4CB5-A643-69670D52366E}";
constexpr const char* APPLICATION_GUID = "{CB979912-5029-420A-AEB1-34FC0A7D5726}";

// The mapping is rebuilt for every check and launch: the unit found now may not be the
// one found last time.
bool rebuildMapping(STUAPI& device) {
    if (device.m_pMapping) STDFUPRT_DestroyMapping(&device.m_pMapping);
    device.m_pMapping = nullptr;
    device.m_nMappings = 0;
    return STDFUPRT_CreateMappingFromDevice(device.devicePath(), &device.m_pMapping, &device.m_nMappings) == DFU_OK;
}

// The first image of the file whose alternate setting is the one asked for, or null.
DFU_IMAGE takeImage(DFU_FILE file, std::uint8_t count, int alternate) {
    for (int index = 0; index < count; ++index) {
        DFU_IMAGE image = nullptr;
        if (STDFUFILES_ReadImageFromDFUFile(file, index, &image) != DFU_OK) continue;
        std::uint8_t imageAlternate = 0;
        if (STDFUFILES_GetImageAlternate(image, &imageAlternate) == DFU_OK && imageAlternate == alternate) return image;
        STDFUFILES_DestroyImage(&image);
    }
    return nullptr;
}

} // namespace

int STUAPI::CheckImageFile(std::string path) {
    if (!rebuildMapping(*this)) return 0;
    DFU_FILE file = nullptr;
    std::uint8_t count = 0;
    if (STDFUFILES_OpenExistingDFUFile(path, &file, nullptr, nullptr, nullptr, &count) != DFU_OK) return 0;
    STDFUFILES_CloseDFUFile(file);
    return 1;
}

int STUAPI::LaunchUpgrade(std::string path, int alternate, OPERATION_RECORD* record) {
    if (!rebuildMapping(*this)) return 0;
    DFU_FILE file = nullptr;
    std::uint8_t count = 0;
    if (STDFUFILES_OpenExistingDFUFile(path, &file, nullptr, nullptr, nullptr, &count) != DFU_OK) return 0;
    DFU_IMAGE taken = takeImage(file, count, alternate);
    STDFUFILES_CloseDFUFile(file);
    if (!taken) {
        dfuFail(DFU_ERR_FILE_FORMAT,
                "The file holds no image for alternate setting " + std::to_string(alternate) + ".");
        return 0;
    }
    // The mapping holds one entry per alternate setting the unit has: an image for any
    // other has no memory to be prepared against.
    if (alternate < 0 || DWORD(alternate) >= m_nMappings || !m_pMapping) {
        STDFUFILES_DestroyImage(&taken);
        dfuFail(DFU_ERR_OUT_OF_RANGE,
                "The unit has no memory for alternate setting " + std::to_string(alternate) + ".");
        return 0;
    }
    const MAPPING* entry = &m_pMapping[alternate];

    OPERATION_RECORD own;
    OPERATION_RECORD& launch = record ? *record : own;
    launch.DfuGUID = DFU_INTERFACE_GUID;
    launch.AppGUID = APPLICATION_GUID;
    launch.Operation = OPERATION_ERASE;
    launch.bFilterFlag = m_bFilterFlag;
    launch.hImage = taken;
    launch.szDevLink = devicePath();

    if (m_hDownloadImage) STDFUFILES_DestroyImage(&m_hDownloadImage);
    m_hDownloadImage = nullptr;
    auto fail = [&] {
        STDFUFILES_DestroyImage(&taken);
        launch.hImage = nullptr;
        if (m_hDownloadImage) STDFUFILES_DestroyImage(&m_hDownloadImage);
        m_hDownloadImage = nullptr;
        m_nOperation = 0;
        return 0;
    };
    if (STDFUFILES_DuplicateImage(taken, &m_hDownloadImage) != DFU_OK) return fail();
    if (STDFUFILES_FilterImageForOperation(m_hDownloadImage, entry, OPERATION_WRITE, m_bFilterFlag) != DFU_OK)
        return fail();
    if (STDFUFILES_FilterImageForOperation(taken, entry, OPERATION_ERASE, m_bFilterFlag) != DFU_OK) return fail();
    if (STDFUPRT_LaunchOperation(&launch, &m_nOperation) != DFU_OK) return fail();
    // Nobody could destroy the erase image later without the record; the operation
    // erases from its own copy.
    if (!record) STDFUFILES_DestroyImage(&launch.hImage);
    return 1;
}

} // namespace gpsu
