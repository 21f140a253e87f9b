#pragma once
// Progress of several units' jobs at once, one row per unit: redrawn in place on a
// terminal, plain lines ("PORT: LABEL 40%", every 10 %) otherwise. Rows are told from the
// units' own threads.

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace gpsu::cli {

class ProgressBoard {
public:
    ProgressBoard(std::vector<std::string> names, std::FILE* out = stderr);
    ~ProgressBoard(); // leaves the cursor under the board

    void update(std::size_t row, const std::string& label, unsigned percent);
    // The row's last word: "done" or "failed", in place of the bar.
    void finish(std::size_t row, const std::string& outcome);

private:
    struct Row {
        std::string name, label, outcome;
        int shown = -1; // the percent shown last (a multiple of 10 in plain lines)
    };
    void drawLocked(std::size_t row);

    std::mutex mutex_;
    std::FILE* out_;
    const bool redraw_;
    std::size_t nameWidth_ = 0;
    std::vector<Row> rows_;
};

// While one lives, every Progress made on this thread shows in the board's row instead of
// a bar of its own: a command's job runs unchanged for one unit or for each of many.
class ProgressRoute {
public:
    ProgressRoute(ProgressBoard& board, std::size_t row);
    ~ProgressRoute();
    ProgressRoute(const ProgressRoute&) = delete;
    ProgressRoute& operator=(const ProgressRoute&) = delete;

    // The route of this thread; null when progress goes to its own bar.
    static ProgressRoute* current();
    void update(const std::string& label, unsigned percent) { board_.update(row_, label, percent); }

private:
    ProgressBoard& board_;
    const std::size_t row_;
    ProgressRoute* outer_;
};

} // namespace gpsu::cli
