#include "model/untverlauf.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/zeigermenge.h"
#include "base/zeitbereich.h"
#include "model/kalendermarken.h"
#include "model/kla.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"

namespace {

// Calendar day bits (CSjTag::m_nFlags).
constexpr std::uint8_t kKeinSchultagDerWoche = 0x01;
constexpr std::uint8_t kUntverlaufKeinSchultag = 0x04;

// Minute entries count 5-minute steps from 3:00.
constexpr int kSchritteProStunde = 12;
constexpr int kVerlaufMinutenProSchritt = 5;
constexpr int kErsteStunde = 3;
constexpr int kMittag = 12;

int MinutenZeit(int schritte)
{
    return (schritte / kSchritteProStunde + kErsteStunde) * 100 + (schritte % kSchritteProStunde) * kVerlaufMinutenProSchritt;
}

bool AusgesetztUntverlauf(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }

void ZaehleUntverlauf(CUntVerlaufDaten& daten, int wert)
{
    auto& zaehler = daten.m_aZaehler;
    const auto stelle = std::find_if(zaehler.begin(), zaehler.end(), [wert](const CStdZaehler& z) { return z.m_nWert == wert; });
    if (stelle != zaehler.end()) {
        ++stelle->m_nAnzahl;
    } else {
        zaehler.push_back({wert, 1});
    }
}

// The element at a 1-based position of an array; null outside it.
template <class T>
T* An(const std::vector<T*>& elemente, int position)
{
    return position >= 1 && static_cast<std::size_t>(position) <= elemente.size() ? elemente[static_cast<std::size_t>(position) - 1]
                                                                                   : nullptr;
}

bool GleicheZeilen(const CUnt& a, const CUnt& b)
{
    if (a.m_aKoppZeilen.size() != b.m_aKoppZeilen.size()) return false;
    for (std::size_t i = 0; i < a.m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& za = a.m_aKoppZeilen[i];
        const CKoppZeile& zb = b.m_aKoppZeilen[i];
        if (An(a.m_apLe, za.m_nLeIndex) != An(b.m_apLe, zb.m_nLeIndex)) return false;
        if (An(a.m_apFa, za.m_nFaIndex) != An(b.m_apFa, zb.m_nFaIndex)) return false;
        if (za.m_aKlaIndex.size() != zb.m_aKlaIndex.size()) return false;
        for (std::size_t k = 0; k < za.m_aKlaIndex.size(); ++k) {
            if (An(a.m_apKla, za.m_aKlaIndex[k]) != An(b.m_apKla, zb.m_aKlaIndex[k])) return false;
        }
        if (za.m_strText1 != zb.m_strText1) return false;
    }
    return true;
}

// The clock time hhmm of a slot's start or end, on the 12-hour clock when
// asked: an afternoon slot's hour below 12 counts 12 more.
int Uhrzeit(const CZrStunde& stunde, bool ende, bool zwoelf)
{
    int h = ende ? stunde.m_nBisStunde : stunde.m_nVonStunde;
    const int m = ende ? stunde.m_nBisMinute : stunde.m_nVonMinute;
    if (zwoelf && h < kMittag && (stunde.m_nFlags & CZrZeiten::kNachmittag) != 0) h += kMittag;
    return h * 100 + m;
}

// The first day of a lesson: the latest of the school year's start, the
// lesson's own start and its classes' starts; the last day the earliest of
// the ends.
int ErsterTag(const CUnt& unt)
{
    int tag = std::max(AktuellesSchuljahr().m_Beginn.GetTag(), unt.GetVonTag());
    for (const CKla* kla : unt.m_apKla) {
        if (kla != nullptr) tag = std::max(tag, kla->m_DatumVon.GetTag());
    }
    return tag;
}

int LetzterTag(const CUnt& unt)
{
    int tag = AktuellesSchuljahr().m_Ende.GetTag();
    const auto frueher = [&tag](int ende) {
        if (ende > 0) tag = std::min(tag, ende);
    };
    frueher(unt.GetBisTag());
    for (const CKla* kla : unt.m_apKla) {
        if (kla != nullptr) frueher(kla->m_DatumBis.GetTag());
    }
    return tag;
}

}  // namespace

CUntVerlauf::CUntVerlauf(int flags)
    : m_Iter((flags & kOhneInaktive) != 0 ? CUntNrIter::kOhneInaktive : 0), m_nFlags(flags)
{
}

bool CUntVerlauf::IsGleichVoll(const CUnt& a, const CUnt& b)
{
    return a.m_nStunden == b.m_nStunden && AusgesetztUntverlauf(a) == AusgesetztUntverlauf(b) && GleicheZeilen(a, b) &&
           a.m_szWert == b.m_szWert && a.m_nWertFaktor == b.m_nWertFaktor && a.m_strText3 == b.m_strText3 &&
           a.m_nFeld15Nr == b.m_nFeld15Nr && a.m_nFeld15Wert == b.m_nFeld15Wert;
}

bool CUntVerlauf::Gleich(const CUnt& a, const CUnt& b) const
{
    constexpr int kMaske = CUnt::kGleichOhneAB | CUnt::kGleichOhneStd | CUnt::kGleichOhneDatum;
    return (m_nFlags & kVollerVergleich) != 0 ? IsGleichVoll(a, b) : a.IsEqual(b, kMaske);
}

CUnt* CUntVerlauf::KopieFuer(const std::vector<CUnt*>& kopien, int periode) const
{
    if (kopien.empty()) return nullptr;
    CUnt* erste = kopien.front();
    CUnt* unt = erste->m_pPerioden != nullptr ? erste->m_pPerioden->GetUnt(periode) : erste;
    if (unt == nullptr || unt->IsGeloescht()) return nullptr;
    if ((m_nFlags & kOhneInaktive) != 0 && AusgesetztUntverlauf(*unt)) return nullptr;
    return unt;
}

int CUntVerlauf::Run(CUntVerlaufDaten& daten)
{
    daten.Clear();
    std::vector<CUnt*> kopien;
    if (m_Iter.NextKopien(kopien) == 0) return 0;
    m_pUnt = nullptr;
    m_pVorher = nullptr;
    m_nWeiter = 0;
    m_bEnde = false;

    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int letzter = schuljahr.m_Ende.GetTag();
    for (m_nTag = schuljahr.m_Beginn.GetTag(); m_nTag > 0 && m_nTag <= letzter; ++m_nTag) {
        const CSjTag* tag = schuljahr.GetTagRecord(m_nTag);
        if (tag == nullptr) continue;
        if ((tag->m_nFlags & kUntverlaufKeinSchultag) != 0) {
            if ((m_nFlags & kAlleTage) == 0 || (tag->m_nFlags & kKeinSchultagDerWoche) != 0) continue;
        }
        CUnt* unt = KopieFuer(kopien, tag->m_nPeriode);
        if (unt != m_pUnt) {
            if (m_pUnt == nullptr) {
                StarteVersion(daten, unt);
            } else if (unt == nullptr) {
                BeendeVersion(daten);
                m_nWeiter = 0;
            } else if ((m_nFlags & kGleicheWeiter) != 0 && !m_bEnde && Gleich(*unt, *m_pUnt)) {
                m_pUnt = unt;
                m_nErster = ErsterTag(*unt);
                m_nLetzter = LetzterTag(*unt);
            } else {
                BeendeVersion(daten);
                StarteVersion(daten, unt);
            }
        }
        if (m_pUnt != nullptr) Tag(daten);
    }
    if (m_pUnt != nullptr) BeendeVersion(daten);
    return 1;
}

void CUntVerlauf::StarteVersion(CUntVerlaufDaten& daten, CUnt* unt)
{
    CUntVersion version;
    version.m_pUnt = unt;
    if (m_pVorher != nullptr) {
        if (!PtrArraySameSet(unt->m_apFa, m_pVorher->m_apFa, kPtrGleicheReihenfolge)) version.m_nAenderung |= CUntVersion::kFaecher;
        if (!PtrArraySameSet(unt->m_apLe, m_pVorher->m_apLe, kPtrGleicheReihenfolge)) version.m_nAenderung |= CUntVersion::kLehrer;
        if (!PtrArraySameSet(unt->m_apKla, m_pVorher->m_apKla, kPtrGleicheReihenfolge)) version.m_nAenderung |= CUntVersion::kKlassen;
    }
    m_nErster = ErsterTag(*unt);
    m_nLetzter = LetzterTag(*unt);
    int erster = std::max(m_nErster, m_nTag);
    if (m_nWeiter != 0 && erster == m_nTag) erster = m_nWeiter + 1;
    version.m_Von = CDatum::FromTag(erster);
    daten.m_aVersionen.push_back(version);
    m_pUnt = unt;
    m_pVorher = unt;
}

void CUntVerlauf::BeendeVersion(CUntVerlaufDaten& daten)
{
    m_pUnt = nullptr;
    if (daten.m_aVersionen.empty()) return;
    CUntVersion& version = daten.m_aVersionen.back();
    if (version.m_nTage == 0) {
        daten.m_aVersionen.pop_back();
        m_nWeiter = 0;
        m_pVorher = daten.m_aVersionen.empty() ? nullptr : daten.m_aVersionen.back().m_pUnt;
        return;
    }
    const int gegangen = version.m_Bis.GetTag();
    const int letzter = std::min(gegangen, m_nLetzter);
    version.m_Bis = CDatum::FromTag(letzter);
    if (m_nWeiter != 0) version.m_Von = CDatum::FromTag(m_nWeiter + 1);
    m_nWeiter = letzter == gegangen ? letzter : 0;
}

void CUntVerlauf::Tag(CUntVerlaufDaten& daten)
{
    CUntVersion& version = daten.m_aVersionen.back();
    if (m_nTag > m_nLetzter) m_bEnde = true;
    if (m_nTag >= m_nErster) version.m_Bis = CDatum::FromTag(m_nTag);
    if (m_nTag < m_nErster || m_nTag > m_nLetzter) return;
    if (m_pUnt->m_pZeitbereich != nullptr && !m_pUnt->m_pZeitbereich->ContainsDay(m_nTag)) return;
    ++version.m_nTage;
    const CDatum datum = CDatum::FromTag(m_nTag);
    if (IsMinutenStundenplan() && m_pUnt->m_pMinStd != nullptr) {
        MinutenTermine(daten, version, datum);
    } else {
        StundenTermine(daten, version, datum);
    }
}

void CUntVerlauf::MinutenTermine(CUntVerlaufDaten& daten, CUntVersion& version, const CDatum& datum) const
{
    const int wochentag = datum.GetWochentag();
    for (const auto& std : m_pUnt->m_pMinStd->m_apStd) {
        if (std == nullptr || std->m_nTag != wochentag) continue;
        CUntTermin termin;
        termin.m_apRaeume = std->m_apRaeume;
        termin.m_Datum = datum;
        termin.m_nVon = MinutenZeit(std->m_nBeginn);
        termin.m_nBis = MinutenZeit(std->m_nBeginn + std->m_nLaenge);
        daten.m_aTermine.push_back(termin);
        version.m_nStunden += std->m_nLaenge;
        ZaehleUntverlauf(daten, 1);
    }
}

void CUntVerlauf::StundenTermine(CUntVerlaufDaten& daten, CUntVersion& version, const CDatum& datum) const
{
    const CZeitraster& raster = TheZeitraster();
    const int wochentag = datum.GetWochentag();
    const bool zwoelf = (m_nFlags & k12Stunden) != 0;
    int art = CUntTermin::kNormal;
    // The open group: from slot `erste` of entry `std` to slot `letzte`.
    const CUntStd* gruppe = nullptr;
    const CZrStunde* erste = nullptr;
    const CZrStunde* letzte = nullptr;
    int gruppenArt = art;
    const auto schliesse = [&]() {
        if (gruppe == nullptr) return;
        CUntTermin termin;
        termin.m_apRaeume = gruppe->m_apRaeume;
        termin.m_Datum = datum;
        termin.m_nVon = Uhrzeit(*erste, false, zwoelf);
        termin.m_nBis = Uhrzeit(*letzte, true, zwoelf);
        if (zwoelf && termin.m_nBis / 100 < termin.m_nVon / 100) termin.m_nBis += kMittag * 100;
        termin.m_nArt = gruppenArt;
        daten.m_aTermine.push_back(termin);
        version.m_nStunden += letzte->m_nStunde - erste->m_nStunde + 1;
        ZaehleUntverlauf(daten, erste->m_nStunde);
        gruppe = nullptr;
    };

    const std::size_t stunden = std::min<std::size_t>(m_pUnt->m_nStunden, m_pUnt->m_aStd.size());
    for (std::size_t n = 0; n < stunden; ++n) {
        const CUntStd& std = m_pUnt->m_aStd[n];
        const CZrStunde* stunde = std.IstPlatziert() ? raster.GetStunde(std.m_nStunde) : nullptr;
        if (stunde == nullptr || stunde->m_nTag != wochentag) continue;
        if (IstStundeMarkiert(m_nTag, stunde->m_nPeriode)) {
            if ((m_nFlags & kAlleTage) == 0) continue;
            art = CUntTermin::kMarkiert;
        }
        const bool dazu = gruppe != nullptr && (m_nFlags & kZusammen) != 0 && stunde->m_nStunde == letzte->m_nStunde + 1 &&
                          art == gruppenArt && PtrArraySameSet(std.m_apRaeume, gruppe->m_apRaeume, 0);
        if (dazu) {
            letzte = stunde;
            continue;
        }
        schliesse();
        gruppe = &std;
        erste = letzte = stunde;
        gruppenArt = art;
    }
    schliesse();
}
