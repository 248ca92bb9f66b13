#pragma once

#include <QString>

class QQmlApplicationEngine;

/// Shows `message`, why the terminal cannot start, in a window of its own loaded by `engine`, in
/// place of the terminal's window.
void showSetupProblem(QQmlApplicationEngine &engine, const QString &message);
