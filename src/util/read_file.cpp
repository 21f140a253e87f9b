#include "util/read_file.h"

namespace gpsu {

ReadFile openForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return ReadFile(_wfopen(path.c_str(), L"rb"));
#else
    return ReadFile(std::fopen(path.c_str(), "rb"));
#endif
}

} // namespace gpsu
