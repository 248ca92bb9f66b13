#pragma once

#include "core/failure.h"

#include <QMetaEnum>
#include <QString>

#include <exception>

namespace test {

/// How a failure presents itself: "<kind>:<message>" for a raised failure, "other" for any other.
inline QString failureKind(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RaisedFailure &raised) {
        const char *kind = QMetaEnum::fromType<Failure::Kind>().valueToKey(int(raised.failure().kind));
        return QString::fromLatin1(kind) + u':' + raised.failure().message;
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
