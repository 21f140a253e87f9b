/*
 * Prints one line feed per row at construction and leaves the cursor just under that block, so
 * that each later draw can count its way up to a row and back. update() and finish() change a row
 * under mutex_ and pass it to drawLocked(), which relies on the caller holding that lock.
 * ProgressRoute objects form a chain per thread through routeOfThread and outer_.
 */
#include "cli/progress_board.h"

#include <algorithm>

#include "cli/progress.h"
#include "cli/terminal.h"
#include "util/translation.h"

namespace gpsu::cli {

namespace {

thread_local ProgressRoute* routeOfThread = nullptr;

// The literal of # signs in drawLocked() must be at least this long, since a printf precision can
// only cut it.
constexpr int BAR_WIDTH = 30;

} // namespace

ProgressBoard::ProgressBoard(std::vector<std::string> names, std::FILE* out) : out_(out), redraw_(canRedrawLines(out)) {
    for (std::string& name : names) {
        nameWidth_ = std::max(nameWidth_, name.size());
        rows_.push_back({std::move(name), {}, {}, -1});
    }
    if (!redraw_) return;
    std::lock_guard lock(mutex_);
    // The board's lines first; the cursor then stays under them.
    for (std::size_t row = 0; row < rows_.size(); ++row) std::fputc('\n', out_);
    for (std::size_t row = 0; row < rows_.size(); ++row) drawLocked(row);
}

ProgressBoard::~ProgressBoard() { std::fflush(out_); }

void ProgressBoard::update(std::size_t row, const std::string& label, unsigned percent) {
    percent = std::min(percent, 100u);
    std::lock_guard lock(mutex_);
    Row& r = rows_.at(row);
    // Plain output rounds down to tens: 47 counts as 40, and so prints nothing after 40 under the
    // same label. A row starts at -1, which lets its first 0 % through.
    const int shown = redraw_ ? int(percent) : int(percent) / 10 * 10;
    // Within one label a bar only grows; plain lines come every 10 %.
    if (label == r.label && shown <= r.shown) return;
    r.label = label;
    r.shown = shown;
    drawLocked(row);
}

void ProgressBoard::finish(std::size_t row, const std::string& outcome) {
    std::lock_guard lock(mutex_);
    rows_.at(row).outcome = outcome;
    drawLocked(row);
}

void ProgressBoard::drawLocked(std::size_t row) {
    const Row& r = rows_[row];
    const int name = int(nameWidth_);
    if (!redraw_) {
        if (!r.outcome.empty()) std::fprintf(out_, "%s: %s\n", r.name.c_str(), r.outcome.c_str());
        else std::fprintf(out_, "%s: %s %d%%\n", r.name.c_str(), r.label.c_str(), r.shown);
        std::fflush(out_);
        return;
    }
    // Up to the row, redraw it whole, and back down under the board.
    const int up = int(rows_.size() - row);
    // Of three rows, row 0 lies 3 lines up and row 2 lies 1. Clearing the line keeps a shorter
    // text from leaving the old one's tail.
    std::fprintf(out_, "\x1b[%dA\r\x1b[2K", up);
    if (!r.outcome.empty()) {
        std::fprintf(out_, "%-*s  %s", name, r.name.c_str(), r.outcome.c_str());
    } else if (r.shown < 0) {
        //: A unit's line of progress before its job has begun.
        const std::string label = r.label.empty() ? translate("CliProgressBoard", "waiting") : r.label;
        std::fprintf(out_, "%-*s  %s", name, r.name.c_str(), label.c_str());
    } else {
        // At 47 %, 47 * 30 / 100 gives 14 signs and 16 blanks.
        const int filled = r.shown * BAR_WIDTH / 100;
        std::fprintf(out_, "%-*s  %s [%.*s%*s] %3d%%", name, r.name.c_str(), paddedLabel(r.label, 12).c_str(), filled,
                     "##############################", BAR_WIDTH - filled, "", r.shown);
    }
    std::fprintf(out_, "\x1b[%dB\r", up);
    std::fflush(out_);
}

ProgressRoute::ProgressRoute(ProgressBoard& board, std::size_t row) : board_(board), row_(row), outer_(routeOfThread) {
    routeOfThread = this;
}

// Nested routes must end innermost first, on the thread that made them, or the pointer restored
// here is the wrong one.
ProgressRoute::~ProgressRoute() { routeOfThread = outer_; }

ProgressRoute* ProgressRoute::current() { return routeOfThread; }

} // namespace gpsu::cli
