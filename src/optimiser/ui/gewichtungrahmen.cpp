#include "optimiser/ui/gewichtungrahmen.h"

#include <memory>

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
#include "optimiser/fenster_gewichtung.h"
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
    AnsichtsRahmenAnmelden<CChildFrameGewichtung, CGewichtungForm>();
    SetFensterOeffner(FensterTyp("Gw"), [](CStatischesFenster& fenster, int /*argument*/) { GewFensterOeffnen(fenster); });
}

void GewichtungOeffnen() { TheGewichtungFenster().Open(0); }
