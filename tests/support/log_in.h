#pragma once

#include "support/answers.h"
#include "support/app_window.h"
#include "support/fake_server.h"

#include <string>

namespace test {

/// Answers logins with `answer`, logs employee 1023 in through the session controller and waits
/// until the dashboard shows, its transition ended.
void logIn(AppWindow &w, FakeServer &server, const std::string &answer = loginAnswer());

} // namespace test
