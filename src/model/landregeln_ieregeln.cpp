#include "base/meldung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/landregeln_ie.h"
#include "model/landregeln_intern.h"
#include "model/landregeln_pruefziffern.h"
#include "model/landregeln_regionen.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

constexpr int kFeldPps = 12009;
constexpr int kIeregelnFeldPersonalNr = 12042;
constexpr int kFeldStatus = 12043;
constexpr int kFeldPost = 12102;
constexpr int kFeldReferenzNr = 12265;
constexpr int kFeldSchulNrn = 12494;
constexpr int kFeldKontaktZeit = 12886;
constexpr int kIeregelnFeldSchulNr = 16175;

// More hours than this ask the user first.
constexpr int kKontaktStundenFrage = 10;

bool IrischeSchulNr(std::string_view schulNr)
{
    return !schulNr.empty() && (schulNr[0] == '6' || schulNr[0] == '8' || schulNr[0] == '9');
}

int CheckPps(std::string_view text, const CLe& le)
{
    if (!text.empty()) return CheckPpsNr(text) ? 1 : landregeln::Ablehnen(40117, 6);
    const std::string_view status = LeAngabenIE(le).status;
    return status == "V" || status == "OA" ? 1 : landregeln::Ablehnen(40118, 1);
}

int CheckKontaktZeit(std::string_view text)
{
    int tag = 0;
    int stunden = 0;
    int minuten = 0;
    if (ParseTagZeit(text, tag, stunden, minuten) != 0) return landregeln::Ablehnen(40120, 4);
    if (stunden >= kKontaktStundenFrage && ShowMeldung(-(41531 * 100 + 1), {}, 0, {}, 0, MB_OKCANCEL) == IDCANCEL)
        return 0;
    return 1;
}

}  // namespace

int CLandRegelnIE::CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt)
{
    switch (feldId) {
    case kFeldPps: {
        const CLe* le = landregeln::AlsLe(objekt);
        return le != nullptr ? CheckPps(text, *le) : 1;
    }
    case kIeregelnFeldPersonalNr:
        if (text.empty() || !IrischeSchulNr(TheDaten().m_strSchulNummer)) return 1;
        return CheckPersNrIE(text) ? 1 : landregeln::Ablehnen(40117, 5);
    case kFeldStatus: {
        const int status = CheckStatusIE(text);
        if (status == 1) return landregeln::Ablehnen(40118, 6);
        if (status == 2) return landregeln::Ablehnen(40118, 2);
        return 1;
    }
    case kFeldPost:
        return FindPostIE(text) < 0 ? landregeln::Ablehnen(40117, 4) : 1;
    case kFeldReferenzNr: {
        if (text.empty()) return 1;
        const int ergebnis = CheckReferenzNr(text, landregeln::AlsLe(objekt));
        if (ergebnis == -1) return landregeln::Ablehnen(40118, 7);
        if (ergebnis == 1) return landregeln::Ablehnen(40118, 5);
        return 1;
    }
    case kFeldSchulNrn:
        return CheckRollNrListe(text) != 0 ? landregeln::Ablehnen(40118, 8) : 1;
    case kFeldKontaktZeit: {
        const CUnt* unt = landregeln::AlsUnt(objekt);
        if (text.empty() || unt == nullptr || !IsNonClassContact(*unt)) return 1;
        return CheckKontaktZeit(text);
    }
    case kIeregelnFeldSchulNr:
        return !text.empty() && IsSchulNrUngueltig(text) ? landregeln::Ablehnen(40025, 1) : 1;
    default:
        return 1;
    }
}

int CLandRegelnIE::CheckReferenzNr(std::string_view text, const CLe* le)
{
    const int nr = FuehrendeZahl(text);
    if (nr < 1 || nr > 999) return 1;
    if (le == nullptr) return 0;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (element.get() == le || element->IsGeloescht()) continue;
        if (LeReferenzNr(static_cast<CLe&>(*element)) == nr) return -1;
    }
    return 0;
}

bool CLandRegelnIE::IsSchulNrUngueltig(std::string_view text) const { return IsRollNrUngueltig(text); }
