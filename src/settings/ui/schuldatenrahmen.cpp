#include "settings/ui/schuldatenrahmen.h"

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
#include "settings/ui/schuldaten_seiten.h"

namespace {

constexpr int kSdBreite = 530;
constexpr int kSdHoehe = 400;

void SdFensterOeffnen(CStatischesFenster& fenster)
{
    SheetFensterOeffnen<CSchuldatenForm>(fenster, EinzelVorlage<CChildFrameSchuldaten>(), kSdBreite, kSdHoehe,
                                         CChildFrameSchuldaten::kBeschaeftigt);
}

}  // namespace

CChildFrameSchuldaten::CChildFrameSchuldaten(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar));
}

CChildFrameSchuldaten::~CChildFrameSchuldaten() { CDbTabUser::ResetRecht(); }

void CChildFrameSchuldaten::OnCreateClient() { setWindowTitle(QtText(LinguaText(8096, 1))); }

void SchuldatenFensterAnmelden()
{
    AnsichtsRahmenAnmelden<CChildFrameSchuldaten, CSchuldatenForm>();
    SetFensterOeffner(FensterTyp("Su"), [](CStatischesFenster& fenster, int /*argument*/) { SdFensterOeffnen(fenster); });
}

void SchuldatenOeffnen()
{
    if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Su"))) fenster->Open(0);
}
