#pragma once

#include "graphics/renderer_setting.h"
#include "net/proxy_setting.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>

namespace test {

/// An option's value as an administrator writes it in the setting, the policy or on the command line.
inline QString textOf(const QString &value)
{
    return value;
}
inline QString textOf(std::chrono::seconds value)
{
    return QString::number(value.count());
}
inline QString textOf(std::chrono::milliseconds value)
{
    return QString::number(value.count());
}
inline QString textOf(const QRegularExpression &value)
{
    return value.pattern();
}
inline QString textOf(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString textOf(RendererSetting value)
{
    return rendererSetting::text(value);
}
inline QString textOf(const QStringList &value)
{
    return value.join(u',');
}
inline QString textOf(const ProxySetting &value)
{
    return value.text();
}

} // namespace test
