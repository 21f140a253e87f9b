#pragma once
// The codes of the backup layer's failures (Failure::code), beside the DfuSe library's
// own, which pass through unchanged inside the texts that say where they happened.

#include <cstdint>

namespace gpsu {

enum BackupError : std::uint32_t {
    BACKUP_ERR_DAMAGED = 0x12340301,     // the manifest or an area's file is missing, malformed or changed
    BACKUP_ERR_OTHER_MODEL = 0x12340302, // the backup is of the other model
    BACKUP_ERR_MEMORY = 0x12340303,      // the unit's memory is not laid out as the backup's
    BACKUP_ERR_PROTECTED = 0x12340304,   // the unit refuses to be read
    BACKUP_ERR_READ = 0x12340305,        // a read of the unit failed or was cut short
    BACKUP_ERR_WRITE = 0x12340306,       // an erase or a write of the unit failed
    BACKUP_ERR_FILE = 0x12340307,        // a file of the backup could not be written
    BACKUP_ERR_VERIFY = 0x12340308,      // the unit read back differs from the backup
};

} // namespace gpsu
