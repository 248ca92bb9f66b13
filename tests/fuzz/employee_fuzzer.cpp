// The login answer read into the employee with their attendance, then stored and shown.
#include "records/employee.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const Employee employee = Employee::fromJson(fuzz::answerBody(data, size));
        (void)json::dump(employee.toJson());
        (void)employee.isCheckedIn();
    } catch (const std::exception &) {
        // A malformed answer is refused with an exception; only a crash or a sanitizer's report counts.
    }
    return 0;
}
