#include "support/log_in.h"

#include <QTest>

namespace test {

nlohmann::json employeeRecord(const std::string &name, const nlohmann::json &designation)
{
    return {{"name", name}, {"code", "1023"}, {"designation", designation}};
}

std::string loginAnswer(const nlohmann::json &employee, const nlohmann::json &attendance)
{
    return nlohmann::json{{"access_token", "tok-1"}, {"employee", employee}, {"attendance", attendance}}
        .dump();
}

void logIn(AppWindow &w, FakeServer &server, const std::string &answer)
{
    server.answer("POST", "/api/login", {200, answer});
    w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
    QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
    w.settle();
}

} // namespace test
