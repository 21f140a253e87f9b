#pragma once
// Whether Update first offers to back the unit up: once per unit in a run of the program,
// and never again once the user ticked "Don't ask again", which the settings file keeps.
//
// Settings file key:
//   update/askBackup  true (default) or false: false never offers the backup

#include <QSettings>
#include <memory>
#include <set>
#include <string>

namespace gpsu::app {

class BackupOffer {
public:
    // Kept in the application's settings file.
    BackupOffer();
    // Kept in settings of the caller's own (tests), so that a user's file is never read.
    explicit BackupOffer(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

    // Whether to offer the backup before the update of the unit at path.
    bool due(const std::string& unitPath) const;
    // The offer for that unit was answered (No, or the backup made): not again in this run.
    void settle(const std::string& unitPath) { settled_.insert(unitPath); }
    // "Don't ask again": for no unit, in this run or any later one.
    void stopAsking();

private:
    std::unique_ptr<QSettings> settings_;
    std::set<std::string> settled_;
};

} // namespace gpsu::app
