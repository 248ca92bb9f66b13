#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The login page's two fields and the rule they must meet before a login is sent: both filled in,
/// the employee code first.
class LoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY changed)
    /// What keeps the form from being sent, as the person reads it; empty when it can be sent.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString &code);
    [[nodiscard]] QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    [[nodiscard]] QString problem() const;

signals:
    void changed();

private:
    QString m_code;
    QString m_pin;
};
