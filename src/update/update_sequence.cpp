// The Update command, the load of each slot's image, the step to the next slot and the
// Manual/Auto switch. The operation timer's ticks are in operation_timer.cpp.

#include "update/update_sequence.h"

#include <algorithm>

#include "device/dfu_error.h"
#include "unit/presence.h"
#include "update/update_messages.h"
#include "update/update_sequence_impl.h"

namespace gpsu {

namespace {

// The file cells show "..." until a file is chosen; the dots go from every path, so the
// placeholder becomes an empty path.
std::string withoutPlaceholder(std::string text) {
    for (std::size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at)) text.erase(at, 3);
    return text;
}

} // namespace

UpdateSequence::UpdateSequence(STUAPI& device, std::atomic<std::int32_t>& deviceState, int& model,
                               std::array<std::uint8_t, 2>& modelId, UpdateHost& host)
    : impl_(std::make_unique<Impl>(*this, device, deviceState, model, modelId, host)) {}

UpdateSequence::~UpdateSequence() {
    // The host has seen any load through before it lets the sequence go; what is left is
    // an operation and its images. The host may already be gone, so it is not called.
    impl_->releaseOperation();
}

const OPERATION_RECORD& UpdateSequence::operationRecord() const { return impl_->record; }

void UpdateSequence::OnBnClickedUpdate(const std::array<std::string, SLOT_COUNT>& cellTexts) {
    Impl& s = *impl_;
    // A unit lost under a sequence clears m_bUpdating before its operation is wound up.
    if (m_bUpdating || s.holdsWork()) return;
    m_strFile = cellTexts;
    s.host.resetProgress();
    for (std::string& path : m_strFile) path = withoutPlaceholder(path);
    completed_ = false;
    failed_ = false;
    auto refuse = [&](const char* message) {
        failed_ = true;
        s.host.showMessage(message);
    };
    if (std::all_of(m_strFile.begin(), m_strFile.end(), [](const std::string& p) { return p.empty(); }))
        return refuse(MSG_SELECT_FILE);
    if (s.state == DS_NODEVICE) return refuse(MSG_CONNECT_CABLE);
    if (s.state == DS_READY) {
        if (s.model == 0) {
            const ModelIdRead read = s.host.runModelRead();
            s.modelId = read.id;
            s.model = read.model();
            // A read that never finished says nothing of the model: no firmware may be
            // checked against a guess, so nothing starts and the next Update reads again.
            if (s.model == 0) {
                failed_ = true;
                if (read.outcome == ModelIdRead::Outcome::Lost) s.host.showFailure(MSG_CONNECT_CABLE, read.reason);
                return;
            }
        }
        const std::string& firmware = m_strFile[SLOT_FW];
        if (!firmware.empty() && firmware.find(firmwareTag(s.model)) == std::string::npos)
            return refuse(MSG_FW_FILE_ERROR);
    }
    if (s.state != DS_READY || m_nSlot != 0) return;
    m_bUpdating = 1;
    m_nRestarts = 0;
    m_strCurrentFile.clear();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (m_strFile[std::size_t(slot)].empty()) continue;
        m_nSlot = slot;
        m_strCurrentFile = m_strFile[std::size_t(slot)];
        break;
    }
    m_nLastPercent = 0;
    m_nStallTicks = 0;
    s.startLoad();
}

LoadResult UpdateSequence::loadImage() {
    Impl& s = *impl_;
    const std::string path = m_strCurrentFile;
    // Exactly the "FW" cell's path: a file chosen for "FW" and another slot goes to the
    // internal flash in both.
    const int alternate = path == m_strFile[SLOT_FW] ? 0 : 1;
    if (!s.device.CheckImageFile(path)) return {false, MSG_LOADING_ERROR, dfuLastError()};
    if (!s.device.LaunchUpgrade(path, alternate, &s.record)) return {false, MSG_NOT_MATCH, dfuLastError()};
    s.host.sleepMs(400);
    return {true, {}, {}};
}

void UpdateSequence::loadFinished(const LoadResult& result) {
    Impl& s = *impl_;
    s.loadInFlight = false;
    if (!m_bUpdating) {
        // Called off while the image loaded (the unit was lost): nothing to report, and
        // an erase that started meanwhile must not run on.
        s.releaseOperation();
        s.endSequence();
        failed_ = true;
        return;
    }
    if (!result.ok) {
        s.releaseOperation();
        s.endSequence();
        s.setUnlessGone(DS_READY);
        failed_ = true;
        s.host.showFailure(result.message, result.reason);
        return;
    }
    s.setUnlessGone(DS_ERASING);
    s.startTimer();
}

void UpdateSequence::AdvanceToNextSlot() {
    Impl& s = *impl_;
    if (s.loadInFlight || s.device.m_nOperation != 0) return;
    const std::int32_t state = s.state;
    if (state == DS_NODEVICE) {
        // Slot 0 as well: a later Update starts only from there.
        s.endSequence();
        failed_ = true;
        s.host.showMessage(MSG_CONNECT_CABLE);
        return;
    }
    if (state != DS_READY && state != DS_SLOTDONE) return;
    m_strCurrentFile.clear();
    for (int slot = std::max(m_nSlot, 0); slot < SLOT_COUNT; ++slot) {
        if (m_strFile[std::size_t(slot)].empty()) continue;
        m_nSlot = slot;
        m_strCurrentFile = m_strFile[std::size_t(slot)];
        m_nStallTicks = 0;
        m_nLastPercent = 0;
        s.startLoad();
        return;
    }
    s.endSequence();
    s.setUnlessGone(DS_READY);
    completed_ = !failed_;
    if (m_bAutoApply) s.host.applySettings();
}

int UpdateSequence::OnBnClickedMode() {
    if (!m_bUpdating) m_bAutoApply = m_bAutoApply ? 0 : 1;
    return m_bAutoApply;
}

void UpdateSequence::deviceLost() {
    Impl& s = *impl_;
    m_bUpdating = 0;
    // An operation still running on a unit that is gone is wound up now rather than at
    // the next tick, so a unit plugged in again meets a sequence that has ended.
    if (!s.loadInFlight && (s.device.m_nOperation != 0 || s.timerRunning)) s.lose();
}

void UpdateSequence::stop() {
    Impl& s = *impl_;
    if (!m_bUpdating && !s.holdsWork()) return;
    s.releaseOperation();
    s.stopTimer();
    s.endSequence();
    s.setUnlessGone(DS_READY);
    failed_ = true;
}

void UpdateSequence::Impl::startLoad() {
    loadInFlight = true;
    host.startLoad();
}

void UpdateSequence::Impl::startTimer() {
    timerRunning = true;
    host.startOperationTimer();
}

void UpdateSequence::Impl::stopTimer() {
    if (!timerRunning) return;
    timerRunning = false;
    host.stopOperationTimer();
}

void UpdateSequence::Impl::releaseOperation() {
    if (device.m_nOperation != 0) {
        STDFUPRT_StopOperation(device.m_nOperation, &record);
        device.m_nOperation = 0;
    }
    // While writing, the record's image is m_hDownloadImage itself.
    if (record.hImage && record.hImage != device.m_hDownloadImage) STDFUFILES_DestroyImage(&record.hImage);
    record.hImage = nullptr;
    if (device.m_hDownloadImage) STDFUFILES_DestroyImage(&device.m_hDownloadImage);
    device.m_hDownloadImage = nullptr;
}

void UpdateSequence::Impl::setUnlessGone(std::int32_t to) {
    std::int32_t now = state.load();
    while (now != DS_NODEVICE && !state.compare_exchange_weak(now, to)) {
    }
}

void UpdateSequence::Impl::endSequence() {
    seq.m_bUpdating = 0;
    seq.m_nSlot = 0;
    seq.m_nLastPercent = 0;
    seq.m_nStallTicks = 0;
}

} // namespace gpsu
