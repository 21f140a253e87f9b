#pragma once
// Progress shown on the command line: a redrawn bar on a terminal, a few plain lines
// (every 10 %) otherwise, so logs stay readable.

#include <cstdint>
#include <cstdio>
#include <string>

namespace gpsu::cli {

// text followed by blanks up to width columns, a character each (UTF-8's bytes of one
// character count once), so that labels in any language line their bars up.
std::string paddedLabel(const std::string& text, std::size_t width);

class Progress {
public:
    Progress(std::string label, std::FILE* out = stderr);
    ~Progress();
    void update(unsigned percent);
    void finish(bool ok);

private:
    std::string label_;
    std::FILE* out_;
    bool terminal_;
    int shown_ = -1;
    bool finished_ = false;
};

} // namespace gpsu::cli
