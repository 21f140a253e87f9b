/*
 * Merges the DFU interfaces found by libusb with those of the registered backends, and routes a
 * path to the one that opens it. Listing and opening work on a copy of the backend list, so no
 * lock is held while a backend lists or opens. The backend list and the trace function each have
 * their own mutex, and the USB switch is atomic.
 */
#include "device/discovery.h"

#include <atomic>
#include <iterator>
#include <mutex>

#include "device/device_backend.h"
#include "device/dfu_failure.h"
#include "device/tracing_transport.h"
#include "util/translation.h"

namespace gpsu {

namespace {

std::mutex backendMutex;
std::vector<std::shared_ptr<DeviceBackend>> backends;

// The copied shared pointers keep a backend alive through a caller's loop even if a registration
// replaces it meanwhile.
std::vector<std::shared_ptr<DeviceBackend>> registeredBackends() {
    std::lock_guard lock(backendMutex);
    return backends;
}

std::atomic<bool> usbEnabled{true};

std::mutex traceMutex;
std::shared_ptr<const std::function<void(const std::string&)>> traceFunction;

} // namespace

void registerDeviceBackend(std::shared_ptr<DeviceBackend> backend) {
    std::lock_guard lock(backendMutex);
    const std::string prefix = backend->prefix();
    for (auto& known : backends) {
        // A second backend with the same prefix takes the first one's place, which keeps the
        // listing order.
        if (known->prefix() == prefix) {
            known = std::move(backend);
            return;
        }
    }
    backends.push_back(std::move(backend));
}

void setUsbEnabled(bool enabled) { usbEnabled = enabled; }

std::vector<DfuInterfaceInfo> listDfuInterfaces(std::string* usbError) {
    std::vector<DfuInterfaceInfo> result;
    if (usbEnabled) result = listUsbDfuInterfaces(usbError);
    for (const auto& backend : registeredBackends()) {
        std::vector<DfuInterfaceInfo> more = backend->list();
        result.insert(result.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return result;
}

Result<std::unique_ptr<UsbTransport>> openDfuInterface(const std::string& path) {
    std::shared_ptr<DeviceBackend> owner;
    for (const auto& backend : registeredBackends()) {
        // A starts-with test. The loop runs on after a match, so if two prefixes both fit, the
        // backend registered later wins.
        if (path.rfind(backend->prefix(), 0) == 0) owner = backend;
    }
    Result<std::unique_ptr<UsbTransport>> opened =
        owner ? owner->open(path)
        : path.rfind("USB:", 0) != 0
            ? dfuFailure(DFU_ERR_NO_DEVICE, path.empty()
                                                ? translate("Discovery", "No unit has been found.")
                                                : fillIn(translate("Discovery", "Unknown device path %1."), path))
        : !usbEnabled ? dfuFailure(DFU_ERR_NO_DEVICE, translate("Discovery", "USB devices are switched off."))
                      : openUsbDfuInterface(path);
    if (!opened) return opened;
    std::shared_ptr<const std::function<void(const std::string&)>> trace;
    {
        std::lock_guard lock(traceMutex);
        trace = traceFunction;
    }
    // An interface opened while no trace is set stays unwrapped, even if setDfuTrace is called
    // later.
    if (trace) *opened = std::make_unique<TracingTransport>(std::move(*opened), trace);
    return opened;
}

void traceDfu(const std::string& line) {
    std::shared_ptr<const std::function<void(const std::string&)>> trace;
    {
        std::lock_guard lock(traceMutex);
        trace = traceFunction;
    }
    // Called with the mutex released, so the function may itself call setDfuTrace; the local copy
    // keeps it alive until it returns.
    if (trace) (*trace)(line);
}

void setDfuTrace(std::function<void(const std::string&)> trace) {
    std::lock_guard lock(traceMutex);
    // An empty function is stored as a null pointer, which is what the readers test for.
    traceFunction = trace ? std::make_shared<const std::function<void(const std::string&)>>(std::move(trace)) : nullptr;
}

} // namespace gpsu
