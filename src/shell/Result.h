// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// Why an operation gave no value; made by Fail and turned into any Result
// whose reason it fits.
template <typename Reason>
struct ResultFailure {
    Reason reason;
};

template <typename Reason>
ResultFailure<std::decay_t<Reason>> Fail(Reason&& reason) {
    return {std::forward<Reason>(reason)};
}

// What an operation that can fail gives: its value, or the reason it failed
// (a text for the user unless the operation names another kind of reason).
template <typename T, typename Reason = std::string>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename Given>
    Result(ResultFailure<Given> failed)
        : state_(std::in_place_index<1>, std::move(failed.reason)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok.
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The reason; only when not ok.
    const Reason& reason() const { return std::get<1>(state_); }

private:
    std::variant<T, Reason> state_;
};

// What an operation that gives nothing but can fail gives: done, or the reason.
template <typename Reason>
class [[nodiscard]] Result<void, Reason> {
public:
    Result() = default;
    template <typename Given>
    Result(ResultFailure<Given> failed) : reason_(std::move(failed.reason)) {}

    bool ok() const { return !reason_; }
    explicit operator bool() const { return ok(); }

    // The reason; only when not ok.
    const Reason& reason() const { return reason_.value(); }

private:
    std::optional<Reason> reason_;
};
