#pragma once
// What a call that can fail gives back: success (with its value), or a failure whose code
// and text travel together, so the words that explain a failure are never looked up
// anywhere else than in the value the failing call returned.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace gpsu {

struct Failure {
    // What kind of failure, for callers that act on it (the layer that fails names its
    // codes); never 0.
    std::uint32_t code = 0;
    // A sentence for the user.
    std::string text;
};

// Success, or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    // Only for a status that is not ok.
    const Failure& failure() const { return *failure_; }
    // 0 for success.
    std::uint32_t code() const { return failure_ ? failure_->code : 0; }
    // Empty for success.
    const std::string& text() const { return failure_ ? failure_->text : empty(); }

private:
    static const std::string& empty() {
        static const std::string none;
        return none;
    }
    std::optional<Failure> failure_;
};

// A value, or a failure.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only for a result that is ok.
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only for a result that is not ok.
    const Failure& failure() const { return std::get<1>(state_); }
    std::uint32_t code() const { return ok() ? 0 : failure().code; }
    std::string text() const { return ok() ? std::string() : failure().text; }
    // The outcome without the value.
    Status status() const { return ok() ? Status() : Status(failure()); }

private:
    std::variant<T, Failure> state_;
};

} // namespace gpsu
