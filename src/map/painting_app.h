#pragma once
// Qt draws text only once a QGuiApplication exists. The window has one; the command line
// and the benchmarks have none, and no display either. This makes one on the offscreen
// platform for as long as it lives, unless the process already has an application.

#include <array>
#include <memory>

class QGuiApplication;

namespace gpsu::map {

class PaintingApplication {
public:
    PaintingApplication();
    ~PaintingApplication();
    PaintingApplication(const PaintingApplication&) = delete;
    PaintingApplication& operator=(const PaintingApplication&) = delete;

    // False when the process already had a QCoreApplication without a GUI: then the map is
    // drawn without its text.
    bool canDrawText() const;

private:
    // QGuiApplication keeps references to these for its whole life.
    int argc_ = 3;
    std::array<char*, 4> argv_{};
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace gpsu::map
