#include "app/ui/gewichtungrahmen.h"

#include <memory>

#include <QMdiArea>

#include "app/ui/einzelfenster.h"
#include "app/ui/fensterrahmen.h"
#include "app/ui/mainframe.h"
#include "app/ui/vorlagenrahmen.h"
#include "app/vorlagen.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fenster_gewichtung.h"
#include "document/hdoc.h"
#include "model/untdatenbank.h"
#include "optimiser/gewichtung.h"
#include "optimiser/ui/gewichtungform.h"

namespace {

void GewFensterOeffnen(CStatischesFenster& fenster)
{
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, EinzelVorlage<CChildFrameGewichtung>());
    if (offen.rahmen == nullptr) return;
    offen.rahmen->raise();
    if (auto* form = offen.rahmen->findChild<CGewichtungForm*>()) form->OnInitialUpdate();
}

}  // namespace

CChildFrameGewichtung::CChildFrameGewichtung(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameGewichtung::~CChildFrameGewichtung() { CDbTabUser::ResetRecht(); }

void CChildFrameGewichtung::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(gewichtung::kTitelText, 1)));
}

void GewichtungFensterAnmelden()
{
    RegisterRahmenKlasse(CChildFrameGewichtung::kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameGewichtung(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(CChildFrameGewichtung::kAnsichtKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new CGewichtungForm(&rahmen);
    });
    SetFensterOeffner(FensterTyp("Gw"), [](CStatischesFenster& fenster, int /*argument*/) { GewFensterOeffnen(fenster); });
}

void GewichtungOeffnen() { TheGewichtungFenster().Open(0); }
