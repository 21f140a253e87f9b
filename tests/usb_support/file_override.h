#pragma once
// While alive, the calling thread can no longer open files its permissions forbid, even
// as root: it gives up the capabilities that override file permissions, as a program
// run by a user without the udev rule has none. Gives them back at the end.

#include <string>

namespace gpsu::test {

class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

    // False when the capabilities could not be given up (then why() says why).
    bool active() const { return active_; }
    const std::string& why() const { return why_; }

private:
    bool active_ = false;
    bool changed_ = false;
    unsigned saved_[2] = {0, 0}; // effective sets before
    std::string why_;
};

} // namespace gpsu::test
