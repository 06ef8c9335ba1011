#include "app/ui/zeitrasterrahmen.h"

#include "app/ui/einzelfenster.h"
#include "app/ui/fensterrahmen.h"
#include "app/ui/sheetfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"
#include "model/untdatenbank.h"
#include "settings/ui/zrpropsheet.h"

namespace {

constexpr int kZrKopieren = 57634;
constexpr int kZrEinfuegen = 57637;
constexpr int kZrBreite = 610;
constexpr int kZrHoehe = 450;

void ZrFensterOeffnen(CStatischesFenster& fenster) { SheetFensterOeffnen<CZeitrasterForm>(fenster, EinzelVorlage<CChildFrameZeitraster>(), kZrBreite, kZrHoehe, CChildFrameZeitraster::kBeschaeftigt); }

}  // namespace

CChildFrameZeitraster::CChildFrameZeitraster(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameZeitraster::~CChildFrameZeitraster() { CDbTabUser::ResetRecht(); }

void CChildFrameZeitraster::OnCreateClient() { setWindowTitle(QtText(LinguaText(8102, 1))); }

bool CChildFrameZeitraster::BefehlAusfuehren(int id)
{
    auto* form = findChild<CZeitrasterForm*>();
    if (form != nullptr && id == kZrKopieren) {
        form->OnEditCopy();
        return true;
    }
    if (form != nullptr && id == kZrEinfuegen) {
        form->OnEditPaste();
        return true;
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameZeitraster::BefehlFrei(int id) const
{
    if (id == kZrKopieren || id == kZrEinfuegen) {
        const auto* form = findChild<CZeitrasterForm*>();
        return form != nullptr && form->Sheet() != nullptr && form->Sheet()->TageSeite() != nullptr;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

void ZeitrasterFensterAnmelden()
{
    RegisterRahmenKlasse(CChildFrameZeitraster::kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrameZeitraster(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(CChildFrameZeitraster::kAnsichtKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new CZeitrasterForm(&rahmen);
    });
    SetFensterOeffner(FensterTyp("Zr"), [](CStatischesFenster& fenster, int /*argument*/) { ZrFensterOeffnen(fenster); });
}

void ZeitrasterOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Zr"))) fenster->Open(0);
}
