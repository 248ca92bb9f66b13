#pragma once

#include "core/failure.h"

#include <QString>

#include <exception>

namespace test {

/// How a failure presents itself: "json:<compact JSON>", "text:<text>" or "other" for any other failure.
inline QString failureKind(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const JsonFailure &raised) {
        return QStringLiteral("json:") + QString::fromStdString(raised.value().dump());
    } catch (const TextFailure &raised) {
        return QStringLiteral("text:") + raised.text();
    } catch (...) {
        return QStringLiteral("other");
    }
}

/// Runs `operation` and returns the kind of its failure, or "success".
template <typename Operation> QString outcomeOf(Operation &&operation)
{
    try {
        operation();
        return QStringLiteral("success");
    } catch (...) {
        return failureKind(std::current_exception());
    }
}

} // namespace test
