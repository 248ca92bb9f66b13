#pragma once

#include "core/json.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

/// A JSON value raised as a request's failure: an error map built here, or the decoded body of a
/// failing answer, whatever its JSON type.
class JsonFailure : public std::runtime_error {
public:
    explicit JsonFailure(Json value);
    /// `value` raised with `description` as its text, for a value that holds nothing to show.
    JsonFailure(Json value, const std::string &description);

    [[nodiscard]] const Json &value() const { return m_value; }

private:
    Json m_value;
};

/// A bare text raised as a failure (the device requests); the screens show it as it is.
class TextFailure : public std::runtime_error {
public:
    explicit TextFailure(const QString &text);

    [[nodiscard]] QString text() const { return QString::fromStdString(what()); }
};

/// The error map {"message": text}, with no other member.
[[nodiscard]] Json errorMap(const QString &message);

/// Raises the error map {"message": text}.
[[noreturn]] void raiseErrorMap(const QString &message);

/// The failure of an employee request made while no device code is stored.
[[nodiscard]] std::exception_ptr unregisteredDevice();

/// Raises the decoded body of a failing answer as it is; a null body, or an object whose "message"
/// is null, raises a described failure naming the status instead, and any other body that is not
/// an object is raised with a described text.
[[noreturn]] void raiseFailingBody(Json body, int status);

/// The controllers' failure rule: a raised JSON object passes unchanged; anything else becomes
/// {"message": its description}.
[[nodiscard]] Json errorMapOf(const std::exception_ptr &failure);

/// The "message" of an error map as text to show: the text itself, otherwise its JSON form, or a
/// plain sentence when there is none.
[[nodiscard]] QString messageOf(const Json &errorMap);

/// A readable description of any failure.
[[nodiscard]] QString describe(const std::exception_ptr &failure);

/// A description of any failure fit for the log: what the server sent is left out, since a server
/// may echo what it was given.
[[nodiscard]] QString describeForLog(const std::exception_ptr &failure);
