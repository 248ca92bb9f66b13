#include "kiosk/idle_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>

using namespace std::chrono;

namespace {

// A mouse event that Qt made from a touch comes from the touch screen: nobody moved a pointer.
bool isPointerMovement(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        return static_cast<const QSinglePointEvent *>(event)->pointingDevice()->type() !=
               QInputDevice::DeviceType::TouchScreen;
    default:
        return false;
    }
}

} // namespace

IdleCursor::IdleCursor(milliseconds delay, Now now, QObject *parent)
    : QObject(parent)
    , m_delay(delay)
    , m_now(std::move(now))
    , m_lastMove(m_now())
{
    // Not restarted at every movement: when it fires early, it waits for what is left.
    m_check.setSingleShot(true);
    connect(&m_check, &QTimer::timeout, this, &IdleCursor::hideIfIdle);
    m_check.start(m_delay);
}

IdleCursor::~IdleCursor()
{
    setHidden(false);
}

void IdleCursor::hideIfIdle()
{
    const auto still = duration_cast<milliseconds>(m_now() - m_lastMove);
    if (still >= m_delay)
        setHidden(true);
    else
        m_check.start(m_delay - still);
}

bool IdleCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (isPointerMovement(event)) {
        m_lastMove = m_now();
        setHidden(false);
        if (!m_check.isActive())
            m_check.start(m_delay);
    }
    return QObject::eventFilter(watched, event);
}

void IdleCursor::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    // The override wins over the shapes that items set on hover (the text fields' I-beam).
    if (hidden)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
