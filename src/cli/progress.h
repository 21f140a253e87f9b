#pragma once
// Progress shown on the command line: a redrawn bar on a terminal, a few plain lines
// (every 10 %) otherwise, so logs stay readable.

#include <cstdint>
#include <cstdio>
#include <string>

namespace gpsu::cli {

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
