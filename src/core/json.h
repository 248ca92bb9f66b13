#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

/// Member order matters: request bodies and the stored employee form are ordered.
using Json = nlohmann::ordered_json;

namespace json {

/// How deep arrays and objects may nest in parsed text: far more than any record needs, far less
/// than what would exhaust the stack of code that walks a value recursively.
inline constexpr int maxDepth = 64;

/// Parses any top-level JSON value nested at most maxDepth deep; throws nlohmann's parse_error on
/// anything else, and std::length_error on deeper nesting, before building any of it.
[[nodiscard]] Json parse(const QString &text);

/// Compact JSON text; invalid UTF-8 in strings is replaced rather than thrown on.
[[nodiscard]] QString dump(const Json &value);

/// A member that must be text or null; absent and null both give nothing.
[[nodiscard]] std::optional<QString> optionalText(const Json &object, std::string_view key);

/// A member that must be present and hold text.
[[nodiscard]] QString requiredText(const Json &object, std::string_view key);

/// A member that must be present and hold an ISO 8601 text.
[[nodiscard]] QDateTime requiredDate(const Json &object, std::string_view key);

/// Throws a readable failure naming `what` unless `value` is an object.
void requireObject(const Json &value, std::string_view what);

/// Throws a readable failure naming `what` unless `value` is an array.
void requireArray(const Json &value, std::string_view what);

/// A member that must hold an ISO 8601 text or null; absent and null both give nothing.
[[nodiscard]] std::optional<QDateTime> optionalDate(const Json &object, std::string_view key);

/// Compares by content with objects as maps (same keys, equal values) whatever their order.
[[nodiscard]] bool sameContent(const Json &a, const Json &b);

} // namespace json
