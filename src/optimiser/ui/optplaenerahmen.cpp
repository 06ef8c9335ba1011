#include "optimiser/ui/optplaenerahmen.h"

#include <memory>

#include <QCloseEvent>
#include <QMdiArea>

#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "optimiser/optimierung.h"
#include "optimiser/optstatus.h"
#include "optimiser/ui/optstatusview.h"

namespace {

void OptFensterOeffnen(CStatischesFenster& fenster)
{
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CChildFrameOptPlaene>());
    CHorixMDIChildWnd* rahmen = offen.rahmen;
    if (rahmen == nullptr) return;
    if (rahmen->isMinimized()) rahmen->showNormal();
    rahmen->raise();
    if (!offen.neu) return;
    // A run that starts marks the document changed.
    if (COptimierung::GetPlanung() != 0) offen.doc->SetModifiedFlag(true);
    if (auto* ansicht = rahmen->findChild<COptStatus*>()) {
        QObject::connect(ansicht, &COptStatus::schliessen, rahmen, [rahmen] { rahmen->close(); });
        ansicht->OnInitialUpdate();
    }
}

}  // namespace

CChildFrameOptPlaene::CChildFrameOptPlaene(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameOptPlaene::~CChildFrameOptPlaene() = default;

void CChildFrameOptPlaene::OnCreateClient()
{
    setWindowTitle(QtText(COptimierung::GetPlanung() == 0 ? LinguaText(6070, 9) : LinguaText(16016, 1)));
}

void CChildFrameOptPlaene::closeEvent(QCloseEvent* event)
{
    CHorixMDIChildWnd::closeEvent(event);
    if (!event->isAccepted()) return;
    if (auto* ansicht = findChild<COptStatus*>()) ansicht->OnDestroy();
}

void OptPlaeneFensterAnmelden()
{
    AnsichtsRahmenAnmelden<CChildFrameOptPlaene, COptStatus>();
    SetFensterOeffner(FensterTyp("Op"), [](CStatischesFenster& fenster, int /*argument*/) { OptFensterOeffnen(fenster); });
    SetOptPlaeneOeffner([] { OptPlaeneOeffnen(); });
}

void OptPlaeneOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Op"))) fenster->Open(0);
}
