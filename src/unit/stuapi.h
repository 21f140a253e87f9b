#pragma once
// The device object: finds the unit among the DFU interfaces, remembers its path, and
// runs the operations the pages need on it.

#include <cstdint>
#include <mutex>
#include <string>

#include "device/dfu_types.h"
#include "device/stdfufiles.h"
#include "device/stdfuprt.h"

namespace gpsu {

inline constexpr const char* DFU_DEVICE_DESCRIPTION = "STM Device in DFU Mode";
inline constexpr const char* UNNAMED_DFU_DEVICE = "(Unnamed DFU device)";

class STUAPI {
public:
    STUAPI();
    virtual ~STUAPI(); // releases the mapping and a prepared image

    // 1 if the DFU interface listed last has exactly this description, else 0. Updates the
    // remembered name, and the path when an interface was found.
    int FindDevice(std::string name);

    // Reads length bytes at address of alternate setting 1 into buffer (which holds at
    // least max(length, 5) bytes). 1 when read, 0 otherwise; opens and closes the unit.
    int ReadMemory(std::uint8_t* buffer, int length, int address);

    // Writes bytes 0-30 of pBlock as the unit's settings block. 1 when written; *pMessage gets
    // the text to show: "SetOption Complete!", "SetOption Failed!", or none when the unit
    // cannot be opened.
    int SetOption(const std::uint8_t* pBlock, std::string* pMessage = nullptr);

    // 1 if the unit's memory mapping could be built and the file opens as a .dfu file.
    int CheckImageFile(std::string path);
    // 1 if the erase of the file's first image for the alternate setting was started:
    // m_nOperation names the operation and m_hDownloadImage holds the image prepared for
    // writing. The launch's record goes to record when one is given, and its image (the
    // erase image) is then the caller's to destroy; without one that image is destroyed
    // at once, the operation working on its own copy. On 0 nothing is left behind.
    int LaunchUpgrade(std::string path, int alternate, OPERATION_RECORD* record = nullptr);

    // Whether the interface at the remembered path is still on the bus. An unplugged unit
    // may first show up as an I/O or pipe error; this tells the two apart.
    bool IsAttached() const;

    // The path and name found last; safe to call from any thread.
    std::string devicePath() const;
    std::string deviceName() const;
    // Points the object at a known interface (the command line's --device).
    void setDevicePath(const std::string& path);

    DWORD m_nOperation = 0;
    DFU_IMAGE m_hDownloadImage = nullptr;
    // The unit's memory mapping, rebuilt for each check and launch, and its entry count
    // (one per alternate setting; a launch for another alternate is refused).
    PMAPPING m_pMapping = nullptr;
    // Always 0: handed to the image preparation and the launch record as the handle API
    // expects, and without effect there.
    int m_bFilterFlag = 0;
    DWORD m_nMappings = 0;

private:
    mutable std::mutex m_mutex; // guards the path and name, which the presence thread rewrites
    std::string m_strDevicePath;
    std::string m_strDeviceName;
};

} // namespace gpsu
