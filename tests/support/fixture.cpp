#include "support/fixture.h"

#include <QFile>
#include <QString>

namespace test {

nlohmann::json fixture(std::string_view name)
{
    const QString path =
        QStringLiteral(":/test-data/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s: %s", qPrintable(path), qPrintable(file.errorString()));
    const QByteArray text = file.readAll();
    // Parsed without exceptions: a broken fixture is the suite's fault, told as such.
    nlohmann::json parsed = nlohmann::json::parse(text.cbegin(), text.cend(), nullptr, false);
    if (parsed.is_discarded())
        qFatal("fixture %s is not JSON", qPrintable(path));
    return parsed;
}

} // namespace test
