#pragma once
// Command befehl::kMdlAbrechnung, the Austrian extra duty: the salary window for schools of
// type "HS" and "BS", else the extra-duty window. Every call makes a new
// descriptor (interfaces/austria/atfenster.h) and opens one more window,
// which owns the descriptor and its own document template; the window is
// titled "MDL-Abrechnung" and holds the view with the sheet.

#include <memory>

#include "document/ui/mdichild.h"

class CBefehlsWeg;
class CFensterATMonat;
class CHorixDocTemplate;
class QMdiArea;

class CChildFrameATMonat : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    // The frame takes the template it was made through and the descriptor.
    CChildFrameATMonat(CHDoc& doc, std::unique_ptr<CHorixDocTemplate> vorlage, std::unique_ptr<CFensterATMonat> fenster);
    // The descriptor writes the placement the frame left in it.
    ~CChildFrameATMonat() override;

    [[nodiscard]] CFensterATMonat& Fenster() const { return *m_pFenster; }

private:
    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
    std::unique_ptr<CFensterATMonat> m_pFenster;
};

// Opens the window of the descriptor in the area for the document; null
// when it could not be made.
CChildFrameATMonat* ATMonatsFensterOeffnen(std::unique_ptr<CFensterATMonat> fenster, CHDoc& doc, QMdiArea& bereich);
// CMainFrame::OnATMDL: the country check (40115.1), then the window of the
// school type.
void OnATMDL();
// Registers command befehl::kMdlAbrechnung.
void ATMDLAnmelden(CBefehlsWeg& weg);
