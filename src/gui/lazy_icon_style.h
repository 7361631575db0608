#pragma once

// The application's style: the one Qt chose (the platform's, or -style), except that its standard icons are made when
// first drawn instead of when asked for. A menu bar asks for one at its making, and reading the icon's images loads
// Qt's image plugins: a good part of the main window's start-up, for a button that is seldom shown.

void installLazyIconStyle();
