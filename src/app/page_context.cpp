#include "app/page_context.h"

#include <chrono>
#include <thread>

#include "ui/ui_prompts.h"
#include "update/update_messages.h"

namespace gpsu::app {

void PageContext::message(const QString& text) const {
    if (!text.isEmpty()) ui::prompts().message(&window_, text);
}

ModelIdRead PageContext::runModelRead() {
    std::string refusal;
    std::optional<UnitJobLease> lease = unit_.begin(UnitJob::ModelRead, &refusal);
    if (!lease) return {ModelIdRead::Outcome::Dismissed, {0, 0}, refusal};
    // The unit stays held until the worker has ended, even when the user did not wait.
    auto held = std::make_shared<UnitJobLease>(std::move(*lease));
    auto read = std::make_shared<ModelIdRead>();
    const unsigned pauseMs = pauses_ ? 1000 : 0;
    UnitAccess& device = unit_.device();
    const bool ended = runJob(
        [&device, pauseMs] {
            const ModelIdRead result = readModelId(device);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            return result;
        },
        // A read that broke off has not said which model this is, as a lost unit has not.
        [](const std::string& failure) {
            return ModelIdRead{ModelIdRead::Outcome::Lost, {0, 0}, failure};
        },
        [held, read](ModelIdRead result) {
            *read = std::move(result);
            held->release();
        });
    // A read the user did not wait for has not said which model this is.
    if (!ended) return {ModelIdRead::Outcome::Dismissed, {0, 0}, "the wait box was closed before the read ended"};
    return *read;
}

int PageContext::knownModel() {
    if (const int model = unit_.model()) return model;
    const ModelIdRead read = runModelRead();
    unit_.keepModelRead(read);
    if (read.outcome == ModelIdRead::Outcome::Lost) message(QString::fromStdString(connectCableMessage()));
    return unit_.model();
}

} // namespace gpsu::app
