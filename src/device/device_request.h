#pragma once

#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One request about this terminal, started when the view that declares it is built; a rebuilt
/// view declares a new one. The outcome reaches the view only while the view still exists.
class ApiClient;

class DeviceRequest : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Kind kind MEMBER m_kind)
    Q_PROPERTY(ApiClient *api MEMBER m_api)
    Q_PROPERTY(Status status READ status NOTIFY finished)
    /// The result: the registration message, the device code or the logo's web address.
    Q_PROPERTY(QString text READ text NOTIFY finished)
    /// The failure in its printed form, once the status is Failed.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY finished)
    /// The logo, once loaded.
    Q_PROPERTY(QImage image READ image NOTIFY finished)

public:
    enum class Kind {
        RegistrationCheck, ///< the server's registration message
        DeviceCode,        ///< the device code, created when none is stored
        Logo,              ///< the logo image, from the web address the server names
    };
    Q_ENUM(Kind)

    enum class Status { Running, Done, Absent, Failed };
    Q_ENUM(Status)

    using QObject::QObject;

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QImage image() const { return m_image; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void finished();

private:
    Kind m_kind = Kind::RegistrationCheck;
    ApiClient *m_api = nullptr;
    Status m_status = Status::Running;
    QString m_text;
    QString m_errorMessage;
    QImage m_image;
};
