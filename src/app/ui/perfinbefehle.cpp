#include "app/ui/perfinbefehle.h"

#include <QApplication>
#include <QVariant>

#include "base/standardbefehle.h"
#include "document/befehlsweg.h"
#include "app/optimierungsbefehl.h"
#include "app/periodenoptimierung.h"
#include "app/ui/mainframe.h"
#include "optimiser/ui/optplaenerahmen.h"
#include "views/ui/perfinrahmen.h"
#include "views/ui/spezialrahmen.h"
#include "base/happ.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinhaken.h"
#include "calendar/ui/perfinansicht.h"
#include "calendar/ui/auswahldlg.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/untdatenbank.h"
#include "planning/meldungen.h"

namespace {

constexpr int kJahresPlanung = befehl::kJahresPeriodenPlanung;
constexpr int kSchwerpunktBildung = befehl::kSchwerpunktBildung;
constexpr int kMehrperiodenOpt = befehl::kMehrperiodenOptimierung;
constexpr char kPerFinArt[] = "perfinArt";

CMainFrame* PerFinHauptfenster()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->m_pMainFrame : nullptr;
}

bool PerFinBefehlErlaubt()
{
    const CMainFrame* frame = PerFinHauptfenster();
    return frame == nullptr || CheckCommandAllowed(frame->BefehlsLage(), befehl::kMeldungZeigen) == 0;
}

// The open planning frame of the descriptor's kind, or null.
CSpezialRahmen* PerFinRahmenVon(const CFensterPerFin& fenster)
{
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePerFin", fenster.GetArt() == CFensterPerFin::kSchwerpunkt ? '1' : '0');
    if (rahmen == nullptr || rahmen->property(kPerFinArt).toInt() != fenster.GetArt()) return nullptr;
    return rahmen;
}


void MehrperiodenOptimierung()
{
    CPeriodenOptDienste dienste;
    dienste.m_fnAuswahl = [](std::vector<CAuswahlZeile>& zeilen, const std::string& titel,
                             const std::vector<std::string>& koepfe) {
        CAuswahlDlg dlg(zeilen, titel, koepfe, PerFinHauptfenster());
        if (dlg.exec() != QDialog::Accepted) return false;
        zeilen = dlg.Zeilen();
        return true;
    };
    dienste.m_fnDiagnose = [](const std::vector<std::uint16_t>& anzahlen) { return TheMeldungen().Check(1, anzahlen); };
    dienste.m_fnLauf = [] {
        if (CHDoc* doc = CHDoc::GetAktuell()) OptimierungStarten(*doc);
    };
    dienste.m_fnStatusSchliessen = [] {
        CMainFrame* frame = PerFinHauptfenster();
        if (auto* status = frame != nullptr ? frame->findChild<CChildFrameOptPlaene*>() : nullptr) status->close();
    };
    PeriodenOptimierung(dienste);
    if (CMainFrame* frame = PerFinHauptfenster()) frame->UpdateToolbars();
}

}  // namespace

void PerFinRahmenAnmelden()
{
    CPerFinRahmenDienste dienste;
    dienste.m_fnIstOffen = [](CFensterPerFin& fenster) { return PerFinRahmenVon(fenster) != nullptr; };
    dienste.m_fnNachVorne = [](CFensterPerFin& fenster) {
        if (CSpezialRahmen* rahmen = PerFinRahmenVon(fenster)) {
            if (rahmen->isMinimized()) rahmen->showNormal();
            rahmen->raise();
            rahmen->setFocus();
        }
    };
    dienste.m_fnOeffnen = [](CFensterPerFin& fenster) {
        CSpezialRahmen* rahmen = PerFinFensterOeffnen(fenster.GetArt());
        if (rahmen == nullptr) {
            CDb::EndAktion(fenster.m_nDbAktion, fenster.m_nDbUnter, 0);
            return;
        }
        rahmen->setProperty(kPerFinArt, fenster.GetArt());
        // The database action begun for the window lasts while it is open.
        QObject::connect(rahmen, &QObject::destroyed,
                         [aktion = fenster.m_nDbAktion, unter = fenster.m_nDbUnter] { CDb::EndAktion(aktion, unter, 0); });
    };
    dienste.m_fnBeschaeftigt = [](CFensterPerFin& fenster, bool beschaeftigt) {
        if (CSpezialRahmen* rahmen = PerFinRahmenVon(fenster)) {
            const auto ohne = static_cast<std::uint8_t>(rahmen->GetFlags() & ~CHorixMDIChildWnd::kCloseIgnorieren);
            rahmen->SetFlags(static_cast<std::uint8_t>(ohne | (beschaeftigt ? CHorixMDIChildWnd::kCloseIgnorieren : 0)));
        }
        if (beschaeftigt) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };
    dienste.m_fnSchliessen = [](CFensterPerFin& fenster) {
        if (CSpezialRahmen* rahmen = PerFinRahmenVon(fenster)) rahmen->close();
    };
    dienste.m_fnLeisteNeu = [] {
        if (CMainFrame* frame = PerFinHauptfenster()) frame->UpdateToolbars();
    };
    dienste.m_fnStartfenster = [] { TheDaten().OpenStartWindows(); };
    dienste.m_fnSchwerpunktCombo = [](CFensterPerFin& fenster) {
        if (CSpezialRahmen* rahmen = PerFinRahmenVon(fenster)) PerFinSchwerpunktComboFuellen(*rahmen, fenster);
    };
    SetPerFinRahmenDienste(std::move(dienste));
    SetPerFinAnsicht([](CFensterPerFin& fenster) {
        if (CSpezialRahmen* rahmen = PerFinRahmenVon(fenster)) PerFinPanesAktualisieren(*rahmen);
    });
}

void PerFinBefehleAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(kJahresPlanung, [](int) {
        if (PerFinBefehlErlaubt()) ThePerFin(CFensterPerFin::kJahr).Open(0);
    });
    weg.Registrieren(kSchwerpunktBildung, [](int) {
        if (PerFinBefehlErlaubt()) ThePerFin(CFensterPerFin::kSchwerpunkt).Open(0);
    });
    weg.Registrieren(kMehrperiodenOpt, [](int) {
        if (PerFinBefehlErlaubt()) MehrperiodenOptimierung();
    });
}
