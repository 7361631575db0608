#pragma once

// Context menus of the dialogs' result fields: what the field itself offers, then the dialog's own items.

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The menu a right click on field opens: an edit's standard menu, then a separator and the extra actions; a label
// offers the extra actions only. The caller owns the menu.
QMenu* buildContextMenu(QWidget& field, const QList<QAction*>& extra);

// Makes a right click on field open buildContextMenu(field, extra).
void appendToContextMenu(QWidget& field, const QList<QAction*>& extra);

// "Показать по шагам", owned by the dialog; the dialog connects what it does.
QAction* makeShowStepsAction(QWidget& dialog);
