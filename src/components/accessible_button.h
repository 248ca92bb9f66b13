#pragma once

// Qt 6.4 tells assistive technology that every Quick item is enabled, and its Press action clicks
// a disabled button. Buttons (ButtonArea and the buttons made from it) get an interface that reports
// the disabled state, announces its changes and ignores Press while disabled, as widget buttons do.
// Called before the first window is made; calling it again changes nothing.
void installAccessibleButtons();
