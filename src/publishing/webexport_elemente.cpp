// The interchange records of the web upload, filled from the model.

#include <algorithm>
#include <tuple>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "publishing/webexport.h"

namespace {

std::string WebDatumFeld(const CDatum& datum) { return datum.IsEmpty() ? std::string() : datum.YmdText(); }

// The second name of subjects, teachers and classes: the alias that
// replaces it in the timetable; empty without one.
std::string WebAliasName(const CElement& e)
{
    std::string alias = ElementText(&e, false, kTextAliasStundenplan);
    return alias == e.m_strName ? std::string() : alias;
}

void WebGemeinsameFelder(const CElement& e, CImExSatz& s)
{
    s.SetFeld(CElFeld::Name, e.m_strName);
    s.SetFeld(CElFeld::Langname, e.m_strLangname);
    s.SetFeld(CElFeld::Fremdschluessel, e.m_strFremdschluessel);
    s.SetFeld(CElFeld::Text, e.m_strText);
    std::string flags;
    e.WriteFlagLetters(flags);
    s.SetFeld(CElFeld::Flags, flags);
    if ((e.m_nFlags1 & CElement::kEigeneFarben) != 0) {
        s.SetFeld(CElFeld::Vordergrund, WebFarbe(e.m_nVordergrund));
        s.SetFeld(CElFeld::Hintergrund, WebFarbe(e.m_nHintergrund));
    }
    if (!e.m_aMerkmale.empty()) s.SetFeld(CElFeld::Merkmal1, std::string(1, static_cast<char>(e.m_aMerkmale.front())));
}

// A placement's times on its weekday: start and end as hour * 100 + minute,
// the period of the day; false for one that is not placed.
struct CWebZeit {
    int wochentag = 0;
    int periode = 0;
    int start = 0;
    int ende = 0;
};

bool WebPlatzZeit(const CUntStd& std, CWebZeit& zeit)
{
    if (IsMinutenStundenplan()) {
        if (!std.HatTag()) return false;
        const int von = 180 + 5 * std.m_nBeginn;
        const int bis = von + 5 * std.m_nLaenge;
        zeit = {std.m_nTag, 0, von / 60 * 100 + von % 60, bis / 60 * 100 + bis % 60};
        return true;
    }
    const CZrStunde* s = std.IstPlatziert() ? TheZeitraster().GetStunde(std.m_nStunde) : nullptr;
    if (s == nullptr) return false;
    zeit = {s->m_nTag, s->m_nPeriode, s->m_nVonStunde * 100 + s->m_nVonMinute, s->m_nBisStunde * 100 + s->m_nBisMinute};
    return true;
}

// The lesson's time slots from the first to the last day: one per
// placement and school day of its weekday, in the order of the days; a
// period the calendar marks free has state 2.
std::vector<CWebUntSlot> WebUntSlots(const CUnt& unt, const CDatum& von, const CDatum& bis)
{
    std::vector<CWebZeit> zeiten;
    for (const CUntStd& std : unt.m_aStd) {
        CWebZeit zeit;
        if (!WebPlatzZeit(std, zeit)) continue;
        const bool doppelt = std::any_of(zeiten.begin(), zeiten.end(), [&zeit](const CWebZeit& z) {
            return z.wochentag == zeit.wochentag && z.start == zeit.start && z.ende == zeit.ende;
        });
        if (!doppelt) zeiten.push_back(zeit);
    }
    std::sort(zeiten.begin(), zeiten.end(),
              [](const CWebZeit& a, const CWebZeit& b) { return std::tie(a.wochentag, a.start) < std::tie(b.wochentag, b.start); });
    std::vector<CWebUntSlot> slots;
    if (zeiten.empty() || von.IsEmpty() || bis.IsEmpty()) return slots;
    const CKalender& kalender = TheKalender();
    for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) {
        if (!kalender.IstLeer() && !kalender.HatTag(tag)) continue;
        const CDatum datum = CDatum::FromTag(tag);
        const int wochentag = datum.GetWochentag();
        for (const CWebZeit& z : zeiten) {
            if (z.wochentag != wochentag) continue;
            const bool frei = !kalender.IstLeer() && kalender.IstUnterrichtsfrei(tag, z.periode, 0);
            slots.push_back({datum.GetYmd(), z.start, z.ende, frei ? 2 : 0, 0, {}});
        }
    }
    return slots;
}

const char* WebGeschlecht(bool maennlich, bool weiblich) { return maennlich ? "2" : weiblich ? "1" : "0"; }

}  // namespace

bool WebElementSatz(const CElement& e, CImExSatz& s)
{
    switch (e.m_cArt) {
    case 'R': {
        s.SetSatzArt(kImExRaum);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        const auto& raum = static_cast<const CRaum&>(e);
        if ((raum.m_nRaumFlags & CRaum::kKapazitaetLeer) == 0) s.SetFeldInt(CRaumFeld::Kapazitaet, raum.m_nKapazitaet);
        return true;
    }
    case 'F': {
        s.SetSatzArt(kImExFach);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        s.SetFeld(CFaFeld::Alias, WebAliasName(e));
        s.SetFeld(CFaFeld::Fachgruppe, static_cast<const CFa&>(e).m_strFachgruppe);
        return true;
    }
    case 'L': {
        s.SetSatzArt(kImExLehrer);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        const auto& le = static_cast<const CLe&>(e);
        s.SetFeld(CLeFeld::Alias, WebAliasName(e));
        s.SetFeld(CLeFeld::Vorname, le.m_strVorname);
        s.SetFeld(CLeFeld::Titel, le.m_strTitel);
        s.SetFeld(CLeFeld::PersonalNr, le.m_strPersonalNr);
        s.SetFeld(CLeFeld::Geschlecht, WebGeschlecht((le.m_nLeFlagsA & CLe::kMaennlich) != 0, (le.m_nLeFlagsA & CLe::kWeiblich) != 0));
        s.SetFeld(CLeFeld::Geburtsdatum, WebDatumFeld(le.m_Geburtsdatum));
        s.SetFeld(CLeFeld::Eintritt, WebDatumFeld(le.m_Eintritt));
        s.SetFeld(CLeFeld::Austritt, WebDatumFeld(le.m_Austritt));
        s.SetFeld(CLeFeld::Email, le.m_strEmail);
        s.SetFeld(CLeFeld::Telefon, le.m_strTelefon);
        return true;
    }
    case 'K': {
        s.SetSatzArt(kImExKlasse);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        const auto& kla = static_cast<const CKla&>(e);
        s.SetFeld(CKlaFeld::Alias, WebAliasName(e));
        s.SetFeldInt(CKlaFeld::Jahrgang, kla.m_nJahrgang);
        s.SetFeldInt(CKlaFeld::Maennlich, kla.m_nMaennlich);
        s.SetFeldInt(CKlaFeld::Weiblich, kla.m_nWeiblich);
        s.SetFeld(CKlaFeld::Von, WebDatumFeld(kla.m_DatumVon));
        s.SetFeld(CKlaFeld::Bis, WebDatumFeld(kla.m_DatumBis));
        s.SetFeld(CKlaFeld::Klassenlehrer, kla.m_strKlassenlehrer);
        return true;
    }
    case 'T': {
        s.SetSatzArt(kImExStudent);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        const auto& st = static_cast<const CStudent&>(e);
        s.SetFeld(CStudentFeld::Vorname, st.m_strVorname);
        s.SetFeld(CStudentFeld::Klasse, ElementName(st.m_pKlasse));
        s.SetFeld(CStudentFeld::Geschlecht, WebGeschlecht((st.m_nStudentFlags & CStudent::kMaennlich) != 0,
                                (st.m_nStudentFlags & CStudent::kWeiblich) != 0));
        if ((st.m_nStudentFlags & CStudent::kGeburtLeer) == 0) s.SetFeld(CStudentFeld::Geburtsdatum, WebDatumFeld(st.m_Geburtsdatum));
        s.SetFeld(CStudentFeld::Email, st.m_strEmail);
        return true;
    }
    case 'M':
        s.SetSatzArt(kImExAbteilung);
        s.ClearFelder();
        WebGemeinsameFelder(e, s);
        return true;
    default: return false;
    }
}

bool WebRaumSenden(const CRaum& raum) { return !raum.IsAllesGesperrt(); }

bool WebUntSenden(const CUnt& unt) { return !unt.IsGeloescht() && (unt.m_nZustand2 & CUnt::kZ2Inaktiv) == 0; }

std::vector<CWebUntZeile> WebUntZeilen(const CUnt& unt, const CDatum& von, const CDatum& bis)
{
    std::vector<CWebUntZeile> zeilen;
    CDatum anfang;
    anfang.SetMax(unt.m_VonDatum.IsEmpty() ? von : unt.m_VonDatum, von);
    CDatum ende;
    ende.SetMin(unt.m_BisDatum.IsEmpty() ? bis : unt.m_BisDatum, bis);
    const bool farben = (unt.m_nFlags2 & CUnt::kEigeneFarben) != 0;
    const int minuten = 60 * unt.m_nStunden - ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 ? 30 : 0);
    const std::vector<CWebUntSlot> slots = WebUntSlots(unt, anfang, ende);
    for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& kz = unt.m_aKoppZeilen[i];
        const CLe* le = kz.m_nLeIndex > 0 && kz.m_nLeIndex <= unt.m_apLe.size() ? unt.m_apLe[kz.m_nLeIndex - 1] : nullptr;
        const CFa* fa = kz.m_nFaIndex > 0 && kz.m_nFaIndex <= unt.m_apFa.size() ? unt.m_apFa[kz.m_nFaIndex - 1] : nullptr;
        if (le == nullptr && fa == nullptr && kz.m_aKlaIndex.empty()) continue;  // an empty position
        CWebUntZeile z;
        z.nummer = unt.m_nNummer * 100 + static_cast<int>(i);
        z.von = anfang.GetYmd();
        z.bis = ende.GetYmd();
        z.minuten = minuten;
        if (farben) {
            z.vordergrund = WebFarbe(unt.m_nVordergrund);
            z.hintergrund = WebFarbe(unt.m_nHintergrund);
        }
        z.lehrer = ElementName(le);
        z.fach = ElementName(fa);
        std::vector<std::size_t> positionen(kz.m_aKlaIndex.begin(), kz.m_aKlaIndex.end());
        if ((kz.m_nFlags & CKoppZeile::kKlaBereich) != 0 && positionen.size() == 2) {
            const std::size_t erste = positionen[0];
            const std::size_t letzte = positionen[1];
            positionen.clear();
            for (std::size_t k = erste; k <= letzte; ++k) positionen.push_back(k);
        }
        for (const std::size_t k : positionen) {
            if (k > 0 && k <= unt.m_apKla.size()) z.klassen.push_back(ElementName(unt.m_apKla[k - 1]));
        }
        if (unt.m_pSchueler) {
            for (const CStudent* st : unt.m_pSchueler->m_apStudenten) z.studenten.push_back(ElementName(st));
        }
        const int marke = (kz.m_nFlags & 0x08) != 0 ? 1 : 0;
        for (CWebUntSlot slot : slots) {
            slot.marke = marke;
            z.slots.push_back(slot);
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}
