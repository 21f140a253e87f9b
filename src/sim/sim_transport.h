#pragma once
// The DFU interface of a simulated unit, in process. It reads the unit's descriptors and
// sends it the same control requests a USB host would.

#include <memory>
#include <vector>

#include "device/usb_transport.h"
#include "sim/sim_unit.h"

namespace gpsu {

class SimTransport final : public UsbTransport {
public:
    // Fails (returns null) when the unit is not present or its descriptors are unusable.
    static std::unique_ptr<SimTransport> open(std::shared_ptr<sim::SimUnit> unit);

    TransferResult controlOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data) override;
    TransferResult controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) override;
    TransferResult setAlternate(std::uint8_t alternate) override;
    std::uint8_t alternateCount() const override;
    std::optional<std::string> alternateName(std::uint8_t alternate) override;
    DfuFunctionalDescriptor functionalDescriptor() const override;
    Clock& clock() override;

private:
    explicit SimTransport(std::shared_ptr<sim::SimUnit> unit);
    TransferResult send(const sim::SetupPacket& setup, std::span<const std::uint8_t> out, std::span<std::uint8_t> in);

    std::shared_ptr<sim::SimUnit> unit_;
    std::vector<std::uint8_t> alternateStrings_; // iInterface per alternate setting
    DfuFunctionalDescriptor functional_;
};

} // namespace gpsu
