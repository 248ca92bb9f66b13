/*
 * Derives the broad kind held by the base class from the finer one, so that code handling plain
 * failures need not know the finer kinds.
 */
#include "net/api_failure.h"

namespace {

Failure::Kind failureKindOf(ApiFailure::Kind kind)
{
    // Without a default label, compilers can warn about an enumerator not listed here.
    switch (kind) {
    case ApiFailure::Kind::Unreachable:
    case ApiFailure::Kind::TimedOut:
    case ApiFailure::Kind::ConnectionLost:
    case ApiFailure::Kind::Insecure:
        return Failure::Kind::Unreachable;
    case ApiFailure::Kind::Redirected:
    case ApiFailure::Kind::TooLarge:
    case ApiFailure::Kind::Unreadable:
    case ApiFailure::Kind::Other:
        break;
    }
    return Failure::Kind::Unusable;
}

} // namespace

ApiFailure::ApiFailure(Kind kind, const QString &message, int status)
    : RaisedFailure({.kind = failureKindOf(kind), .message = message})
    , m_kind(kind)
    , m_status(status)
{
}
