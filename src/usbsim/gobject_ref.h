#pragma once
// Owners for the GLib and GObject values the umockdev API hands out, so that every
// reference taken is dropped exactly once, on every path.

#include <glib-object.h>

#include <string>
#include <utility>

namespace gpsu::usbsim {

// One strong reference to a GObject of type T.
template <typename T>
class GRef {
public:
    GRef() = default;
    // Takes over a reference the caller owns (a "transfer full" return value).
    static GRef adopt(T* object) { return GRef(object); }
    // Takes a new reference of its own on an object someone else owns.
    static GRef share(T* object) { return GRef(object ? static_cast<T*>(g_object_ref(object)) : nullptr); }

    GRef(const GRef& other) : object_(other.object_) {
        if (object_) g_object_ref(object_);
    }
    GRef(GRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GRef& operator=(GRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GRef() {
        if (object_) g_object_unref(object_);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    explicit GRef(T* object) : object_(object) {}
    T* object_ = nullptr;
};

// A GError out-parameter that frees what it receives.
class GErrorSlot {
public:
    GErrorSlot() = default;
    GErrorSlot(const GErrorSlot&) = delete;
    GErrorSlot& operator=(const GErrorSlot&) = delete;
    ~GErrorSlot() { g_clear_error(&error_); }

    GError** out() {
        g_clear_error(&error_);
        return &error_;
    }
    std::string message() const { return error_ ? error_->message : "unknown error"; }

private:
    GError* error_ = nullptr;
};

// A string allocated by GLib (g_free).
inline std::string takeGString(gchar* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

} // namespace gpsu::usbsim
