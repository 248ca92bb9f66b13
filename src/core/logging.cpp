/*
 * Defines the logging categories under one name prefix, so a single wildcard rule reaches them
 * together.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcNet, "pellum.net", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStore, "pellum.store", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSession, "pellum.session", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "pellum.ui", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "pellum.settings", QtWarningMsg)
