#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The clock's two lines, read from the local wall-clock time at each full second.
class Clock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// For example "Tue, 05 Mar, 2024" (localeFormat::clockDate).
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged)
    /// For example "09:05:07 PM" (localeFormat::clockTime).
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)

public:
    explicit Clock(QObject *parent = nullptr);

    [[nodiscard]] QString dateText() const { return m_dateText; }
    [[nodiscard]] QString timeText() const { return m_timeText; }

    /// The local calendar date the clock reads.
    [[nodiscard]] static QDate today() { return now().date(); }

    /// Shows `time` instead of the current time (tests); nothing gives the real time back.
    static void setFixedTime(QDateTime time);

    /// The local time the clock reads.
    [[nodiscard]] static QDateTime now();

signals:
    void dateTextChanged();
    void timeTextChanged();

private:
    /// Reads the time, announces the lines that changed and waits for the next full second.
    void tick();

    QString m_dateText;
    QString m_timeText;
    QTimer m_nextSecond;
};
