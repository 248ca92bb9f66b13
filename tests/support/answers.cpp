#include "support/answers.h"

#include "support/fixture.h"

namespace test {

nlohmann::json employeeRecord()
{
    return fixture("login_answer.json").at("employee");
}

nlohmann::json employeeRecord(const std::string &name, const nlohmann::json &designation)
{
    nlohmann::json employee = employeeRecord();
    employee["name"] = name;
    employee["designation"] = designation;
    return employee;
}

std::string loginAnswer(const nlohmann::json &employee, const nlohmann::json &attendance)
{
    nlohmann::json answer = fixture("login_answer.json");
    answer["employee"] = employee;
    answer["attendance"] = attendance;
    return answer.dump();
}

std::string announcementsAnswer(const std::string &title)
{
    nlohmann::json answer = fixture("announcements.json");
    answer.at("announcements").at(0)["title"] = title;
    return answer.dump();
}

std::string leaveRequestsAnswer(const std::string &remark, const std::string &status)
{
    nlohmann::json answer = fixture("leave_requests.json");
    nlohmann::json &request = answer.at("leave_requests").at("data").at(0);
    request["remark"] = remark;
    request["status"] = status;
    return answer.dump();
}

} // namespace test
