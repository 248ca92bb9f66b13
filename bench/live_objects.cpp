#include "live_objects.h"

#include <QtCore/private/qhooks_p.h>

#include <atomic>

namespace bench {
namespace {

std::atomic_long s_live{0};

void added(QObject *)
{
    ++s_live;
}

void removed(QObject *)
{
    --s_live;
}

} // namespace

void countLiveObjects()
{
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

long liveObjects()
{
    return s_live;
}

} // namespace bench
