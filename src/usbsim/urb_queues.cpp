/*
 * Moves URBs between the two lists of one descriptor: a reap takes the oldest finished one, and a
 * discard turns an unanswered one into a finished one.
 */
#include "usbsim/urb_queues.h"

#include <linux/usbdevice_fs.h>

#include <algorithm>
#include <cerrno>

namespace gpsu::usbsim {

std::optional<GRef<UMockdevIoctlData>> UrbQueues::takeCompleted() {
    if (completed_.empty()) return std::nullopt;
    GRef<UMockdevIoctlData> urb = std::move(completed_.front());
    completed_.pop_front();
    return urb;
}

bool UrbQueues::discard(gulong clientAddress) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [&](const GRef<UMockdevIoctlData>& urb) { return urb->client_addr == clientAddress; });
    if (it == inFlight_.end()) return false;
    auto* raw = reinterpret_cast<usbdevfs_urb*>((*it)->data);
    raw->status = -ENOENT;
    raw->actual_length = 0;
    // Moved out before the erase, so the reference lives on in completed_ for the next reap.
    completed_.push_back(std::move(*it));
    inFlight_.erase(it);
    return true;
}

} // namespace gpsu::usbsim
