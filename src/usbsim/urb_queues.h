#pragma once
// The URBs of one open file descriptor of an emulated device: those the unit answered,
// reaped in the order they completed, and those it never answered, which stay in flight
// until the program discards them. Not locked: the device guards it.

#include <umockdev.h>

#include <deque>
#include <optional>
#include <vector>

#include "usbsim/gobject_ref.h"

namespace gpsu::usbsim {

class UrbQueues {
public:
    void complete(GRef<UMockdevIoctlData> urb) { completed_.push_back(std::move(urb)); }
    void keepInFlight(GRef<UMockdevIoctlData> urb) { inFlight_.push_back(std::move(urb)); }

    std::optional<GRef<UMockdevIoctlData>> takeCompleted();

    // Ends the in-flight URB the program knows at clientAddress as a discarded one
    // (status -ENOENT, nothing transferred) and makes it reapable; false when no URB of
    // this descriptor is in flight there.
    bool discard(gulong clientAddress);

    // A REAPURB that waits for an URB to complete.
    void park(GRef<UMockdevIoctlClient> client) { parked_ = std::move(client); }
    GRef<UMockdevIoctlClient> takeParked() { return std::exchange(parked_, {}); }

private:
    std::deque<GRef<UMockdevIoctlData>> completed_;
    std::vector<GRef<UMockdevIoctlData>> inFlight_;
    GRef<UMockdevIoctlClient> parked_;
};

} // namespace gpsu::usbsim
