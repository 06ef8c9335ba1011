#include "settings/ui/zeitrasterrahmen.h"

#include "base/standardbefehle.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/fensterrahmen.h"
#include "settings/ui/sheetfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/fensterliste.h"
#include "document/fenster_statisch.h"
#include "model/untdatenbank.h"
#include "settings/ui/zrpropsheet.h"

namespace {

constexpr int kZrKopieren = befehl::kKopieren;
constexpr int kZrEinfuegen = befehl::kEinfuegen;
constexpr int kZrBreite = 610;
constexpr int kZrHoehe = 450;

void ZrFensterOeffnen(CStatischesFenster& fenster)
{
    SheetFensterOeffnen<CZeitrasterForm>(fenster, EinzelVorlage<CChildFrameZeitraster>(), kZrBreite, kZrHoehe,
                                         CChildFrameZeitraster::kBeschaeftigt);
}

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
    AnsichtsRahmenAnmelden<CChildFrameZeitraster, CZeitrasterForm>();
    SetFensterOeffner(FensterTyp("Zr"), [](CStatischesFenster& fenster, int /*argument*/) { ZrFensterOeffnen(fenster); });
}

void ZeitrasterOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Zr"))) fenster->Open(0);
}
