/*
 * Presents a request's bytes as a sequential device that refuses to rewind, so a sender that needs
 * to start over is told it cannot.
 */
#pragma once

#include <QByteArray>
#include <QIODevice>

/// A request body that can be read once and never rewound.
class OneShotBody : public QIODevice {
    Q_OBJECT

public:
    explicit OneShotBody(QByteArray bytes);

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;
    // Stays the full length while reading goes on, unlike bytesAvailable(); the client takes
    // Content-Length from it.
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};
