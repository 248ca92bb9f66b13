#pragma once

#include "kiosk/badge_burst.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>

#include <chrono>

/// Badge and barcode readers that act as a keyboard, wherever the focus is. Watches the key presses
/// that reach the window, as BadgeBurst tells them apart: once a reader's burst ends, its Enter or
/// Tab goes no further, the field that its characters landed in gets back the text it held before
/// them, and the code that the pattern picks out of the read is told. A person's keys reach the
/// fields exactly as before.
class BadgeInput : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultKeyGap{30};
    /// The whole read, without blanks around it.
    [[nodiscard]] static QRegularExpression defaultPattern();

    /// `keyGap` as BadgeBurst takes it (zero: off); `pattern` holds one capture group, the code,
    /// and must match the whole read.
    BadgeInput(std::chrono::milliseconds keyGap, const QRegularExpression &pattern,
               QObject *parent = nullptr);

    /// Takes the key presses that reach `watched`, a QQuickWindow.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /// A reader's burst ended and the pattern picked `code` out of it.
    void read(const QString &code);
    /// A reader's burst ended that the pattern does not match, or gives an empty code for.
    void unreadable();

private:
    void rememberField(QObject *window);
    void restoreField();

    BadgeBurst m_burst;
    QRegularExpression m_wholeRead;
    // The text field that the burst's first character went to, with what it held before it.
    QPointer<QQuickItem> m_field;
    QString m_fieldText;
    int m_fieldCursor = 0;
};
