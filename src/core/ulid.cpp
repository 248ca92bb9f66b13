#include "core/ulid.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cstring>

namespace ulid {
namespace {

constexpr char alphabet[] = "0123456789abcdefghjkmnpqrstvwxyz";

// Writes `characters` base-32 digits of the big-endian number held in `bytes`, most significant first.
void appendGroup(QString &out, const std::uint8_t *bytes, int byteCount, int characters)
{
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | bytes[i];
    for (int shift = (characters - 1) * 5; shift >= 0; shift -= 5)
        out.append(QLatin1Char(alphabet[(value >> shift) & 0x1f]));
}

} // namespace

QString text(std::uint64_t epochMilliseconds, const RandomPart &random)
{
    std::array<std::uint8_t, 6> time{};
    for (int i = 5; i >= 0; --i) {
        time[i] = static_cast<std::uint8_t>(epochMilliseconds & 0xff);
        epochMilliseconds >>= 8;
    }
    QString out;
    out.reserve(26);
    appendGroup(out, time.data(), 6, 10);
    appendGroup(out, random.data(), 5, 8);
    appendGroup(out, random.data() + 5, 5, 8);
    return out;
}

QString generate()
{
    // Only the OS entropy source: the code identifies the terminal and must not be guessable.
    std::array<quint32, 3> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    RandomPart random{};
    std::memcpy(random.data(), words.data(), random.size());
    return text(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()), random);
}

} // namespace ulid
