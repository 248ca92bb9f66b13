#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

/// Runs `task` to its end in a nested event loop and returns its result or rethrows its failure: for
/// code outside the event loop (a check on the command line, tests). QCoro::waitFor alone hangs when
/// the task throws, so the failure is caught inside and rethrown after the wait.
template <typename T> T blockingWait(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                co_await std::move(task);
            } catch (...) {
                failure = std::current_exception();
            }
        }());
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> result;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                result.emplace(co_await std::move(task));
            } catch (...) {
                failure = std::current_exception();
            }
        }());
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }
}
