#include "session/login_form.h"

void LoginForm::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit changed();
}

void LoginForm::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    m_pin = pin;
    emit changed();
}

QString LoginForm::problem() const
{
    if (m_code.isEmpty())
        return tr("Enter employee code.");
    if (m_pin.isEmpty())
        return tr("Enter your pin.");
    return {};
}
