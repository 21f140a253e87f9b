#pragma once
// The command line's arguments as UTF-8 text, however the system hands them over
// (arguments_posix.cpp, arguments_windows.cpp): file names in any script reach the
// program as they were typed.

#include <string>
#include <vector>

namespace gpsu::cli {

class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;
    int count() const { return int(texts_.size()); }
    const std::string& value(int index) const { return texts_[std::size_t(index)]; }
    // argv-style pointers into this object's own copies, for parsers that want them.
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    void point() {
        for (std::string& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
};

} // namespace gpsu::cli
