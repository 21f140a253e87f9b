/*
 * Turns a fault typed as text, such as "vanish:upload:3", into an entry of SimFaults.
 * addSimFaultSpec hands parse a copy of the caller's faults; parse splits the spec at its colons,
 * chooses a branch by the first field, and writes to the copy only after the fields of that branch
 * have passed their checks. What parse returns is the reason for a refusal, so an empty optional
 * means success. The copy then replaces the caller's faults; otherwise the reason is joined with
 * the grammar text and the copy is dropped.
 */
#include "sim/sim_fault_spec.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "util/number_text.h"
#include "util/translation.h"

namespace gpsu::sim {

// This text and parse() are tied together by hand: a new fault kind, phase or limit has to be
// entered in both. The keywords must survive translation unchanged because parse() compares the
// typed words with fixed literals.
std::string simFaultGrammar() {
    //: The words in capitals and the fault names (vanish, stop, ...) are what the user types: they stay
    return translate("SimFaultSpec",
                     "A fault is one of:\n"
                     "  vanish:PHASE[:N]            the unit vanishes (as if unplugged) at the N-th request of PHASE\n"
                     "  stop:PHASE[:N]              from the N-th request of PHASE on, the command in hand never\n"
                     "                              finishes (GETSTATUS answers dfuDNBUSY for ever)\n"
                     "  silent:PHASE[:N]            from the N-th request of PHASE on, the unit answers nothing\n"
                     "  error:ALT:FIRST-LAST        Set Address, erase and program commands touching FIRST..LAST\n"
                     "                              of alternate setting ALT end in dfuERROR (errTARGET)\n"
                     "  fail-upload:ALT:FIRST-LAST  uploads touching FIRST..LAST of alternate setting ALT stall\n"
                     "  short-upload:BYTES          uploads return at most BYTES bytes\n"
                     "  read-protected              read-out protection is on: Set Address and erase end in dfuERROR\n"
                     "                              (errVENDOR), uploads stall\n"
                     "PHASE is any, set-address, erase, program, upload or status. Requests are counted from the\n"
                     "program's start, the first is 1; N is 1 when left out. Numbers are decimal or 0x-hex.\n");
}

namespace {

// Names are compared exactly, so "Upload" is not accepted for "upload".
constexpr std::pair<std::string_view, SimPhase> PHASES[] = {
    {"any", SimPhase::AnyTransfer}, {"set-address", SimPhase::SetAddress}, {"erase", SimPhase::Erase},
    {"program", SimPhase::Program}, {"upload", SimPhase::Upload},          {"status", SimPhase::GetStatus},
};

// Empty fields are kept: "stop::2" gives "stop", "" and "2". At least one field comes back even
// for an empty text, which is why parse() may read fields[0] unchecked. The fields are views into
// `text` and must not outlive it.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t colon = text.find(':', at);
        fields.push_back(text.substr(at, colon == std::string_view::npos ? std::string_view::npos : colon - at));
        if (colon == std::string_view::npos) return fields;
        at = colon + 1;
    }
}

// A whole field as a 32-bit number, decimal or 0x-hex.
std::optional<std::uint32_t> number(std::string_view text) {
    std::uint32_t value = 0;
    if (parseUint32(text, value) != NumberText::Ok) return std::nullopt;
    return value;
}

// Reads one spec into `faults`; the reason it is malformed, or nothing.
std::optional<std::string> parse(std::string_view spec, SimFaults& faults) {
    const auto fields = fieldsOf(spec);
    const std::string_view kind = fields[0];
    // Reads fields[i] without a bounds check, so each branch tests fields.size() first. On failure
    // it returns the reason and leaves `out` alone.
    auto numberField = [&](std::size_t i, const char* what, std::uint32_t& out) -> std::optional<std::string> {
        const auto value = number(fields[i]);
        //: %1 names the field (N, ALT, BYTES), %2 is what the user typed there
        if (!value) return fillIn(translate("SimFaultSpec", "%1 \"%2\" is not a 32-bit number"), what, fields[i]);
        out = *value;
        return std::nullopt;
    };

    if (kind == "vanish" || kind == "stop" || kind == "silent") {
        if (fields.size() < 2 || fields.size() > 3)
            return fillIn(translate("SimFaultSpec", "%1 takes PHASE[:N]"), kind);
        std::optional<SimPhase> phase;
        for (const auto& [name, value] : PHASES)
            if (fields[1] == name) phase = value;
        if (!phase) return fillIn(translate("SimFaultSpec", "unknown phase \"%1\""), fields[1]);
        // Stands when N is left out: "vanish:upload" means the first upload.
        std::uint32_t count = 1;
        if (fields.size() == 3) {
            if (auto why = numberField(2, "N", count)) return why;
            // FaultTracker would treat 0 as 1; refusing it here tells the user instead of quietly
            // shifting the count.
            if (count == 0) return translate("SimFaultSpec", "N counts from 1");
        }
        if (kind == "vanish") faults.vanish = SimFaults::Vanish{*phase, count};
        else if (kind == "stop") faults.stopMoving = SimFaults::StopMoving{*phase, count};
        else faults.unresponsive = SimFaults::Unresponsive{*phase, count};
        return std::nullopt;
    }
    if (kind == "error" || kind == "fail-upload") {
        if (fields.size() != 3) return fillIn(translate("SimFaultSpec", "%1 takes ALT:FIRST-LAST"), kind);
        std::uint32_t alternate = 0;
        if (auto why = numberField(1, "ALT", alternate)) return why;
        // The range stores the alternate in eight bits, so without this check 256 would become
        // alternate 0 in the cast below.
        if (alternate > 255) return fillIn(translate("SimFaultSpec", "ALT %1 is above 255"), alternate);
        const std::string_view range = fields[2];
        // The first dash divides the field: "0x1000-0x1FFF" becomes "0x1000" and "0x1FFF". A
        // further dash stays in the second part, for number() to judge.
        const std::size_t dash = range.find('-');
        if (dash == std::string_view::npos) return fillIn(translate("SimFaultSpec", "\"%1\" is not FIRST-LAST"), range);
        const auto first = number(range.substr(0, dash));
        const auto last = number(range.substr(dash + 1));
        if (!first || !last)
            return fillIn(translate("SimFaultSpec", "\"%1\" is not FIRST-LAST of 32-bit numbers"), range);
        // Equal bounds are allowed and cover one byte, since both ends are inclusive.
        // SimAddressRange::overlaps relies on this order.
        if (*first > *last) return fillIn(translate("SimFaultSpec", "FIRST is above LAST in \"%1\""), range);
        const SimAddressRange addresses{std::uint8_t(alternate), *first, *last};
        (kind == "error" ? faults.errorRanges : faults.failUploads).push_back(addresses);
        return std::nullopt;
    }
    if (kind == "short-upload") {
        if (fields.size() != 2) return translate("SimFaultSpec", "short-upload takes BYTES");
        std::uint32_t bytes = 0;
        if (auto why = numberField(1, "BYTES", bytes)) return why;
        // There is no lower limit here: 0 is stored as a limit of its own, distinct from the empty
        // optional that means no limit.
        faults.shortUploadBytes = bytes;
        return std::nullopt;
    }
    if (kind == "read-protected") {
        if (fields.size() != 1) return translate("SimFaultSpec", "read-protected takes nothing more");
        faults.readProtected = true;
        return std::nullopt;
    }
    return fillIn(translate("SimFaultSpec", "unknown fault \"%1\""), kind);
}

} // namespace

bool addSimFaultSpec(const std::string& spec, SimFaults& faults, std::string* error) {
    // Working on a copy keeps the caller's faults whole whatever parse() did before it refused.
    SimFaults changed = faults;
    if (auto why = parse(spec, changed)) {
        if (error) {
            //: %1 is the fault as the user typed it, %2 why it is refused, %3 what a fault may look like
            *error = fillIn(translate("SimFaultSpec", "bad fault \"%1\": %2\n%3"), spec, *why, simFaultGrammar());
            // the grammar's last line break: callers end the message
            if (!error->empty() && error->back() == '\n') error->pop_back();
        }
        return false;
    }
    faults = std::move(changed);
    return true;
}

} // namespace gpsu::sim
