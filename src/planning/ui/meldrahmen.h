#pragma once
// CMeldChildWnd: the frame of the non-modal message window (the form
// CMeldDlg of planning/ui), opened by CMeldungen::OpenWindow. At most one
// exists; the program's collection knows it while it is open. It keeps the
// template it was made through and never asks to save when it closes.

#include <memory>

#include "document/ui/mdichild.h"
#include "planning/meldliste.h"

class CMeldDlg;

class CMeldChildWnd : public CHorixMDIChildWnd, public IMeldFenster {
    Q_OBJECT
public:
    CMeldChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CMeldChildWnd() override;

    void VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage);
    [[nodiscard]] CMeldDlg* Form() const;

    void Fuellen() override;
    void Zerstoeren() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // Message 0x8010: the collection is cleared and the window goes.
    bool event(QEvent* ereignis) override;

private:
    void Vergessen();

    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
};

// Opens the message window (OpenMeldWindow): a window open before clears
// the collection and goes. Null when no frame can be made.
CMeldChildWnd* OpenMeldWindow();
// Registers frame, form, the opener of the collection's window and the
// modal message list.
void MeldFensterAnmelden();
void MeldFensterAbmelden();
