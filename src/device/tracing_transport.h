#pragma once
// Wraps an opened interface and reports each request with the unit's answer, so that a
// user with a real unit can show what happened on the wire.

#include <functional>
#include <memory>
#include <string>

#include "device/usb_transport.h"

namespace gpsu {

class TracingTransport final : public UsbTransport {
public:
    using Trace = std::function<void(const std::string&)>;
    TracingTransport(std::unique_ptr<UsbTransport> inner, std::shared_ptr<const Trace> trace);

    TransferResult controlOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data) override;
    TransferResult controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) override;
    TransferResult setAlternate(std::uint8_t alternate) override;
    std::uint8_t alternateCount() const override { return inner_->alternateCount(); }
    std::optional<std::string> alternateName(std::uint8_t alternate) override;
    DfuFunctionalDescriptor functionalDescriptor() const override { return inner_->functionalDescriptor(); }
    Clock& clock() override { return inner_->clock(); }

private:
    void say(const std::string& line) const { (*trace_)(line); }
    std::unique_ptr<UsbTransport> inner_;
    std::shared_ptr<const Trace> trace_;
};

} // namespace gpsu
