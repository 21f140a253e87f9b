#pragma once
// What the window's pages share: the unit session, the workers, the wait box, the lists'
// columns, and the window their messages show over. Every job a page runs away from the
// UI thread goes through runJob, which is where a job's exception becomes its failure.

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "app/list_columns.h"
#include "app/wait_dlg.h"
#include "app/workers.h"
#include "session/unit_session.h"

namespace gpsu::app {

class PageContext {
public:
    PageContext(QWidget& window, UnitSession& unit, Workers& workers, CWaitDlg& waitBox, ListColumns& columns)
        : window_(window), unit_(unit), workers_(workers), waitBox_(waitBox), columns_(columns) {}
    PageContext(const PageContext&) = delete;
    PageContext& operator=(const PageContext&) = delete;

    QWidget& window() const { return window_; }
    UnitSession& unit() const { return unit_; }
    Workers& workers() const { return workers_; }
    CWaitDlg& waitBox() const { return waitBox_; }
    ListColumns& columns() const { return columns_; }
    // The model read keeps its wait box up for a second and the update's load step pauses
    // 400 ms, as the unit expects; tests switch the pauses off.
    bool pauses() const { return pauses_; }
    void setPauses(bool on) { pauses_ = on; }

    // A message box over the window, through the prompts seam; nothing for an empty text.
    void message(const QString& text) const;
    void message(const std::string& text) const { message(QString::fromStdString(text)); }

    // Runs work() on a worker, behind the wait box unless `behindBox` is false; what it
    // returns (or, when it throws, failed(the exception's words)) reaches done on the UI
    // thread once the worker has ended, which may be after the user sent the box away.
    // True when the worker ended before the box went (always false without the box).
    template <class Work, class Failed, class Done>
    bool runJob(Work work, Failed failed, Done done, bool behindBox = true) {
        using Result = std::invoke_result_t<Work&>;
        auto result = std::make_shared<Result>();
        auto run = [result, work = std::move(work), failed = std::move(failed)]() mutable {
            std::string failure;
            if (!runGuarded([&] { *result = work(); }, failure)) *result = failed(failure);
        };
        auto then = [result, done = std::move(done)]() mutable { done(std::move(*result)); };
        if (!behindBox) {
            workers_.start(std::move(run), std::move(then));
            return false;
        }
        return workers_.runBehindWaitBox(waitBox_, std::move(run), std::move(then));
    }

    // As runJob behind the wait box, but done runs once the box has gone as well, so that
    // a message it shows never opens over the box: at once when the worker ended first,
    // else when the worker ends after the user sent the box away.
    template <class Work, class Failed, class Done>
    void runJobAfterBox(Work work, Failed failed, Done done) {
        using Result = std::invoke_result_t<Work&>;
        struct Waiting {
            bool boxGone = false;
            std::optional<Result> result;
        };
        auto waiting = std::make_shared<Waiting>();
        auto after = std::make_shared<Done>(std::move(done));
        runJob(std::move(work), std::move(failed), [waiting, after](Result result) {
            if (waiting->boxGone) (*after)(std::move(result));
            else waiting->result = std::move(result);
        });
        waiting->boxGone = true;
        if (waiting->result) (*after)(std::move(*waiting->result));
    }

    // Reads the model identification behind the wait box, the unit held as the job
    // ModelRead; the session keeps what a read that ended came to (a read whose box was
    // sent away comes back Dismissed, and its late result is not taken).
    ModelIdRead runModelRead();
    // The session's model, read first when unknown. 0 when the read did not finish (the
    // box was sent away, or the unit was lost, which is said): the caller writes nothing.
    int knownModel();

private:
    QWidget& window_;
    UnitSession& unit_;
    Workers& workers_;
    CWaitDlg& waitBox_;
    ListColumns& columns_;
    bool pauses_ = true;
};

} // namespace gpsu::app
