/*
 * Sends each request on to the inner transport first and composes its line of text afterwards, so
 * that the line can hold the outcome too. The result goes back to the caller unchanged, failed or
 * not. The helpers at the top put request, data and result into words; of the answers read,
 * GETSTATUS and GETSTATE are also decoded.
 */
#include "device/tracing_transport.h"

#include <cstdio>

namespace gpsu {

namespace {

const char* requestName(DfuRequest request) {
    switch (request) {
    case DfuRequest::Detach: return "DETACH";
    case DfuRequest::Dnload: return "DNLOAD";
    case DfuRequest::Upload: return "UPLOAD";
    case DfuRequest::GetStatus: return "GETSTATUS";
    case DfuRequest::ClrStatus: return "CLRSTATUS";
    case DfuRequest::GetState: return "GETSTATE";
    case DfuRequest::Abort: return "ABORT";
    }
    return "?";
}

// The first bytes of a data stage, enough to recognise a DfuSe command.
std::string head(std::span<const std::uint8_t> data) {
    std::string text;
    // A space, two hex digits and the terminating null fill the four bytes exactly.
    char byte[4];
    for (std::size_t i = 0; i < data.size() && i < 8; ++i) {
        std::snprintf(byte, sizeof byte, " %02X", data[i]);
        text += byte;
    }
    // Five bytes are shown whole; of 2048 bytes the first eight are shown, then the dots.
    if (data.size() > 8) text += " ...";
    return text;
}

std::string outcome(const TransferResult& r) {
    if (r.ok()) return "ok, " + std::to_string(r.length) + " bytes";
    return std::string("failed: ") + transferErrorText(r.error);
}

} // namespace

// trace must point to a callable function: say() calls through it without a check.
TracingTransport::TracingTransport(std::unique_ptr<UsbTransport> inner, std::shared_ptr<const Trace> trace)
    : inner_(std::move(inner)), trace_(std::move(trace)) {}

TransferResult TracingTransport::controlOut(DfuRequest request, std::uint16_t value,
                                            std::span<const std::uint8_t> data) {
    TransferResult r = inner_->controlOut(request, value, data);
    // Two bytes sent to block 0 read "DNLOAD block 0 length 2 [ 41 00 ] -> ok, 2 bytes"; without
    // data the brackets are left out.
    say(std::string(requestName(request)) + " block " + std::to_string(value) + " length " +
        std::to_string(data.size()) + (data.empty() ? "" : " [" + head(data) + " ]") + " -> " + outcome(r));
    return r;
}

TransferResult TracingTransport::controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) {
    TransferResult r = inner_->controlIn(request, value, data);
    std::string line = std::string(requestName(request));
    if (request == DfuRequest::Upload) line += " block " + std::to_string(value);
    line += " length " + std::to_string(data.size()) + " -> " + outcome(r);
    // A transfer can succeed with fewer bytes than asked for, so the fields are decoded only when
    // all six arrived.
    if (r.ok() && request == DfuRequest::GetStatus && r.length >= 6) {
        DfuStatus s{data[0], {data[1], data[2], data[3]}, data[4], data[5]};
        line += std::string(": ") + dfuStatusName(s.statusCode) + ", " + dfuStateName(s.state) + ", poll " +
                std::to_string(s.pollTimeoutMs()) + " ms";
    } else if (r.ok() && request == DfuRequest::GetState && r.length >= 1) {
        line += std::string(": ") + dfuStateName(data[0]);
    }
    say(line);
    return r;
}

TransferResult TracingTransport::setAlternate(std::uint8_t alternate) {
    TransferResult r = inner_->setAlternate(alternate);
    say("SET_INTERFACE alternate " + std::to_string(alternate) + " -> " + outcome(r));
    return r;
}

std::optional<std::string> TracingTransport::alternateName(std::uint8_t alternate) {
    auto name = inner_->alternateName(alternate);
    say("alternate " + std::to_string(alternate) + " name: " + (name ? "\"" + *name + "\"" : "unreadable"));
    return name;
}

} // namespace gpsu
