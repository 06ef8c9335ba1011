#pragma once
// CListeView is the view through which a list is printed or previewed: it
// runs the print and preview commands for the current list.

#include <QWidget>

class CListe;

class CListeView : public QWidget {
    Q_OBJECT
public:
    explicit CListeView(QWidget* parent = nullptr);
};
