#pragma once
// The button row of an administration list (dialog 1121): New and Delete
// on the left, OK and Cancel on the right, added to the dialog's layout.

class QBoxLayout;
class QDialog;
class QPushButton;

struct CListenKnoepfe {
    QPushButton* neu = nullptr;
    QPushButton* loeschen = nullptr;
};

CListenKnoepfe ListenKnoepfe(QDialog& dialog, QBoxLayout& layout);
