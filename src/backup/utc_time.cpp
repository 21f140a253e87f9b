#include "backup/utc_time.h"

#include <cstdio>

namespace gpsu {

std::string utcIso8601(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // The calendar of the standard library: no gmtime, whose thread safety and name
    // differ from system to system.
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

} // namespace gpsu
