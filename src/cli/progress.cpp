/*
 * Shows one task's percentage through the current ProgressRoute if there is one, else as a bar or
 * plain lines on out_, with shown_ holding the last percentage written there (-1 for none).
 */
#include "cli/progress.h"

#include "cli/progress_board.h"
#include "cli/terminal.h"

namespace gpsu::cli {

std::string paddedLabel(const std::string& text, std::size_t width) {
    std::size_t columns = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
    return columns >= width ? text : text + std::string(width - columns, ' ');
}

Progress::Progress(std::string label, std::FILE* out)
    : label_(std::move(label)), out_(out), terminal_(isTerminal(out)) {}

// Ends a bar left open when finish was not called, for instance by an exception, so that later
// text starts on its own line.
Progress::~Progress() {
    if (!finished_ && shown_ >= 0 && terminal_) std::fputc('\n', out_);
}

void Progress::update(unsigned percent) {
    if (percent > 100) percent = 100;
    if (ProgressRoute* route = ProgressRoute::current()) {
        route->update(label_, percent);
        return;
    }
    if (terminal_) {
        if (int(percent) == shown_) return;
        constexpr int width = 40;
        // At 37 % this is 14: the precision prints 14 marks and the field width adds 26 blanks.
        const int filled = int(percent) * width / 100;
        std::fprintf(out_, "\r%s [%.*s%*s] %3u%%", paddedLabel(label_, 12).c_str(), filled,
                     "########################################", width - filled, "", percent);
        std::fflush(out_);
        shown_ = int(percent);
    } else {
        // 37 rounds down to 30. As shown_ starts at -1, 0 % gets a line too.
        const int step = int(percent) / 10 * 10;
        if (step <= shown_) return;
        std::fprintf(out_, "%s %d%%\n", label_.c_str(), step);
        shown_ = step;
    }
}

void Progress::finish(bool ok) {
    if (finished_) return;
    finished_ = true;
    if (ProgressRoute* route = ProgressRoute::current()) {
        if (ok) route->update(label_, 100);
        return;
    }
    // A bar only gets its line end; plain output gets the closing 100 % if it succeeded and has
    // not shown it.
    if (terminal_) {
        if (shown_ >= 0) std::fputc('\n', out_);
    } else if (ok && shown_ < 100) {
        std::fprintf(out_, "%s 100%%\n", label_.c_str());
    }
    std::fflush(out_);
}

} // namespace gpsu::cli
