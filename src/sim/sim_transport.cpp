/*
 * Carries DFU requests to a simulated unit by direct calls. open() walks the configuration
 * descriptor once and keeps the string indexes and the functional descriptor, from which the later
 * queries are answered. The three request methods build a setup packet and pass it to send(),
 * which calls SimUnit::control and translates its answer into a TransferResult. The transport
 * shares ownership of the unit, which can still vanish while the transport is open.
 */
#include "sim/sim_transport.h"

#include <algorithm>
#include <cstring>

#include "device/functional_descriptor.h"

namespace gpsu {

namespace {
constexpr std::uint8_t DESC_INTERFACE = 4;
constexpr std::uint8_t DFU_INTERFACE_NUMBER = 0;
} // namespace

std::unique_ptr<SimTransport> SimTransport::open(std::shared_ptr<sim::SimUnit> unit) {
    if (!unit || !unit->present()) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SimTransport> transport(new SimTransport(std::move(unit)));
    // Read the configuration as a host would: the alternate settings' string indexes
    // and the functional descriptor that follows them.
    const std::vector<std::uint8_t> config = transport->unit_->configDescriptor();
    std::size_t at = 0;
    bool haveFunctional = false;
    // Each descriptor starts with its length and type, so both bytes must be there before they are
    // read.
    while (at + 2 <= config.size()) {
        std::size_t length = config[at];
        // A length below 2 cannot cover its own header, and a length of 0 would keep the loop in
        // place forever.
        if (length < 2 || at + length > config.size()) return nullptr;
        // The test for 9 bytes keeps the reads at offsets 3 and 8 inside this descriptor.
        if (config[at + 1] == DESC_INTERFACE && length >= 9 && config[at + 2] == DFU_INTERFACE_NUMBER) {
            std::uint8_t alternate = config[at + 3];
            // Alternates may come in any order; gaps are filled with 0, the index that means no
            // string.
            if (transport->alternateStrings_.size() <= alternate) transport->alternateStrings_.resize(alternate + 1, 0);
            transport->alternateStrings_[alternate] = config[at + 8];
        }
        if (!haveFunctional) {
            if (auto f = findFunctionalDescriptor(std::span(config).subspan(at, length))) {
                transport->functional_ = *f;
                haveFunctional = true;
            }
        }
        at += length;
    }
    if (!haveFunctional || transport->alternateStrings_.empty()) return nullptr;
    return transport;
}

SimTransport::SimTransport(std::shared_ptr<sim::SimUnit> unit) : unit_(std::move(unit)) {}

// An IN answer may be shorter than the buffer: 6 bytes into a buffer of 64 reports 6. A successful
// OUT reports the whole data stage as sent.
TransferResult SimTransport::send(const sim::SetupPacket& setup, std::span<const std::uint8_t> out,
                                  std::span<std::uint8_t> in) {
    sim::ControlResult answer = unit_->control(setup, out);
    switch (answer.kind) {
    case sim::ControlResult::Kind::Ok: break;
    case sim::ControlResult::Kind::Stall: return {TransferError::Stall, 0};
    case sim::ControlResult::Kind::NoDevice: return {TransferError::NoDevice, 0};
    case sim::ControlResult::Kind::Timeout: return {TransferError::Timeout, 0};
    }
    if (setup.bmRequestType & 0x80) {
        std::size_t n = std::min(answer.data.size(), in.size());
        if (n) std::memcpy(in.data(), answer.data.data(), n);
        return {TransferError::None, n};
    }
    return {TransferError::None, out.size()};
}

TransferResult SimTransport::controlOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data) {
    // 0x21 is a class request to an interface, host to device; 0xA1 in controlIn is the same with
    // the IN bit set.
    sim::SetupPacket setup{0x21, std::uint8_t(request), value, DFU_INTERFACE_NUMBER, std::uint16_t(data.size())};
    return send(setup, data, {});
}

TransferResult SimTransport::controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) {
    sim::SetupPacket setup{0xA1, std::uint8_t(request), value, DFU_INTERFACE_NUMBER, std::uint16_t(data.size())};
    return send(setup, {}, data);
}

TransferResult SimTransport::setAlternate(std::uint8_t alternate) {
    constexpr std::uint8_t SET_INTERFACE = 11;
    sim::SetupPacket setup{0x01, SET_INTERFACE, alternate, DFU_INTERFACE_NUMBER, 0};
    return send(setup, {}, {});
}

std::uint8_t SimTransport::alternateCount() const { return std::uint8_t(alternateStrings_.size()); }

std::optional<std::string> SimTransport::alternateName(std::uint8_t alternate) {
    if (alternate >= alternateStrings_.size() || alternateStrings_[alternate] == 0) return std::nullopt;
    // The unit's stringDescriptor does not look at presence, so a vanished unit has to be caught
    // here.
    if (!unit_->present()) return std::nullopt;
    return unit_->stringDescriptor(alternateStrings_[alternate]);
}

DfuFunctionalDescriptor SimTransport::functionalDescriptor() const { return functional_; }

Clock& SimTransport::clock() { return unit_->clock(); }

} // namespace gpsu
