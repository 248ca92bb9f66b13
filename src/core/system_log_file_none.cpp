#include "core/system_log_file.h"

SystemLogFile systemLogFile()
{
    return {};
}
