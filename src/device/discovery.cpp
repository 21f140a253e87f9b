#include "device/discovery.h"

#include <atomic>
#include <map>
#include <mutex>

#include "device/dfu_error.h"
#include "device/sim_transport.h"
#include "device/tracing_transport.h"
#include "sim/sim_unit.h"

namespace gpsu {

namespace {

constexpr const char* SIM_PREFIX = "SIM:";

struct SimRegistry {
    std::mutex mutex;
    int next = 1;
    std::map<int, std::shared_ptr<sim::SimUnit>> units;
};

SimRegistry& simRegistry() {
    static SimRegistry registry;
    return registry;
}

std::atomic<bool> usbEnabled{true};

std::mutex traceMutex;
std::shared_ptr<const std::function<void(const std::string&)>> traceFunction;

int simNumber(const std::string& path) {
    if (path.rfind(SIM_PREFIX, 0) != 0) return 0;
    try {
        std::size_t used = 0;
        int n = std::stoi(path.substr(4), &used);
        return used == path.size() - 4 ? n : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace

void setUsbEnabled(bool enabled) { usbEnabled = enabled; }

std::string addSimulatedUnit(std::shared_ptr<sim::SimUnit> unit) {
    auto& r = simRegistry();
    std::lock_guard lock(r.mutex);
    int n = r.next++;
    r.units[n] = std::move(unit);
    return SIM_PREFIX + std::to_string(n);
}

void removeSimulatedUnit(const std::string& path) {
    auto& r = simRegistry();
    std::lock_guard lock(r.mutex);
    r.units.erase(simNumber(path));
}

std::shared_ptr<sim::SimUnit> simulatedUnit(const std::string& path) {
    auto& r = simRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.units.find(simNumber(path));
    return it == r.units.end() ? nullptr : it->second;
}

std::vector<DfuInterfaceInfo> listDfuInterfaces(std::string* usbError) {
    std::vector<DfuInterfaceInfo> result;
    if (usbEnabled) result = listUsbDfuInterfaces(usbError);
    std::vector<std::pair<int, std::shared_ptr<sim::SimUnit>>> units;
    {
        auto& r = simRegistry();
        std::lock_guard lock(r.mutex);
        units.assign(r.units.begin(), r.units.end());
    }
    for (auto& [n, unit] : units) {
        if (!unit->present()) continue;
        // The simulated unit is an ST boot loader, so it carries the name ST's driver
        // gives such devices, exactly as a real one does.
        result.push_back({SIM_PREFIX + std::to_string(n), "STM Device in DFU Mode", sim::SIM_VENDOR_ID,
                          sim::SIM_PRODUCT_ID});
    }
    return result;
}

std::unique_ptr<UsbTransport> openDfuInterface(const std::string& path, DWORD* code) {
    std::unique_ptr<UsbTransport> transport;
    if (path.rfind(SIM_PREFIX, 0) == 0) {
        auto unit = simulatedUnit(path);
        if (unit) transport = SimTransport::open(unit);
        if (!transport) {
            *code = dfuFail(DFU_ERR_NO_DEVICE, "The simulated unit " + path + " is not connected.");
            return nullptr;
        }
    } else if (path.rfind("USB:", 0) == 0) {
        if (!usbEnabled) {
            *code = dfuFail(DFU_ERR_NO_DEVICE, "USB devices are switched off.");
            return nullptr;
        }
        transport = openUsbDfuInterface(path, code);
        if (!transport) return nullptr;
    } else {
        *code = dfuFail(DFU_ERR_NO_DEVICE, path.empty() ? "No unit has been found." : "Unknown device path " + path + ".");
        return nullptr;
    }
    std::shared_ptr<const std::function<void(const std::string&)>> trace;
    {
        std::lock_guard lock(traceMutex);
        trace = traceFunction;
    }
    if (trace) transport = std::make_unique<TracingTransport>(std::move(transport), trace);
    *code = DFU_OK;
    return transport;
}

void traceDfu(const std::string& line) {
    std::shared_ptr<const std::function<void(const std::string&)>> trace;
    {
        std::lock_guard lock(traceMutex);
        trace = traceFunction;
    }
    if (trace) (*trace)(line);
}

void setDfuTrace(std::function<void(const std::string&)> trace) {
    std::lock_guard lock(traceMutex);
    traceFunction = trace ? std::make_shared<const std::function<void(const std::string&)>>(std::move(trace)) : nullptr;
}

} // namespace gpsu
