#include "kiosk/badge_input.h"

#include "core/logging.h"

#include <QEvent>
#include <QQuickWindow>

namespace {

bool holdsText(const QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

} // namespace

QRegularExpression BadgeInput::defaultPattern()
{
    return QRegularExpression(QStringLiteral(R"(\s*(.*?)\s*)"));
}

BadgeInput::BadgeInput(std::chrono::milliseconds keyGap, const QRegularExpression &pattern, QObject *parent)
    : QObject(parent)
    , m_burst(keyGap)
    , m_wholeRead(QRegularExpression::anchoredPattern(pattern.pattern()), pattern.patternOptions())
{
}

bool BadgeInput::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod)
        return QObject::eventFilter(watched, event);
    switch (m_burst.take(*event)) {
    case BadgeBurst::Step::Starts:
        // Only the next key shows whether this one is a reader's: the character goes on to its field,
        // which is taken back to this if the burst turns out to be a read.
        rememberField(watched);
        break;
    case BadgeBurst::Step::Ends: {
        restoreField();
        const QRegularExpressionMatch match = m_wholeRead.match(m_burst.read());
        const QString code = match.captured(1);
        if (!match.hasMatch() || code.isEmpty()) {
            qCInfo(lcUi) << "A badge was read that badge-pattern does not match";
            emit unreadable();
        } else {
            emit read(code);
        }
        // Neither moves the focus on nor submits anything.
        return true;
    }
    case BadgeBurst::Step::Continues:
    case BadgeBurst::Step::Other:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BadgeInput::rememberField(QObject *window)
{
    const auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    QQuickItem *focused = quickWindow ? quickWindow->activeFocusItem() : nullptr;
    m_field = holdsText(focused) ? focused : nullptr;
    if (!m_field)
        return;
    m_fieldText = m_field->property("text").toString();
    m_fieldCursor = m_field->property("cursorPosition").toInt();
}

void BadgeInput::restoreField()
{
    if (!m_field)
        return;
    m_field->setProperty("text", m_fieldText);
    m_field->setProperty("cursorPosition", m_fieldCursor);
    m_field = nullptr;
}
