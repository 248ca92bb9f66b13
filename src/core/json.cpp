/*
 * Parses and prints JSON text, and reads typed members out of objects so that a wrong shape
 * becomes an exception naming the key. The date readers go through the text readers first, so a
 * date can fail for its type or, later, in iso_date::parse for its format. A value that is not an
 * object reads as one without the member, because find then gives end().
 */
#include "core/json.h"

#include "core/iso_date.h"

#include <stdexcept>
#include <string>

namespace json {

Json parse(const QString &text)
{
    const std::string utf8 = text.toStdString();
    // The parser itself keeps its nesting on the heap; the check stops it at the first value too deep.
    const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t event, Json &) {
        // A start event reports how many containers already enclose it, 0 at the top level: the
        // 64th nested array arrives with depth 63 and passes, the 65th with 64 and throws.
        if (depth >= maxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw std::length_error("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
        // Returning false would silently drop the value from the result instead of failing.
        return true;
    };
    return Json::parse(utf8, depthLimit);
}

QString dump(const Json &value)
{
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<QString> optionalText(const Json &object, std::string_view key)
{
    const auto member = object.find(key);
    if (member == object.end() || member->is_null())
        return std::nullopt;
    if (!member->is_string())
        throw std::invalid_argument("\"" + std::string(key) + "\" must be text, got " + member->type_name());
    return QString::fromStdString(member->get<std::string>());
}

QString requiredText(const Json &object, std::string_view key)
{
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        throw std::invalid_argument("\"" + std::string(key) + "\" must be text, got " +
                                    (member == object.end() ? "nothing" : member->type_name()));
    return QString::fromStdString(member->get<std::string>());
}

QDateTime requiredDate(const Json &object, std::string_view key)
{
    return iso_date::parse(requiredText(object, key));
}

void requireObject(const Json &value, std::string_view what)
{
    if (!value.is_object())
        throw std::invalid_argument(std::string(what) + " must be an object, got " + value.type_name());
}

void requireArray(const Json &value, std::string_view what)
{
    if (!value.is_array())
        throw std::invalid_argument(std::string(what) + " must be an array, got " + value.type_name());
}

std::optional<QDateTime> optionalDate(const Json &object, std::string_view key)
{
    const std::optional<QString> text = optionalText(object, key);
    if (!text)
        return std::nullopt;
    return iso_date::parse(*text);
}

bool sameContent(const Json &a, const Json &b)
{
    // The ordered type keeps members as a sequence, so its own comparison would tell {"a":1,"b":2}
    // from {"b":2,"a":1}. Converting sorts the keys at every level; array order still counts.
    return nlohmann::json(a) == nlohmann::json(b);
}

} // namespace json
