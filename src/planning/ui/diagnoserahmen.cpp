#include "planning/ui/diagnoserahmen.h"

#include <QMdiArea>

#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "planning/diagfenster.h"
#include "planning/ui/diagansichten.h"

namespace {

constexpr int kDiagKeinUnterricht = 10025;

bool DiagnoseHatUnterricht()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if ((unt->m_nFlags2 & CUnt::kGeloescht) == 0 && (unt->m_nFlags & CUnt::kIgnoriert) == 0) return true;
    }
    return false;
}

void DiagnoseFensterOeffnen(CStatischesFenster& fenster)
{
    if (!DiagnoseHatUnterricht()) {
        ShowMeldung(kDiagKeinUnterricht);
        return;
    }
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CChildFrameDiagnose>());
    CHorixMDIChildWnd* rahmen = offen.rahmen;
    if (rahmen == nullptr) return;
    if (rahmen->isMinimized()) rahmen->showNormal();
    rahmen->raise();
    if (!offen.neu) return;
    TheDiagFenster().m_pRahmen = rahmen;
    if (auto* ansicht = rahmen->findChild<CDiagAnsicht*>()) {
        QObject::connect(rahmen, &QMdiSubWindow::aboutToActivate, ansicht, [ansicht] { ansicht->Aktiviert(); });
        ansicht->OnInitialUpdate();
    }
}

}  // namespace

CChildFrameDiagnose::CChildFrameDiagnose(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameDiagnose::~CChildFrameDiagnose() { TheDiagFenster().m_pRahmen = nullptr; }

void CChildFrameDiagnose::OnCreateClient() { setWindowTitle(QtText(LinguaText(16020, 1))); }

bool CChildFrameDiagnose::BefehlAusfuehren(int id)
{
    auto* ansicht = findChild<CDiagAnsicht*>();
    if (ansicht != nullptr && id == kKopieren) {
        ansicht->m_pListe->Kopieren();
        return true;
    }
    if (ansicht != nullptr && id == kDrucken) {
        ansicht->Drucken();
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

void DiagnoseFensterAnmelden()
{
    AnsichtsRahmenAnmelden<CChildFrameDiagnose, CDiagAnsicht>();
    SetFensterOeffner(FensterTyp("Di"), [](CStatischesFenster& fenster, int /*argument*/) { DiagnoseFensterOeffnen(fenster); });
}

void DiagnoseOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Di"))) fenster->Open(0);
}
