#pragma once

#include <QObject>

/// Keeps a kiosk's window open: a close asked for from the keyboard (Alt+F4) or by the window
/// manager is refused, so that the desktop is never left to whoever stands at the terminal. Once the
/// user's session or the machine ends (endSession()), closes go through and the application quits.
class CloseGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Lets every window close from now on and quits the application.
    void endSession();

    /// Refuses the close events that reach `watched` (the window) until the session ends.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_ending = false;
};
