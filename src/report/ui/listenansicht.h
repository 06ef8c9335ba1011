#pragma once
// CListeView is the view through which a list is printed or previewed: it
// runs the print and preview commands for a list (or the current one). A
// list in HTML mode is written as HTML pages instead, and the print command
// that follows prints nothing.

#include <QWidget>

#include <functional>

class CListe;

class CListeView : public QWidget {
    Q_OBJECT
public:
    explicit CListeView(QWidget* parent = nullptr);

    void FilePrint(CListe* liste = nullptr);
    void FilePrintPreview(CListe* liste = nullptr);

protected:
    // The framework's print (or preview) command; the report views run the
    // print job here.
    virtual void DruckBefehl(bool /*vorschau*/) {}

private:
    void Drucken(CListe* liste, bool vorschau);
};

// The print preparation of the current list: 0 (no print) when it is in HTML
// mode or was written as HTML; otherwise the result of `vorbereiten` (the
// print dialog).
int ListeSetPrintInfo(const std::function<int()>& vorbereiten);
