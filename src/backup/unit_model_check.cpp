#include "backup/unit_model_check.h"

#include "device/dfu_failure.h"
#include "util/translation.h"

namespace gpsu {

Result<UnitModel> attachedModel(UnitSession& session) {
    if (const int known = session.model(); known != 0) return UnitModel{known, session.modelId()};
    // Not session.readModel(): it would take the unit as a job of its own, and this
    // job holds it.
    const ModelIdRead read = readModelId(session.device());
    session.keepModelRead(read);
    if (read.model() == 0)
        return dfuFailure(
            DFU_ERR_NO_DEVICE,
            fillIn(translate("UnitModelCheck", "The unit was lost while its model was read: %1"), read.reason));
    return UnitModel{read.model(), read.id};
}

} // namespace gpsu
