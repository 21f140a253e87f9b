/*
 * Clears two capabilities in the calling thread's effective set and puts the old set back on
 * destruction. The destructor reads the sets afresh and replaces the effective words alone.
 * Construct and destroy the object on the same thread, since both system calls act on their
 * caller.
 */
#include "usb_support/file_override.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gpsu::test {

namespace {

// Raw system calls: they change this thread's capabilities only, which is the point.
bool getCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Both bit numbers are below 32, so the first of the two 32-bit words holds them.
constexpr unsigned OVERRIDES = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

WithoutFileOverride::WithoutFileOverride() {
    __user_cap_data_struct data[2]{};
    if (!getCaps(data)) {
        why_ = std::string("cannot read this thread's capabilities: ") + std::strerror(errno);
        return;
    }
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    if ((data[0].effective & OVERRIDES) == 0) {
        active_ = true; // nothing to give up
        return;
    }
    // The permitted set keeps both bits, which is what allows the destructor to raise them again.
    data[0].effective &= ~OVERRIDES;
    if (!setCaps(data)) {
        why_ = std::string("cannot give up overriding file permissions: ") + std::strerror(errno);
        return;
    }
    changed_ = true;
    active_ = true;
}

WithoutFileOverride::~WithoutFileOverride() {
    if (!changed_) return;
    __user_cap_data_struct data[2]{};
    if (!getCaps(data)) return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    setCaps(data);
}

} // namespace gpsu::test
