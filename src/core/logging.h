#pragma once

#include <QLoggingCategory>

// Off below warning unless QT_LOGGING_RULES turns them on (e.g. "pellum.*.info=true").
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
