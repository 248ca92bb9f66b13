/*
 * Handles what piles up beside the store's file: one function deletes temporary files, the other
 * moves the file itself out of the way under a time-stamped name. Both work only in that file's
 * own folder and hand file system failures back as values, so the caller decides how serious they
 * are.
 */
#include "store/side_files.h"

#include "store/platform/atomic_file.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

// Compact ISO 8601 in UTC, which sorts by time and is a valid file name everywhere.
std::string utcStamp(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    // Rounds down to midnight, so the remainder is a time within the day: 20240908T153012Z splits
    // into that date and 15:30:12.
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(now - day));
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace

std::vector<fs::filesystem_error> removeLeftovers(const fs::path &file)
{
    std::vector<fs::filesystem_error> failures;
    const fs::path folder = file.parent_path();
    std::error_code error;
    // A failed increment sets the error and ends the loop; the check after it reports that.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!platform::isTemporaryFileOf(file, entry->path()))
            continue;
        // Kept apart from the loop's error, so one failed removal does not stop the others.
        std::error_code removeError;
        fs::remove(entry->path(), removeError);
        if (removeError)
            failures.emplace_back("Cannot remove a temporary file of the secure store", entry->path(),
                                  removeError);
    }
    if (error && error != std::errc::no_such_file_or_directory)
        failures.emplace_back("Cannot look for temporary files of the secure store", folder, error);
    return failures;
}

fs::path setAside(const fs::path &file, std::error_code &error)
{
    const std::string name =
        file.filename().string() + ".unreadable-" + utcStamp(std::chrono::system_clock::now());
    fs::path keptAs = file.parent_path() / name;
    // exists() is false on an error too, which the rename then reports.
    std::error_code ignored;
    // Renaming would replace an existing file, so a free name is sought first. symlink_status()
    // makes even a dangling link count as taken.
    for (int count = 2; fs::exists(fs::symlink_status(keptAs, ignored)); ++count)
        keptAs = file.parent_path() / (name + '-' + std::to_string(count));
    fs::rename(file, keptAs, error);
    if (error)
        return {};
    return keptAs;
}
