#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The clock's two lines, read from the local wall-clock time each time they are asked for.
class Clock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// "EEE, dd LLL, yyyy", for example "Tue, 05 Mar, 2024".
    Q_INVOKABLE [[nodiscard]] QString dateText() const;
    /// "hh:mm:ss a", for example "09:05:07 PM".
    Q_INVOKABLE [[nodiscard]] QString timeText() const;

    /// The local calendar date the clock reads.
    [[nodiscard]] static QDate today() { return now().date(); }

    /// Shows `time` instead of the current time (tests); nothing gives the real time back.
    static void setFixedTime(QDateTime time);

    /// The local time the clock reads.
    [[nodiscard]] static QDateTime now();
};
