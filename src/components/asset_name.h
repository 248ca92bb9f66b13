#pragma once

#include <QStringView>

#include <algorithm>

/// Whether `name` can name one of the application's asset files: lowercase letters, digits and
/// underscores only, so that nothing taken from an image URL leaves the assets' folder.
inline bool isAssetName(QStringView name)
{
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}
