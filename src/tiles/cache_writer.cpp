/*
 * Keeps the cache folder within a size limit, with the file work done on one worker thread. Public
 * calls queue jobs through post, and run takes them in order; the first job is the scan of what is
 * already on disk. mutex_ guards the queue and its flags, while index_, order_ and total_ are used
 * only inside jobs and so need no lock. order_ runs from least to most recently used, and index_
 * maps each path to its place there.
 */
#include "tiles/cache_writer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tiles/cache_files.h"

namespace gpsu::tiles {

namespace fs = std::filesystem;

namespace {

// Tiles arrive a few at a time; a disk that cannot keep up loses tiles beyond this, never
// memory.
constexpr std::size_t MAX_QUEUED_BYTES = 16u << 20;

} // namespace

CacheWriter::CacheWriter(fs::path root, std::uint64_t maxBytes, std::string suffix)
    : root_(std::move(root)), maxBytes_(maxBytes), suffix_(std::move(suffix)), thread_([this] { run(); }) {
    post([this] { scan(); }, 0);
}

CacheWriter::~CacheWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts short only a scan that is still listing files; jobs already queued are carried out
    // before run returns.
    abandon_ = true;
    changed_.notify_all();
    thread_.join();
}

void CacheWriter::post(Job job, std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        if (bytes > 0 && queuedBytes_ + bytes > MAX_QUEUED_BYTES) return;
        queuedBytes_ += bytes;
        queue_.emplace_back(std::move(job), bytes);
    }
    changed_.notify_all();
}

void CacheWriter::write(fs::path relative, std::string bytes) {
    if (!plainRelativePath(relative)) return;
    // Read before the call, because the lambda in the same argument list moves bytes away.
    const std::size_t size = bytes.size();
    post([this, relative = std::move(relative), bytes = std::move(bytes)] { writeNow(relative, bytes); }, size);
}

void CacheWriter::remove(fs::path relative) {
    if (!plainRelativePath(relative)) return;
    post(
        [this, relative = std::move(relative)] {
            removeCacheFile(root_, relative);
            forget(relative.generic_string());
        },
        0);
}

void CacheWriter::used(fs::path relative) {
    if (!plainRelativePath(relative)) return;
    post(
        [this, relative = std::move(relative)] {
            const auto found = index_.find(relative.generic_string());
            if (found == index_.end()) return;
            touchCacheFile(root_, relative);
            // splice moves the node without invalidating its iterator, so index_ stays right.
            order_.splice(order_.end(), order_, found->second);
        },
        0);
}

void CacheWriter::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job already taken off the queue but still running.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CacheWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing left to write
        auto [job, bytes] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        // Frees the captured bytes before they leave queuedBytes_, and outside the lock.
        job = nullptr;
        lock.lock();
        queuedBytes_ -= bytes;
        busy_ = false;
        changed_.notify_all();
    }
}

void CacheWriter::scan() {
    // Leftovers of writes cut short (a crash, a full disk) count, and go first.
    std::vector<CacheFile> files = listCacheFiles(root_, {suffix_, ".part"}, &abandon_);
    std::sort(files.begin(), files.end(), [](const CacheFile& a, const CacheFile& b) {
        const bool aPart = a.relative.extension() == ".part", bPart = b.relative.extension() == ".part";
        return aPart != bPart ? aPart : a.used < b.used;
    });
    for (const CacheFile& file : files) markUsed(file.relative, file.size);
    trim(maxBytes_);
}

void CacheWriter::writeNow(const fs::path& relative, const std::string& bytes) {
    const std::string key = relative.generic_string();
    if (bytes.size() > maxBytes_ || !writeCacheFile(root_, relative, bytes)) {
        // What was there is unchanged, or has gone; either way it is counted again at
        // the next start.
        return;
    }
    markUsed(relative, bytes.size());
    // Trims to nine tenths, so that a full cache does not trim on every write: with a limit of
    // 1000, a total of 1050 goes down to 900 or less.
    if (total_ > maxBytes_) trim(maxBytes_ - maxBytes_ / 10);
}

void CacheWriter::forget(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    total_ -= found->second->size;
    order_.erase(found->second);
    index_.erase(found);
}

void CacheWriter::markUsed(const fs::path& relative, std::uintmax_t size) {
    const std::string key = relative.generic_string();
    // Drops an older entry first, so a file of 300 bytes rewritten with 500 raises total_ by 200.
    forget(key);
    order_.push_back({key, size});
    index_.emplace(key, std::prev(order_.end()));
    total_ += size;
}

void CacheWriter::trim(std::uint64_t to) {
    while (total_ > to && !order_.empty()) {
        // A copy, because forget erases the list node that holds the key.
        const std::string key = order_.front().key;
        removeCacheFile(root_, fs::path(key));
        forget(key);
    }
}

} // namespace gpsu::tiles
