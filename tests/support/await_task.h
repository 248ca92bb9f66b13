#pragma once

#include "core/blocking_wait.h"

namespace test {

/// The task's result, or its failure rethrown, once it has ended.
template <typename T> T await(QCoro::Task<T> task)
{
    return blockingWait(std::move(task));
}

} // namespace test
