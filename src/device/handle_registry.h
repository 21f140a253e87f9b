#pragma once
// Handles given out by the library's calls are keys into a registry: a call with a
// handle that was never given out, or was already destroyed, fails cleanly instead of
// touching freed memory. Objects are shared so that a call in progress keeps its
// object alive while another thread destroys the handle.

#include <memory>
#include <mutex>
#include <unordered_map>

namespace gpsu {

template <class T>
class HandleRegistry {
public:
    T* add(std::shared_ptr<T> object) {
        T* key = object.get();
        std::lock_guard lock(mutex_);
        items_.emplace(key, std::move(object));
        return key;
    }

    std::shared_ptr<T> find(const void* handle) const {
        std::lock_guard lock(mutex_);
        auto it = items_.find(handle);
        return it == items_.end() ? nullptr : it->second;
    }

    std::shared_ptr<T> remove(const void* handle) {
        std::lock_guard lock(mutex_);
        auto it = items_.find(handle);
        if (it == items_.end()) return nullptr;
        auto object = std::move(it->second);
        items_.erase(it);
        return object;
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<const void*, std::shared_ptr<T>> items_;
};

} // namespace gpsu
