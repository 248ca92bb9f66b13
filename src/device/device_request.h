#pragma once

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ApiClient;

/// One request about this terminal, started when the view that declares it is built; a rebuilt
/// view declares a new one. The outcome reaches the view only while the view still exists. Each
/// kind of request is a class of its own (RegistrationCheck, DeviceCodeRequest, LogoRequest).
class DeviceRequest : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declare one of the kinds of device request")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ApiClient *api MEMBER m_api)
    Q_PROPERTY(Status status READ status NOTIFY finished)
    /// The result in words: the registration message, the device code or the logo's web address.
    Q_PROPERTY(QString text READ text NOTIFY finished)
    /// The failure in its printed form, once the status is Failed.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY finished)

public:
    enum class Status { Running, Done, Absent, Failed };
    Q_ENUM(Status)

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString errorMessage() const { return m_errorMessage; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void finished();

protected:
    /// What a request ended with: Done with its text (and image), Absent, or Failed with its message.
    struct Result {
        Status status = Status::Done;
        QString text{};
        QImage image{};
        QString errorMessage{};
    };

    using QObject::QObject;

    /// The request itself; a failure is thrown. It may outlive this object (a view destroyed while
    /// it waits): past its first suspension it must not touch the object.
    [[nodiscard]] virtual QCoro::Task<Result> run(ApiClient &api) = 0;
    /// Takes the image of a request that has one.
    virtual void setImage(QImage image) { Q_UNUSED(image) }

private:
    /// `request`'s result, or its failure as a Failed result; logged as `name`'s.
    static QCoro::Task<Result> outcome(QCoro::Task<Result> request, const char *name);

    ApiClient *m_api = nullptr;
    Status m_status = Status::Running;
    QString m_text;
    QString m_errorMessage;
};
