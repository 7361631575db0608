#pragma once

// The dialogs' own items for the context menus of their result fields (see GroupedNumberField, which builds them).

class QAction;
class QWidget;

// "Показать по шагам", owned by the dialog; the dialog connects what it does.
QAction* makeShowStepsAction(QWidget& dialog);
