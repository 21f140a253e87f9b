#pragma once
// The tile cache's disk work on a thread of its own, so that the window never waits on
// the disk: tiles are written as they arrive, and the whole cache folder (every server's
// tiles, those of servers used in earlier runs too) is kept under its size limit at all
// times, the tiles least recently used going first.
//
// At its start it lists the cache folder once (files written or used longest ago first)
// and trims it to the limit; from then on it keeps the count itself: each tile written
// counts, and when the total passes the limit the least recently used tiles go until it is
// at most nine tenths of it (so that not every write prunes). A tile read for painting
// counts as used. Files another program writes meanwhile are counted at the next start.
//
// All its state lives on its thread; the other threads only queue work, under a mutex.
// Destruction finishes the writes queued (each a small file) but cuts a listing short.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace gpsu::tiles {

class CacheWriter {
public:
    // Tiles (files ending in suffix) below root, at most maxBytes of them.
    CacheWriter(std::filesystem::path root, std::uint64_t maxBytes, std::string suffix);
    ~CacheWriter();
    CacheWriter(const CacheWriter&) = delete;
    CacheWriter& operator=(const CacheWriter&) = delete;

    // relative: below root. A write that would pass the queue's limit is dropped: the
    // tile is fetched again when next wanted.
    void write(std::filesystem::path relative, std::string bytes);
    void remove(std::filesystem::path relative);
    void used(std::filesystem::path relative);

    // Blocks until everything queued so far is done: for tests and tools that look at
    // the folder next.
    void waitUntilIdle();

private:
    struct Tile {
        std::string key; // the relative path, generic form
        std::uintmax_t size;
    };
    using Job = std::function<void()>;

    void post(Job job, std::size_t bytes);
    void run();
    // On the writer's thread only, as is everything below.
    void scan();
    void writeNow(const std::filesystem::path& relative, const std::string& bytes);
    void forget(const std::string& key);
    void markUsed(const std::filesystem::path& relative, std::uintmax_t size);
    void trim(std::uint64_t to);

    const std::filesystem::path root_;
    const std::uint64_t maxBytes_;
    const std::string suffix_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<Job, std::size_t>> queue_; // guarded by mutex_
    std::size_t queuedBytes_ = 0;                   // guarded by mutex_
    bool busy_ = false;                             // guarded by mutex_
    bool stopping_ = false;                         // guarded by mutex_
    std::atomic<bool> abandon_{false};              // cuts the listing short

    // The writer thread's: least recently used first.
    std::list<Tile> order_;
    std::unordered_map<std::string, std::list<Tile>::iterator> index_;
    std::uint64_t total_ = 0;

    std::thread thread_; // last: started once everything above exists
};

} // namespace gpsu::tiles
