#include "views/editsperre.h"

#include "base/meldung.h"
#include "base/programm.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"

using namespace masktyp;

namespace {

IEditSperreDienste*& RegistrierteSperreDienste()
{
    return TheDienste().Platz<IEditSperreDienste>();
}

constexpr int kSperreText = 10005;
constexpr int kSperrePeriodeFixiert = 16532;

int SperreMeldung(int nr)
{
    ShowMeldung(nr);
    return 1;
}

}  // namespace

IEditSperreDienste& EditSperreDienste()
{
    IEditSperreDienste* dienste = RegistrierteSperreDienste();
    return dienste != nullptr ? *dienste : TheDienste().Objekt<IEditSperreDienste>();
}

IEditSperreDienste* SetEditSperreDienste(IEditSperreDienste* dienste)
{
    IEditSperreDienste* vorher = RegistrierteSperreDienste();
    RegistrierteSperreDienste() = dienste;
    return vorher;
}

int CheckEditLock(int flags, int /*nichtGelesen*/, int was, int feldId)
{
    // These fields pass every check but the document's own: a read-only
    // document takes no change at all.
    const bool immer = feldId == 12018 || feldId == 12164 || feldId == 12165;
    char art = ' ';
    std::uint16_t typ = 0;
    if (const CMask0* maske = TheAnsichtenVerw().GetAktMaske(); maske != nullptr && maske->GetMaske() != nullptr) {
        art = maske->m_cArt;
        typ = maske->GetTyp();
    }
    CDaten& daten = TheDaten();
    const bool oesterreich1 = daten.GetLandCode() == "AT" && daten.GetSchulart() == 1;
    if (!immer && oesterreich1 && (art == 'C' || art == 'E')) return SperreMeldung(-(kSperreText * 100 + 8));
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    if (!immer && periode != nullptr && (periode->m_nFlags & CPeriode::kFixiert) != 0 && (flags & kSperreOhnePeriode) == 0) {
        if (typ == kVt || typ == kWv || typ == kAb) return 0;
        return SperreMeldung(kSperrePeriodeFixiert);
    }
    if (const CHDoc* doc = CHDoc::GetAktuell()) {
        const int pruefung = was == kSperreFeld ? 5 : was == kSperreVerarbeitung ? 3 : 1;
        if (!doc->CanModify(pruefung)) return 1;
    }
    if (immer) return 0;
    if (daten.GetLandCode() == "AT" && daten.GetSchulart() != 2 && art == 'W' && typ != 0) {
        return SperreMeldung(-(kSperreText * 100 + 5));
    }
    if ((flags & kSperreBefehle) != 0) {
        if (!EditSperreDienste().BefehlErlaubt(was == kSperreFeld ? 3 : 1)) return 1;
        if (HDocUmgebung().IsOptimierungAktiv()) return SperreMeldung(-(kSperreText * 100 + was));
    }
    if ((flags & kSperreVertretung) != 0 && (daten.GetModus() & CDaten::kModusVertretung) != 0) {
        return SperreMeldung(-(kSperreText * 100 + 2 + was));
    }
    return 0;
}
