#include "support/log_in.h"

#include "support/api_paths.h"

#include <QTest>

namespace test {

void logIn(AppWindow &w, FakeServer &server, const std::string &answer)
{
    server.answer("POST", apiPath::login, {200, answer});
    w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
    QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
    w.settle();
}

} // namespace test
