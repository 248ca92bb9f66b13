#include "support/stage_test.h"

namespace test {

void StageTest::initTestCase()
{
    m_app = std::make_unique<App>(m_server.baseUrl());
}

} // namespace test
