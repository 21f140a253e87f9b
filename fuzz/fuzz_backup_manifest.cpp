// Any bytes as a backup's manifest.json: reading never fails hard, and a manifest it
// accepts is written back as text that reads as the same manifest; its stretches of data
// either fit the area or are refused.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backup/backup_manifest.h"
#include "backup/erased_extents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu;
    const auto read = parseManifest(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        if (read.text().empty()) std::abort();
        return 0;
    }
    const std::string text = manifestJson(*read);
    const auto again = parseManifest(text);
    if (!again || manifestJson(*again) != text) std::abort();
    for (const BackupArea& area : read->areas) {
        // Small areas only: the bytes are made for real.
        if (area.length > 1 << 20) continue;
        std::uint64_t held = 0;
        for (const Extent& e : area.extents) held += e.length;
        if (held > area.length) continue;
        const std::vector<std::uint8_t> packed(held, 0);
        const auto bytes = unpackExtents(packed, area.extents, area.length);
        if (bytes && bytes->size() != area.length) std::abort();
    }
    return 0;
}
