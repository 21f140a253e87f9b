#include "sim/sim_backend.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "device/device_backend.h"
#include "device/dfu_failure.h"
#include "sim/sim_transport.h"
#include "util/translation.h"

namespace gpsu {

namespace {

constexpr const char* SIM_PREFIX = "SIM:";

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

class SimBackend final : public DeviceBackend {
public:
    std::string prefix() const override { return SIM_PREFIX; }

    std::vector<DfuInterfaceInfo> list() override {
        std::vector<DfuInterfaceInfo> result;
        for (auto& [n, unit] : snapshot()) {
            if (!unit->present()) continue;
            // The simulated unit is an ST boot loader, so it carries the name ST's driver
            // gives such devices, exactly as a real one does.
            // Each unit has a port of its own, as units on a hub do.
            const std::string number = std::to_string(n);
            result.push_back({SIM_PREFIX + number, "STM Device in DFU Mode", sim::SIM_VENDOR_ID, sim::SIM_PRODUCT_ID,
                              "SIM-UNIT-" + number, "sim-" + number});
        }
        return result;
    }

    Result<std::unique_ptr<UsbTransport>> open(const std::string& path) override {
        std::unique_ptr<UsbTransport> transport;
        if (auto unit = find(path)) transport = SimTransport::open(std::move(unit));
        if (!transport)
            return dfuFailure(DFU_ERR_NO_DEVICE,
                              fillIn(translate("SimBackend", "The simulated unit %1 is not connected."), path));
        return transport;
    }

    std::string add(std::shared_ptr<sim::SimUnit> unit) {
        std::lock_guard lock(mutex_);
        const int n = next_++;
        units_[n] = std::move(unit);
        return SIM_PREFIX + std::to_string(n);
    }

    void remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        units_.erase(simNumber(path));
    }

    std::shared_ptr<sim::SimUnit> find(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = units_.find(simNumber(path));
        return it == units_.end() ? nullptr : it->second;
    }

private:
    // Listing works on a copy, so a unit's own lock is never taken under the backend's.
    std::vector<std::pair<int, std::shared_ptr<sim::SimUnit>>> snapshot() {
        std::lock_guard lock(mutex_);
        return {units_.begin(), units_.end()};
    }

    std::mutex mutex_;
    int next_ = 1;
    std::map<int, std::shared_ptr<sim::SimUnit>> units_;
};

SimBackend& backend() {
    // Registered once, when first needed: no unit is reachable before one is switched on.
    static const std::shared_ptr<SimBackend> instance = [] {
        auto made = std::make_shared<SimBackend>();
        registerDeviceBackend(made);
        return made;
    }();
    return *instance;
}

} // namespace

std::string addSimulatedUnit(std::shared_ptr<sim::SimUnit> unit) { return backend().add(std::move(unit)); }

void removeSimulatedUnit(const std::string& path) { backend().remove(path); }

std::shared_ptr<sim::SimUnit> simulatedUnit(const std::string& path) { return backend().find(path); }

} // namespace gpsu
