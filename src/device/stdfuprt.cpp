/*
 * Builds memory mappings from a unit's alternate settings and runs erase and write operations in
 * the background. Mappings and operations sit in two process-wide tables, each with its own mutex.
 * A mapping is created first and used to filter an image; the launch then takes a snapshot of that
 * image and returns an id. The id serves to ask for the status until STDFUPRT_StopOperation
 * removes the operation, which is needed even when it has finished by itself.
 */
#include "device/stdfuprt.h"

#include <map>
#include <memory>
#include <mutex>

#include "device/background_operation.h"
#include "device/dfu_error.h"
#include "device/discovery.h"

namespace gpsu {

namespace {

struct Mappings {
    std::mutex mutex;
    // Keyed by the address of the first entry, which is the pointer callers hold. That pointer is
    // all a caller gives back, so the table is what finds the owning vector.
    std::map<const MAPPING*, std::unique_ptr<std::vector<MAPPING>>> arrays;
};

Mappings& mappings() {
    static Mappings m;
    return m;
}

struct Operations {
    std::mutex mutex;
    DWORD next = 1;
    std::map<DWORD, std::shared_ptr<BackgroundOperation>> running;
};

Operations& operations() {
    static Operations o;
    return o;
}

// Hands out a shared pointer and releases the lock, so the operation stays alive for the caller
// even if another thread stops it meanwhile.
std::shared_ptr<BackgroundOperation> findOperation(DWORD id) {
    auto& o = operations();
    std::lock_guard lock(o.mutex);
    auto it = o.running.find(id);
    return it == o.running.end() ? nullptr : it->second;
}

// Overwrites the operation and its state only; the image handle, device path and callback stay as
// the caller set them.
void fill(const BackgroundOperation& op, OPERATION_RECORD* record) {
    record->Operation = op.operation();
    record->Percent = op.percent();
    record->Finished = op.finished();
    record->ErrorCode = op.result();
    record->ErrorText = op.errorText();
}

} // namespace

DWORD STDFUPRT_CreateMappingFromDevice(const std::string& path, PMAPPING* ppMapping, DWORD* pNbAlternates) {
    if (!ppMapping || !pNbAlternates) return dfuFail(DFU_ERR_BAD_PARAMETER, "No mapping to fill.");
    *ppMapping = nullptr;
    *pNbAlternates = 0;
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(path, &code);
    if (!transport) return code;
    auto entries = std::make_unique<std::vector<MAPPING>>();
    for (std::uint8_t alt = 0; alt < transport->alternateCount(); ++alt) {
        auto text = transport->alternateName(alt);
        // One bad setting ends the call: the entries gathered so far are freed on return, and the
        // outputs are still null and 0.
        if (!text)
            return dfuFail(DFU_ERR_DESCRIPTOR, "The unit's memory description of alternate setting " +
                                                   std::to_string(alt) + " cannot be read.");
        std::string why;
        auto mapping = parseMemoryLayout(*text, alt, &why);
        if (!mapping)
            return dfuFail(DFU_ERR_DESCRIPTOR, "The unit's memory description of alternate setting " +
                                                   std::to_string(alt) + " (\"" + *text +
                                                   "\") is not understood: " + why);
        entries->push_back(std::move(*mapping));
    }
    if (entries->empty()) return dfuFail(DFU_ERR_DESCRIPTOR, "The unit describes no memory.");
    *pNbAlternates = DWORD(entries->size());
    *ppMapping = entries->data();
    auto& m = mappings();
    std::lock_guard lock(m.mutex);
    // Moving the unique_ptr changes the owner, not the vector, so the address already given to the
    // caller stays valid. The vector must not grow after this point.
    m.arrays.emplace(entries->data(), std::move(entries));
    return DFU_OK;
}

DWORD STDFUPRT_DestroyMapping(PMAPPING* ppMapping) {
    if (!ppMapping) return dfuFail(DFU_ERR_BAD_PARAMETER, "No mapping to destroy.");
    auto& m = mappings();
    std::lock_guard lock(m.mutex);
    // The pointer is only compared, not followed, so a null or already destroyed mapping simply
    // erases nothing and is answered with DFU_ERR_BAD_HANDLE.
    auto erased = m.arrays.erase(*ppMapping);
    *ppMapping = nullptr;
    return erased ? DFU_OK : dfuFail(DFU_ERR_BAD_HANDLE, "The mapping was not made by this library.");
}

DWORD STDFUPRT_LaunchOperation(OPERATION_RECORD* pRecord, DWORD* pOperationId) {
    if (!pRecord || !pOperationId) return dfuFail(DFU_ERR_BAD_PARAMETER, "No operation record.");
    *pOperationId = 0;
    if (pRecord->Operation != OPERATION_ERASE && pRecord->Operation != OPERATION_WRITE)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "Unknown operation " + std::to_string(pRecord->Operation) + ".");
    // The operation gets its own copy, so the caller may change or destroy the image handle while
    // it runs.
    auto image = dfuImageSnapshot(pRecord->hImage);
    if (!image) return dfuFail(DFU_ERR_BAD_HANDLE, "The operation has no image.");
    // An image filtered for OPERATION_ERASE is refused for OPERATION_WRITE, and the other way
    // round; it has to be filtered again first.
    if (!image->prepared || image->prepared->operation != pRecord->Operation)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "The image was not prepared for this operation.");
    auto op = std::make_shared<BackgroundOperation>(pRecord->szDevLink, pRecord->Operation, std::move(image),
                                                    pRecord->OnProgress);
    pRecord->Percent = 0;
    pRecord->Finished = false;
    pRecord->ErrorCode = DFU_OK;
    pRecord->ErrorText.clear();
    auto& o = operations();
    std::lock_guard lock(o.mutex);
    DWORD id = o.next++;
    if (o.next == 0) o.next = 1; // 0 means "no operation" to callers
    o.running.emplace(id, std::move(op));
    *pOperationId = id;
    return DFU_OK;
}

DWORD STDFUPRT_GetOperationStatus(DWORD operationId, OPERATION_RECORD* pRecord) {
    if (!pRecord) return dfuFail(DFU_ERR_BAD_PARAMETER, "No operation record.");
    auto op = findOperation(operationId);
    if (!op) return dfuFail(DFU_ERR_BAD_HANDLE, "No operation " + std::to_string(operationId) + " is running.");
    fill(*op, pRecord);
    // The record is filled before this test, so the caller gets the details of a failure along
    // with its code.
    if (pRecord->ErrorCode != DFU_OK) return dfuFail(pRecord->ErrorCode, pRecord->ErrorText);
    return DFU_OK;
}

DWORD STDFUPRT_StopOperation(DWORD operationId, OPERATION_RECORD* pRecord) {
    std::shared_ptr<BackgroundOperation> op;
    {
        auto& o = operations();
        std::lock_guard lock(o.mutex);
        auto it = o.running.find(operationId);
        if (it == o.running.end())
            return dfuFail(DFU_ERR_BAD_HANDLE, "No operation " + std::to_string(operationId) + " is running.");
        // Taken out of the table under the lock but stopped outside it. Stopping waits for the
        // operation's thread, and a progress callback asking for a status there would otherwise
        // block on this mutex for ever. A second stop of the same id finds nothing.
        op = std::move(it->second);
        o.running.erase(it);
    }
    op->stop();
    // Read after the stop, so this is the final state. The call itself answers DFU_OK even if the
    // operation failed; the failure is in ErrorCode.
    if (pRecord) fill(*op, pRecord);
    return DFU_OK;
}

std::size_t runningOperationCount() {
    auto& o = operations();
    std::lock_guard lock(o.mutex);
    return o.running.size();
}

bool joinOperation(DWORD operationId) {
    auto op = findOperation(operationId);
    if (!op) return false;
    // Waits without the table's lock. The operation stays in the table afterwards, so its status
    // can still be read and it still has to be stopped.
    op->join();
    return true;
}

} // namespace gpsu
