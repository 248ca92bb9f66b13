#pragma once

#include <QFont>
#include <QList>

/// The fonts the login page draws its texts in (LoginPage.qml with its clock, fields, button and
/// footer), from the application's text theme. Start-up has their engines made while the window
/// compiles, so that making the page does not wait for them; a font missing here is only made later.
[[nodiscard]] QList<QFont> loginPageFonts();
