#pragma once

#include "net/api_answer.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// Drops every log line: a run reads millions of broken inputs, and the client warns of each.
inline void quietLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

/// The input as a byte array, copied.
inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)};
}

/// The input decoded as the client decodes the body of a JSON answer; throws as the client does.
inline Json answerBody(const std::uint8_t *data, std::size_t size)
{
    return ApiAnswer{200, "application/json", bytesOf(data, size)}.json();
}

} // namespace fuzz
