// The list of leave requests, read into records.
#include "records/leave_request.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        (void)LeaveRequest::fromList(fuzz::answerBody(data, size));
    } catch (const std::exception &) {
        // A malformed answer is refused with an exception; only a crash or a sanitizer's report counts.
    }
    return 0;
}
