#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Zundrel::Engine {

// Why an operation failed, in words that name the file, object or field involved.
struct Failure {
    std::string message;
};

// The value of an operation that can fail on bad input or I/O, or the reason it failed.
// Engine APIs return these instead of throwing; reading Value() of a failure throws std::bad_variant_access.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state_) : std::move(fallback); }

    // Empty for a success.
    const std::string& Error() const {
        static const std::string kNone;
        return Ok() ? kNone : std::get<1>(state_).message;
    }

private:
    std::variant<T, Failure> state_;  // the value, or why there is none
};

// The outcome of an operation that returns nothing but can fail.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), message_(std::move(failure.message)) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return message_; }

private:
    bool failed_ = false;  // true once constructed from a Failure
    std::string message_;  // why it failed; empty for a success
};

using Status = Result<void>;

}  // namespace Zundrel::Engine
