// The server's answer: its first line holds the status and the content type ("401 application/json;
// charset=utf-8"), the rest is the body. Decoded as text, then through the rule every employee request
// applies, then, on failure, to the message a screen shows.
#include "core/failure.h"
#include "net/api_answer.h"
#include "net/api_failure.h"

#include "fuzz_input.h"

namespace {

ApiAnswer answerOf(const QByteArray &input)
{
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray head = lineEnd < 0 ? input : input.left(lineEnd);
    const qsizetype space = head.indexOf(' ');
    ApiAnswer answer;
    answer.status = head.left(space < 0 ? head.size() : space).toInt();
    answer.contentType = space < 0 ? QByteArray() : head.mid(space + 1);
    answer.body = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ApiAnswer answer = answerOf(fuzz::bytesOf(data, size));
    try {
        (void)answer.text();
    } catch (const ApiFailure &) {
        // Text that is not valid in its charset is refused with this failure, and only with it.
    }
    try {
        (void)json::dump(successBody(answer, 200, QStringLiteral("Not found.")));
    } catch (...) {
        // The controllers' failure rule takes whatever was raised.
        const std::exception_ptr failure = std::current_exception();
        (void)failureOf(failure);
        (void)describeForLog(failure);
    }
    return 0;
}
