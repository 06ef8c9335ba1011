#include "substitution/vtrzustand.h"

#include <algorithm>

#include "calendar/kalender.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/koppzeile.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

bool ZustandEnthaelt(const std::vector<CElement*>& liste, const CElement* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The element stands in the record as the planned teacher, room or class.
bool IstGeplantIn(const CVertretung& v, const CElement& element)
{
    switch (element.m_cArt) {
        case 'L': return v.m_pLehrer == &element;
        case 'R': return v.m_pRaum == &element;
        default: return ZustandEnthaelt(v.m_apKlassen, &element);
    }
}

// The element gives the record: as its substitute, its substitution room
// (another than its own planned room) or a class it adds.
bool GibtIn(const CVertretung& v, const CElement& element)
{
    switch (element.m_cArt) {
        case 'L': return v.m_pVertreter == &element;
        case 'R': return v.m_pVtrRaum == &element && v.m_pRaum != &element;
        default: return ZustandEnthaelt(v.m_apVtrKlassen, &element) && !ZustandEnthaelt(v.m_apKlassen, &element);
    }
}

// The record takes the lesson away from its place: cancelled, released or
// moved away.
bool NimmtWeg(const CVertretung& v)
{
    return v.IstEntfall() || v.Hat(CVertretung::kKlassenEntfall) || v.IstFreisetzung() ||
           v.m_nVerlegung == CVertretung::kVerlegtVon;
}

// The planned element keeps its part in the record's lesson.
bool BehaeltTeil(const CVertretung& v, const CElement& element)
{
    if (NimmtWeg(v)) return false;
    switch (element.m_cArt) {
        case 'L': return v.m_pVertreter == &element;
        case 'R': return v.m_pVtrRaum == nullptr || v.m_pVtrRaum == &element;
        default: return v.m_apVtrKlassen.empty() || ZustandEnthaelt(v.m_apVtrKlassen, &element);
    }
}

// The classes of the teacher's lines of the lesson (all its classes when
// no line names the teacher).
std::vector<CElement*> LehrerKlassen(const CUnt& unt, const CElement& lehrer)
{
    std::vector<CElement*> klassen;
    bool zeile = false;
    for (const CKoppZeile& k : unt.m_aKoppZeilen) {
        if (k.GetElement(unt, 'L') != &lehrer) continue;
        zeile = true;
        std::vector<CKla*> kla;
        k.GetKlassen(unt, kla);
        for (CKla* klasse : kla) {
            if (klasse != nullptr && !ZustandEnthaelt(klassen, klasse)) klassen.push_back(klasse);
        }
    }
    if (!zeile) {
        for (CKla* klasse : unt.m_apKla) {
            if (klasse != nullptr && !ZustandEnthaelt(klassen, klasse)) klassen.push_back(klasse);
        }
    }
    return klassen;
}

int AnwesendeKlassen(const std::vector<CElement*>& klassen, int tag, int stunde)
{
    const CTavero& tavero = TheTavero();
    return static_cast<int>(std::count_if(klassen.begin(), klassen.end(), [&](const CElement* klasse) {
        return tavero.GetAbsenzAm(klasse, tag, stunde, CTavero::kMitZeitraum) == nullptr;
    }));
}

std::uint8_t BelegungsMarken(const CVertretung& v)
{
    std::uint8_t marken = 0;
    if (v.Hat(CVertretung::kNebenbei)) marken |= CVtrBelegung::kNebenbei;
    if (v.Hat(CVertretung::kOhneBedarf)) marken |= CVtrBelegung::kOhneBedarf;
    if (v.Hat(CVertretung::kRaumDoppelt)) marken |= CVtrBelegung::kDoppelt;
    return marken;
}

}  // namespace

void CVtrZustand::Clear()
{
    *this = CVtrZustand{};
}

bool CVtrZustand::IstAusserhalb(int tag, int stunde, bool auchFrei)
{
    const CZeitraster& raster = TheZeitraster();
    const int wochentag = CDatum::FromTag(tag).GetWochentag();
    const CKalender& kalender = TheKalender();
    return wochentag < 1 || wochentag > raster.GetTage() || stunde < 1 || stunde > raster.m_nStundenProTag ||
           (!auchFrei && kalender.HatTag(tag) && kalender.IstUnterrichtsfrei(tag, stunde, 0));
}

void CVtrZustand::Get(CElement* element, int tag, int stunde, int optionen)
{
    Clear();
    m_pElement = element;
    m_nTag = tag;
    m_nStunde = stunde;
    if (element == nullptr || tag <= 0 || stunde < 1) return;

    const CDatum datum = CDatum::FromTag(tag);
    const bool auchFrei = (optionen & (kAuchFrei | kAuchFreieTage)) != 0;
    if (IstAusserhalb(tag, stunde, auchFrei)) {
        m_nS0 |= kAusserhalb;
        return;
    }

    const CTavero& tavero = TheTavero();
    // The absence: one of the element itself first, else one of a range.
    m_pAbsenz = tavero.GetAbsenzAm(element, tag, stunde);
    if (m_pAbsenz != nullptr) {
        m_nS0 |= kAbwesend;
    } else {
        m_pAbsenz = tavero.GetAbsenzAm(element, tag, stunde, CTavero::kMitZeitraum);
    }

    // The records of the slot.
    for (const auto& vertretung : tavero.GetVertretungen()) {
        CVertretung& v = *vertretung;
        if (v.IsGeloescht() || v.m_Tag.IsEmpty() || v.m_Tag.GetTag() != tag || v.m_nStunde != stunde) continue;
        m_Alle.push_back(&v);
        if (IstGeplantIn(v, *element)) m_Vertretungen.push_back(&v);
        if (GibtIn(v, *element)) m_Vertretungen2.push_back(&v);
    }

    // The planned lessons and whether the element still holds them.
    if (auto* stpel = dynamic_cast<CStpEl*>(element)) {
        stpel->GetUntAmDatum(m_apGeplant, datum, stunde, auchFrei ? 0x04 : 0);
    }
    if (m_apGeplant.empty()) {
        m_nS0 |= kFrei;
    } else {
        m_nS0 |= kGeplant;
        m_nStundenWert = 1;
    }
    for (CUnt* unt : m_apGeplant) {
        bool haelt = (m_nS0 & kAbwesend) == 0;
        for (const CVertretung* v : m_Vertretungen) {
            if (v->m_nUntNr == unt->m_nNummer && !BehaeltTeil(*v, *element)) haelt = false;
        }
        // A teacher whose classes are all away is released.
        if (haelt && element->m_cArt == 'L') {
            const std::vector<CElement*> klassen = LehrerKlassen(*unt, *element);
            if (!klassen.empty() && AnwesendeKlassen(klassen, tag, stunde) == 0) {
                haelt = false;
                m_nS2 |= kFreigesetzt;
            }
        }
        if (haelt) m_Belegung.push_back({unt, nullptr, CVtrBelegung::kEigen});
    }

    for (const CVertretung* v : m_Vertretungen) {
        if (v->IstEntfall() || v->Hat(CVertretung::kKlassenEntfall)) m_nS1 |= kEntfall;
        if (v->Hat(CVertretung::kKlassenEntfall)) m_nS2 |= kKlassenEntfall;
        if (v->IstFreisetzung()) m_nS2 |= kFreigesetzt;
        if (v->m_nVerlegung == CVertretung::kVerlegtVon) m_nS1 |= kVerlegtWeg;
        if (!NimmtWeg(*v) && !BehaeltTeil(*v, *element)) m_nS1 |= kVertreten;
        if (element->m_cArt == 'R' && v->Hat(CVertretung::kRaumBehalten)) m_nS2 |= kGesperrt;
    }
    for (CVertretung* v : m_Vertretungen2) {
        m_Belegung.push_back({nullptr, v, BelegungsMarken(*v)});
        if (v->Hat(CVertretung::kFreistehend)) m_nS2 |= kSondereinsatz;
    }
    if (!m_Vertretungen2.empty()) m_nS0 |= kVertritt;
    if (std::any_of(m_Belegung.begin(), m_Belegung.end(), [](const CVtrBelegung& b) {
            return (b.m_nMarken & CVtrBelegung::kNichtBlockierend) == 0;
        })) {
        m_nS0 |= kBelegt;
    }
    if (!m_Vertretungen.empty()) m_nS3 |= kHatVertretungen;
    if (!m_Vertretungen.empty() || !m_Vertretungen2.empty()) m_nS2 |= kGeaendert;
}

bool CVtrZustand::IstBlockiert() const
{
    return (m_nS0 & (kAbwesend | kBelegt | kVertritt)) != 0 || (m_nS2 & kGesperrt) != 0;
}

bool CVtrZustand::Zaehlt(int liste) const
{
    const std::vector<CVertretung*>& vertretungen = liste == kErhaltene ? m_Vertretungen : m_Vertretungen2;
    if (vertretungen.size() != 1) return true;
    const CVertretung& v = *vertretungen.front();
    if (v.m_pVertreter == v.m_pLehrer) return false;
    const std::vector<CElement*>& klassen = v.m_apVtrKlassen.empty() ? v.m_apKlassen : v.m_apVtrKlassen;
    if (klassen.size() != 1) return true;
    return !HatElementMerkmal(klassen.front(), "-");
}

int CVtrZustand::GetMitElementZahl() const
{
    if (m_pElement == nullptr || m_pElement->m_cArt != 'L') return 0;
    std::vector<CElement*> klassen;
    for (const CUnt* unt : m_apGeplant) {
        for (CElement* klasse : LehrerKlassen(*unt, *m_pElement)) {
            if (!ZustandEnthaelt(klassen, klasse)) klassen.push_back(klasse);
        }
    }
    return AnwesendeKlassen(klassen, m_nTag, m_nStunde);
}

CVertretung* CVtrZustand::GetZeilenVertretung(const CUnt& unt, int zeile) const
{
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return nullptr;
    const CElement* lehrer = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetElement(unt, 'L');
    for (CVertretung* v : m_Alle) {
        if (v->m_nUntNr == unt.m_nNummer && (lehrer == nullptr || v->m_pLehrer == lehrer)) return v;
    }
    return nullptr;
}

std::vector<CElement*> CVtrZustand::GetZeilenElemente(const CUnt& unt, int zeile, char art) const
{
    std::vector<CElement*> elemente;
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return elemente;
    const CKoppZeile& k = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    const CVertretung* v = GetZeilenVertretung(unt, zeile);
    std::vector<CElement*> eigene;
    {
        std::vector<CKla*> kla;
        k.GetKlassen(unt, kla);
        for (CKla* klasse : kla) {
            if (klasse != nullptr) eigene.push_back(klasse);
        }
    }
    const auto anders = [&](CElement* gegeben, char zeilenArt) {
        if (v != nullptr && gegeben != nullptr && gegeben != k.GetElement(unt, zeilenArt)) elemente.push_back(gegeben);
    };
    switch (art) {
        case 'K':
            if (v == nullptr) return eigene;
            if (NimmtWeg(*v)) return elemente;
            return v->m_apVtrKlassen.empty() ? eigene : v->m_apVtrKlassen;
        case 'L': anders(v != nullptr ? v->m_pVertreter : nullptr, 'L'); return elemente;
        case 'F': anders(v != nullptr ? v->m_pVtrFach : nullptr, 'F'); return elemente;
        case 'R': anders(v != nullptr ? v->m_pVtrRaum : nullptr, 'R'); return elemente;
        default:
            if (v == nullptr) return elemente;
            anders(v->m_pVertreter, 'L');
            anders(v->m_pVtrFach, 'F');
            anders(v->m_pVtrRaum, 'R');
            for (CElement* klasse : v->m_apVtrKlassen) {
                if (!ZustandEnthaelt(eigene, klasse)) elemente.push_back(klasse);
            }
            return elemente;
    }
}

bool CVtrZustand::IstZeileEntfallen(const CUnt& unt, int zeile) const
{
    const CVertretung* v = GetZeilenVertretung(unt, zeile);
    return v != nullptr && NimmtWeg(*v);
}

bool CVtrZustand::HatAenderung(const CUnt& unt) const
{
    return std::any_of(m_Alle.begin(), m_Alle.end(), [&unt](const CVertretung* v) { return v->m_nUntNr == unt.m_nNummer; });
}

bool CVtrZustand::IsAusfall() const
{
    return (m_nS1 & (kEntfall | kVerlegtWeg)) != 0 || (m_nS2 & kFreigesetzt) != 0;
}

bool CVtrZustand::IsOffen(const CUnt& unt, int zeile, char art) const
{
    const CVertretung* v = GetZeilenVertretung(unt, zeile);
    if (v == nullptr || NimmtWeg(*v)) return false;
    const bool ohneLehrer = v->m_pVertreter == nullptr;
    const bool ohneRaum = v->IstRaumVertretung() && v->m_pVtrRaum == nullptr;
    switch (art) {
        case 'L': return ohneLehrer;
        case 'R': return ohneRaum;
        default: return ohneLehrer || ohneRaum;
    }
}

bool CVtrZustand::IsWeg(const CUnt& unt) const
{
    if (std::find(m_apGeplant.begin(), m_apGeplant.end(), &unt) == m_apGeplant.end()) return false;
    return std::none_of(m_Belegung.begin(), m_Belegung.end(), [&unt](const CVtrBelegung& b) { return b.m_pUnt == &unt; });
}

CElement* CVtrZustand::GetLineElement(const CUnt& unt, int zeile, char art) const
{
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return nullptr;
    if (IstZeileEntfallen(unt, zeile)) return nullptr;
    const std::vector<CElement*> gegeben = GetZeilenElemente(unt, zeile, art);
    if (!gegeben.empty()) return gegeben.front();
    return unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetElement(unt, art);
}

std::string CVtrZustand::GetSonderText(const CUnt* unt, int zeile) const
{
    if (unt != nullptr) {
        const CVertretung* v = GetZeilenVertretung(*unt, zeile);
        return v != nullptr ? v->m_strText : std::string();
    }
    if (!m_Vertretungen.empty()) return m_Vertretungen.front()->m_strText;
    if (!m_Vertretungen2.empty()) return m_Vertretungen2.front()->m_strText;
    return {};
}

void CVtrZustand::UebernimmUnterricht(CVertretung& v, const CUnt& unt, CElement& element)
{
    v.m_nUntNr = unt.m_nNummer;
    v.m_pLehrer = element.m_cArt == 'L' ? &element : (unt.m_apLe.empty() ? nullptr : unt.m_apLe.front());
    v.m_pFach = unt.m_apFa.empty() ? nullptr : unt.m_apFa.front();
    v.m_pRaum = unt.GetGeplRaum(1);
    v.m_apKlassen = element.m_cArt == 'L' ? LehrerKlassen(unt, element)
                                          : std::vector<CElement*>(unt.m_apKla.begin(), unt.m_apKla.end());
}

int CVtrZustand::ErzeugeEntfall()
{
    if (m_pElement == nullptr) return 0;
    CTavero& tavero = TheTavero();
    int anzahl = 0;
    for (CUnt* unt : m_apGeplant) {
        CVertretung* vorhanden = nullptr;
        for (CVertretung* v : m_Vertretungen) {
            if (v->m_nUntNr == unt->m_nNummer) vorhanden = v;
        }
        if (vorhanden != nullptr) {
            if (vorhanden->IstEntfall()) continue;
            vorhanden->SetEntfall(CVertretung::kEntfallBenutzer);
            tavero.Geaendert();
            ++anzahl;
            continue;
        }
        CVertretung& v = tavero.NeueVertretung(CDatum::FromTag(m_nTag), m_nStunde);
        UebernimmUnterricht(v, *unt, *m_pElement);
        v.SetEntfall(CVertretung::kEntfallBenutzer);
        m_Vertretungen.push_back(&v);
        m_Alle.push_back(&v);
        ++anzahl;
    }
    if (anzahl > 0) Get(m_pElement, m_nTag, m_nStunde, kNeu);
    return anzahl;
}
