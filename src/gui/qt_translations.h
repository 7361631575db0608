#pragma once

// Qt's own texts (file dialogs, standard buttons, the edits' context menus) in Russian, like the windows' own.

class QCoreApplication;

// Loads qtbase_ru.qm from Qt's translations folder into the application. When it is missing the program starts
// all the same, in Qt's English, with a note on standard error; returns whether it was loaded.
bool installQtTranslations(QCoreApplication& application);
