#pragma once
// What ThreadSanitizer must not report in a process with an emulated bus. umockdev and
// GLib hand memory between their threads through GLib's futex-based locks, which
// ThreadSanitizer cannot see, so it takes their allocations, copies and frees for races;
// libudev, used by libusb's monitor thread and by the testbed's events, fills a random
// pool of its own from both. These libraries are not instrumented: only the calls they
// make into the sanitizer's interceptors are ignored, and our own code stays checked.
// A program that runs the bus returns this from __tsan_default_suppressions().

namespace gpsu::usbsim {

inline constexpr const char* TSAN_LIBRARY_SUPPRESSIONS = "called_from_lib:libglib-2.0.so.0\n"
                                                         "called_from_lib:libgobject-2.0.so.0\n"
                                                         "called_from_lib:libgio-2.0.so.0\n"
                                                         "called_from_lib:libumockdev.so.0\n"
                                                         "called_from_lib:libudev.so.1\n";

} // namespace gpsu::usbsim

// Defines ThreadSanitizer's hook in a program built with it; nothing otherwise.
#if defined(__SANITIZE_THREAD__)
#define GPSU_USBSIM_TSAN_SUPPRESSIONS()                                                                                \
    extern "C" const char* __tsan_default_suppressions() { return ::gpsu::usbsim::TSAN_LIBRARY_SUPPRESSIONS; }
#else
#define GPSU_USBSIM_TSAN_SUPPRESSIONS()
#endif
