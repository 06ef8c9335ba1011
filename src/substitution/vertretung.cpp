#include "substitution/vertretung.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"
#include "substitution/vtrzustand.h"

namespace {

// Text number of the kind legend: line n is the text of kind code n.
constexpr int kVtrArtLegende = 22191;

void VtrSetzeBit(std::uint8_t& flags, std::uint8_t bit, bool an)
{
    flags = an ? static_cast<std::uint8_t>(flags | bit) : static_cast<std::uint8_t>(flags & ~bit);
}

}  // namespace

void CVertretung::Setze(Bit bit, bool an) { VtrSetzeBit(Byte(bit.m_nByte), bit.m_nMaske, an); }

std::uint8_t CVertretung::Byte(int index) const { return const_cast<CVertretung*>(this)->Byte(index); }

std::uint8_t& CVertretung::Byte(int index)
{
    switch (index) {
        case 0: return m_nFlags;
        case 1: return m_nFlags2;
        case 2: return m_nFlags3;
        case 3: return m_nArt;
        default: return m_nMarken;
    }
}

bool CVertretung::IstRaumVertretung() const
{
    return Hat(kRaumVtr) || (m_pVtrRaum != nullptr && m_pRaum != nullptr && m_pVtrRaum != m_pRaum);
}

bool CVertretung::IstInAktAbt() const
{
    const auto* abteilung = dynamic_cast<const CAbt*>(GetAktAbteilung());
    if (abteilung == nullptr) return true;
    const auto drin = [abteilung](const CElement* element) {
        return element != nullptr && element->IsInAbt(abteilung);
    };
    return std::any_of(m_apKlassen.begin(), m_apKlassen.end(), drin) ||
           std::any_of(m_apVtrKlassen.begin(), m_apVtrKlassen.end(), drin) || drin(m_pLehrer) ||
           drin(m_pVertreter) || drin(m_pRaum) || drin(m_pVtrRaum);
}

bool CVertretung::IstTagFrei() const
{
    const CZeitraster& raster = TheZeitraster();
    if (m_Tag.IsEmpty() || m_nStunde < 1) return false;
    const int wochentag = m_Tag.GetWochentag();
    if (wochentag < 1 || wochentag > raster.GetTage() || m_nStunde > raster.m_nStundenProTag) return true;
    // Holidays, lesson-free days and free periods of the calendar.
    const CKalender& kalender = TheKalender();
    return kalender.HatTag(m_Tag.GetTag()) && kalender.IstUnterrichtsfrei(m_Tag.GetTag(), m_nStunde, 0);
}

namespace {

CAbsenz* AbsenzDesElements(const CElement* element, const CDatum& tag, int stunde)
{
    if (element == nullptr || tag.IsEmpty()) return nullptr;
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (absenz->m_pElement == element && absenz->Umfasst(tag.GetTag(), stunde)) return absenz.get();
    }
    return nullptr;
}

}  // namespace

CAbsenz* CVertretung::GetAbsenz(int /*option*/) const
{
    if (CAbsenz* absenz = AbsenzDesElements(m_pLehrer, m_Tag, m_nStunde); absenz != nullptr) return absenz;
    for (const CElement* klasse : m_apKlassen) {
        if (CAbsenz* absenz = AbsenzDesElements(klasse, m_Tag, m_nStunde); absenz != nullptr) return absenz;
    }
    return nullptr;
}

int CVertretung::AbwesendeKlassen() const
{
    return static_cast<int>(std::count_if(m_apKlassen.begin(), m_apKlassen.end(), [this](const CElement* klasse) {
        return AbsenzDesElements(klasse, m_Tag, m_nStunde) != nullptr;
    }));
}

bool CVertretung::KannEntfallen() const
{
    // Gap: no rule gives question 22251's text or condition, so it is not asked.
    return !IstFreisetzung() && m_pGang == nullptr;
}

void CVertretung::SetEntfall(int modus)
{
    (void)modus;
    Setze(kEntfall, true);
    Setze(kPlus, false);
    Setze(kRaumVtr, false);
    m_pVertreter = nullptr;
    Setze(kGeaendert, true);
}

bool CVertretung::IstGezaehlt(bool entfall) const
{
    const CVtrEinstellungen& einstellungen = TheVtrEinstellungen();
    if (entfall) {
        // A cancellation or a release, as the counting page asks; with
        // "only with a reason" one of its absences must give a reason.
        const bool gezaehlt = (IstEntfall() && einstellungen.m_bZaehleEntfaelle) ||
                              (IstFreisetzung() && einstellungen.m_bZaehleFreisetzungen);
        if (!gezaehlt || !einstellungen.m_bEntfallNurMitGrund) return gezaehlt;
        const CTavero& tavero = TheTavero();
        return std::any_of(m_aAbsenzen.begin(), m_aAbsenzen.end(), [&tavero](std::uint16_t nummer) {
            const CAbsenz* absenz = tavero.GetAbsenz(nummer);
            return absenz != nullptr && absenz->GetGrundOderVeranst() != nullptr;
        });
    }
    if (m_pVertreter == nullptr || IstEntfall() || IstFreisetzung()) return false;
    if (m_pGang != nullptr) return einstellungen.m_bPausenaufsichtenZaehlen;
    if (Hat(kSondereinsatz) || Hat(kFreistehend)) return einstellungen.m_bZaehleSondereinsaetze;
    return Hat(kVertretung) && einstellungen.m_bZaehleVertretungen;
}

int CVertretung::GetArt() const
{
    if (Hat(kEntfall)) return 6;
    if (Hat(kFreisetzung)) return 7;
    if (m_pGang != nullptr) return 10;
    if (Hat(kSondereinsatz)) return 5;
    if (Hat(kBetreuung)) return 4;
    if (Hat(kBereitschaft)) return kArtBereitschaft;
    if (m_nKlausurNr > 0) return kArtKlausur;
    if (m_nVerlegung != 0) return m_nVerlegung;
    if (Hat(kTeilKopie)) return 8;
    if (IstTagFrei()) return kArtUnterrichtsfrei;
    if (IstRaumVertretung() && !Hat(kVertretung)) return 9;
    if (Hat(kNeu)) return 14;
    return 0;
}

void CVertretung::LinkAbsenzTage()
{
    if (IsGeloescht() || m_Tag.IsEmpty()) return;
    const CTavero& tavero = TheTavero();
    for (const std::uint16_t nummer : m_aAbsenzen) {
        const CAbsenz* absenz = tavero.GetAbsenz(nummer);
        CAbsenzTag* eintrag = absenz != nullptr ? absenz->GetTag(m_Tag.GetTag()) : nullptr;
        if (eintrag == nullptr || m_nStunde < eintrag->m_nErsteStunde || m_nStunde > eintrag->m_nLetzteStunde) continue;
        if (std::find(eintrag->m_Vertretungen.begin(), eintrag->m_Vertretungen.end(), this) ==
            eintrag->m_Vertretungen.end()) {
            eintrag->m_Vertretungen.push_back(this);
        }
    }
}

std::string CVertretung::VerlegungsText(bool nach) const
{
    if (m_Tag.IsEmpty() || m_nVerlegung != (nach ? kVerlegtVon : kVerlegt)) return {};
    const int tag = m_Tag.GetTag();
    for (const auto& verlegung : TheTavero().GetVerlegungen()) {
        const CVerlegung& v = *verlegung;
        if (v.IsGeloescht() || (m_nUntNr > 0 && v.m_nUntNr != m_nUntNr)) continue;
        if (nach && v.m_nVonTag == tag && v.m_nVonStunde == m_nStunde) {
            return CTavero::TagStundeText(v.m_nNachTag, v.m_nNachStunde);
        }
        if (!nach && v.m_nNachTag == tag && v.m_nNachStunde == m_nStunde) {
            return CTavero::TagStundeText(v.m_nVonTag, v.m_nVonStunde);
        }
    }
    return {};
}

std::string CVertretung::GetArtText() const
{
    const int art = GetArt();
    if (art > 0) return LinguaText(kVtrArtLegende, art);
    return Hat(kVertretung) ? LinguaText(22103, 1) : std::string("?");
}

bool CVertretung::CheckVertreter(CElement* vertreter) const
{
    if (vertreter == nullptr || m_Tag.IsEmpty() || m_nStunde <= 0) return true;
    CVtrZustand zustand;
    zustand.Get(vertreter, m_Tag.GetTag(), m_nStunde, 0);
    if ((zustand.m_nS0 & CVtrZustand::kAbwesend) != 0) return false;
    // The record itself and its own lesson do not keep him busy.
    return std::none_of(zustand.m_Belegung.begin(), zustand.m_Belegung.end(), [this](const CVtrBelegung& b) {
        const bool eigene = b.m_pVertretung == this || (b.m_pUnt != nullptr && m_nUntNr > 0 && b.m_pUnt->m_nNummer == m_nUntNr);
        return !eigene && (b.m_nMarken & CVtrBelegung::kNichtBlockierend) == 0;
    });
}

bool CVertretung::IstLehrerOffen() const
{
    const bool weg = IstEntfall() || Hat(kKlassenEntfall) || IstFreisetzung();
    return !weg && m_pVertreter == nullptr && !Hat(kOhneBedarf) && !Hat(kFest);
}

bool CVertretung::SetVertreter(CElement* lehrer)
{
    if (lehrer == m_pVertreter) return false;
    m_pVertreter = lehrer;
    // A substitute who is absent, teaching or substituting at the day and
    // period is a conflict of the record.
    const bool konflikt = !CheckVertreter(lehrer);
    // Gap: no rule gives message 22250's text or when it shows; the record carries the mark.
    Setze(kVertreterKonflikt, konflikt);
    Setze(kGeaendert, true);
    return true;
}

bool CVertretung::SetFach(CElement* fach)
{
    if (fach == m_pVtrFach) return false;
    m_pVtrFach = fach;
    Setze(kGeaendert, true);
    return true;
}

bool CVertretung::SetRaum(CElement* raum, int modus)
{
    (void)modus;
    if (raum == m_pVtrRaum) return false;
    m_pVtrRaum = raum;
    Setze(kGeaendert, true);
    return true;
}

bool CVertretung::SetKlassen(std::vector<CElement*> klassen)
{
    if (klassen == m_apVtrKlassen) return false;
    m_apVtrKlassen = std::move(klassen);
    Setze(kGeaendert, true);
    return true;
}

void CVertretung::AddAbsenz(int nummer)
{
    const auto wert = static_cast<std::uint16_t>(nummer);
    if (std::find(m_aAbsenzen.begin(), m_aAbsenzen.end(), wert) == m_aAbsenzen.end()) m_aAbsenzen.push_back(wert);
}

void CVertretung::CopyFrom(const CVertretung& andere)
{
    m_strName = andere.m_strName;
    m_nNummer = andere.m_nNummer;
    m_Tag = andere.m_Tag;
    m_nStunde = andere.m_nStunde;
    m_nUntNr = andere.m_nUntNr;
    m_pLehrer = andere.m_pLehrer;
    m_pFach = andere.m_pFach;
    m_apKlassen = andere.m_apKlassen;
    m_pRaum = andere.m_pRaum;
    m_pVertreter = andere.m_pVertreter;
    m_pVtrFach = andere.m_pVtrFach;
    m_apVtrKlassen = andere.m_apVtrKlassen;
    m_pVtrRaum = andere.m_pVtrRaum;
    m_pGang = andere.m_pGang;
    m_pWeitere = andere.m_pWeitere;
    m_aAbsenzen = andere.m_aAbsenzen;
    m_apVerweise = andere.m_apVerweise;
    m_nVerweisZahl = andere.m_nVerweisZahl;
    m_pAnzeigeLehrer = andere.m_pAnzeigeLehrer;
    m_strText = andere.m_strText;
    m_strText2 = andere.m_strText2;
    m_nKopplung = andere.m_nKopplung;
    m_cStatistik = andere.m_cStatistik;
    m_nFlags = andere.m_nFlags;
    m_nFlags2 = andere.m_nFlags2;
    m_nFlags3 = andere.m_nFlags3;
    m_nArt = andere.m_nArt;
    m_nMarken = andere.m_nMarken;
    m_nVerlegung = andere.m_nVerlegung;
    m_nKlausurNr = andere.m_nKlausurNr;
}

int CVertretung::GetSortWert(int feldId) const
{
    switch (feldId) {
        case 12346: return m_Tag.IsEmpty() ? 999999 : m_Tag.GetTag();
        case 12348: return m_nStunde;
        case 12380: return m_nNummer;
        default: return -1;
    }
}
