#include "substitution/absenz.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/datumtext.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "calendar/absenztag.h"
#include "model/abt.h"
#include "model/absenzgrund.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "base/schuljahrbasis.h"
#include "model/zeitraster.h"
#include "model/element.h"
#include "model/maskendienste.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"

namespace {

// "Von-Wert höher als Bis-Wert"
constexpr int kMeldungVonBis = 6;
// "Ändern des Namens nicht möglich." / "Löschen Sie diese Absenz und ..."
constexpr int kMeldungNameFest = 10070;
// "Absenz unvollständig", "99 nur für Klassen erlaubt.", "Absenzgrund fehlt."
constexpr int kMeldungUnvollstaendig = 20007;
constexpr int kMeldungNur99Klassen = 20023;
constexpr int kMeldungGrundFehlt = 20004;
// Class absences under school type 1 need a reason from this day on
// (1 February 2005).
constexpr int kGrundPflichtKlassenAb = 38384;

void SetzeBit(std::uint8_t& bits, std::uint8_t bit, bool an)
{
    bits = an ? static_cast<std::uint8_t>(bits | bit) : static_cast<std::uint8_t>(bits & ~bit);
}

bool EinTag(const CAbsenz& absenz) { return absenz.m_Von == absenz.m_Bis; }

}  // namespace

CAbsenz::CAbsenz() = default;

int CAbsenz::StundenProTag() { return std::max(1, TheZeitraster().m_nStundenProTag); }

void CAbsenz::SetFlag(std::uint8_t bit, bool an) { SetzeBit(m_nStatus, bit, an); }
void CAbsenz::SetMarke(std::uint8_t bit, bool an) { SetzeBit(m_nMarken, bit, an); }

bool CAbsenz::SetElement(CElement* element)
{
    if (element == m_pElement) return false;
    if (m_pElement != nullptr) {
        // The grid of the mask that edits the absence must not take the
        // cell while the box is open.
        IMaskenDienste* masken = GetMaskenDienste();
        const bool vorher = masken != nullptr && masken->SetAktGridBeschaeftigt(true);
        ShowMeldung(kMeldungNameFest);
        if (masken != nullptr) masken->SetAktGridBeschaeftigt(vorher);
        return false;
    }
    m_pElement = element;
    CTavero& tavero = TheTavero();
    if (m_nNummer == 0) m_nNummer = tavero.NeueAbsenzNr();
    SetFlag(kGeloescht, false);
    SetFlag(kGeaendert, true);
    if (CStpElVtr* daten = tavero.GetStpElVtr(element)) daten->AddAbsenz(this, 0);
    return true;
}

bool CAbsenz::SetVon(const CDatum& tag)
{
    const bool nieGebaut = (m_nStatus & kNieGebaut) != 0;
    // The same day again only counts when it builds the days at last.
    if (tag == m_Von && !(nieGebaut && !IsNeu())) return false;
    const int alt = m_Von.GetTag();
    const int neu = tag.GetTag();
    if (!m_Bis.IsEmpty() && neu >= m_Bis.GetTag()) {
        m_Bis = tag;
        m_nStundeVon = 1;
    }
    m_Von = tag;
    if (!IsNeu() && !tag.IsEmpty()) {
        if (nieGebaut || m_Tage.empty()) {
            BuildTage(neu, m_Bis.GetTag(), kTageRefresh);
            SetFlag(kNieGebaut, false);
        } else if (neu < alt) {
            BuildTage(neu, alt, kTageRefresh);
        } else {
            RemoveTage(alt, neu - 1);
            RandTag(neu);
        }
    }
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetBis(const CDatum& tag)
{
    const bool nieGebaut = (m_nStatus & kNieGebaut) != 0;
    if (tag == m_Bis && !(nieGebaut && !IsNeu())) return false;
    const int alt = m_Bis.GetTag();
    const int neu = tag.GetTag();
    if (!m_Von.IsEmpty() && neu <= m_Von.GetTag()) {
        m_Von = tag;
        m_nStundeBis = StundenProTag();
    }
    m_Bis = tag;
    if (!IsNeu() && !tag.IsEmpty()) {
        if (nieGebaut || m_Tage.empty()) {
            BuildTage(m_Von.GetTag(), neu, kTageRefresh);
            SetFlag(kNieGebaut, false);
        } else if (neu > alt) {
            BuildTage(alt, neu, kTageRefresh);
        } else {
            RemoveTage(neu + 1, alt);
            RandTag(neu);
        }
    }
    SetFlag(kGeaendert, true);
    return true;
}

void CAbsenz::RandTag(int tag)
{
    if (GetTag(tag) != nullptr)
        UpdateRandStunden(tag);
    else
        BuildTage(tag, tag, kTageRefresh);
}

bool CAbsenz::SetStundeVon(int stunde)
{
    if (stunde == m_nStundeVon) return false;
    if (EinTag(*this) && stunde > m_nStundeBis) {
        ShowMeldung(kMeldungVonBis);
        return false;
    }
    m_nStundeVon = stunde;
    if (CAbsenzTag* eintrag = GetTag(m_Von.GetTag())) eintrag->SetErsteStunde(stunde);
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetStundeBis(int stunde)
{
    if (stunde == m_nStundeBis) return false;
    if (EinTag(*this) && stunde < m_nStundeVon) {
        ShowMeldung(kMeldungVonBis);
        return false;
    }
    m_nStundeBis = stunde;
    if (CAbsenzTag* eintrag = GetTag(m_Bis.GetTag())) eintrag->SetLetzteStunde(stunde);
    SetFlag(kGeaendert, true);
    return true;
}

int CAbsenz::Commit(int optionen)
{
    if (IsGeloescht()) return 0;
    const bool meldungOffen = (m_nMarken & kMeldungOffen) != 0;
    if (m_pElement == nullptr) {
        if (!meldungOffen) {
            SetMarke(kMeldungOffen, true);
            ShowMeldung(kMeldungUnvollstaendig);
            SetMarke(kMeldungOffen, false);
        }
        Loeschen();
        return 1;
    }
    CDaten& daten = TheDaten();
    if (daten.GetLandCode() == "AT" && m_pElement->m_cArt == 'L' && m_pGrund != nullptr && m_pGrund->m_strName == "99") {
        ShowMeldung(kMeldungNur99Klassen);
        m_pGrund = nullptr;
    }
    const bool schulart1 = daten.GetSchulart() == 1;
    const bool grundPflicht = (TheVtrEinstellungen().m_nOptionen & CTavero::kGrundPflicht) != 0;
    if ((schulart1 || grundPflicht) && m_pVeranstaltung == nullptr && m_nVeranstNr == 0 && m_pGrund == nullptr &&
        (m_nMarken & kOhneGrund) == 0 && !IstImZeitraum()) {
        const bool lehrer = m_pElement->m_cArt == 'L';
        const bool klasse = schulart1 && m_pElement->m_cArt == 'K' && m_Von.GetTag() >= kGrundPflichtKlassenAb;
        if ((lehrer || klasse) && !meldungOffen && (optionen & kOhneGrundMeldung) == 0) ShowMeldung(kMeldungGrundFehlt);
    }
    // An overlapping absence of the element: the user deletes this one or
    // keeps both.
    if (CAbsenz* andere = GetUeberlappung();
        andere != nullptr && (m_nStatus & kZeitraum) == 0 && (m_nMarken & kUeberlappung) == 0) {
        if (andere->FrageUeberlappung(this) == 0) return 1;
    }
    CTavero& tavero = TheTavero();
    if (CStpElVtr* daten = tavero.GetStpElVtr(m_pElement)) daten->AddAbsenz(this, 0);
    SetFlag(kNeu, false);
    int ergebnis = 0;
    if ((m_nStatus & (kGeaendert | kNieGebaut)) != 0) {
        if (!IstImZeitraum()) {
            SetMarke(kVertreterWeg, false);
            ergebnis = ZuordnenVertretungen();
        }
        BaueTageNeu((optionen & kOhneDatenbank) == 0 ? kTageRefresh : 0);
    }
    SetFlag(kGeaendert, false);
    CheckSchuljahr();
    SetFlag(kNieGebaut, false);
    SetMarke(kKrank, CAbsenzGrund::IstKrankGrund(m_pGrund));
    return ergebnis;
}

int CAbsenz::ZuordnenVertretungen()
{
    if (m_pElement == nullptr) return 0;
    // Gap: a record carries no mark of a class's own one-period lessons, so a class frees none.
    if (m_pElement->m_cArt == 'K') return 0;
    const CStpElVtr* daten = TheTavero().GetStpElVtr(m_pElement);
    const int von = m_Von.GetTag();
    const int bis = m_Bis.GetTag();
    std::vector<CVertretung*> betroffen;
    for (CVertretung* vertretung : daten->GetGegebeneVertretungen()) {
        const int tag = vertretung->m_Tag.GetTag();
        if (tag < von || tag > bis) continue;
        if (tag == von && vertretung->m_nStunde < m_nStundeVon) continue;
        if (tag == bis && vertretung->m_nStunde > m_nStundeBis) continue;
        betroffen.push_back(vertretung);
    }
    for (CVertretung* vertretung : betroffen) {
        if (m_pElement->m_cArt == 'R') {
            vertretung->SetRaum(nullptr, 0);
        } else {
            // Gap: no rule describes dissolving a record, so a shift the
            // teacher gives himself only loses its substitute.
            if (vertretung->Hat(CVertretung::kZeitraumGebunden)) SetMarke(kVertreterWeg, true);
            vertretung->SetVertreter(nullptr);
        }
    }
    return betroffen.empty() ? 0 : 1;
}

void CAbsenz::Loeschen()
{
    if (IsGeloescht()) return;
    SetFlag(kGeloescht, true);
    // Its substitutions no longer belong to it: the open ones go at once.
    std::vector<CAbsenzTag*> tage;
    for (const auto& eintrag : m_Tage) tage.push_back(eintrag.get());
    for (CAbsenzTag* eintrag : tage) EntferneTag(*eintrag);
    ClearTage();
    CTavero& tavero = TheTavero();
    if ((tavero.m_Flags4 & CTavero::kOhneVtrCheck) == 0 && !IstImZeitraum()) {
        tavero.CheckVtr(m_Von.GetTag(), m_Bis.GetTag(), 0);
    }
    ++tavero.m_nAenderung;
    if (tavero.m_pAktAbsenz == this) tavero.m_pAktAbsenz = nullptr;
}

int CAbsenz::Wiederherstellen()
{
    SetFlag(kGeloescht, false);
    // Deleting took its day entries; the commit builds them again.
    SetFlag(kGeaendert, true);
    Commit(0);
    MarkDokumentGeaendert();
    return 1;
}

bool CAbsenz::IstInAktAbt() const
{
    const auto* abteilung = dynamic_cast<const CAbt*>(GetAktAbteilung());
    return abteilung == nullptr || m_pElement == nullptr || m_pElement->IsInAbt(abteilung);
}

std::string CAbsenz::GetText(int optionen) const
{
    const std::string nummer = std::to_string(m_nNummer);
    return (optionen & kMitBezeichnung) != 0 ? LinguaText(22101, 4) + ": " + nummer : nummer;
}

void CAbsenz::CopyFrom(const CAbsenz& andere)
{
    m_strName = andere.m_strName;
    m_strText = andere.m_strText;
    m_nStatus = andere.m_nStatus;
    m_nMarken = andere.m_nMarken;
    m_nNummer = andere.m_nNummer;
    m_nVeranstNr = andere.m_nVeranstNr;
    m_pGrund = andere.m_pGrund;
    m_pElement = andere.m_pElement;
    m_pZeitraum = andere.m_pZeitraum;
    m_pVeranstaltung = andere.m_pVeranstaltung;
    m_Von = andere.m_Von;
    m_Bis = andere.m_Bis;
    m_nStundeVon = andere.m_nStundeVon;
    m_nStundeBis = andere.m_nStundeBis;
    m_nZeitraumNr = andere.m_nZeitraumNr;
}

CAbsenzGrund* CAbsenz::GetGrundOderVeranst() const
{
    if (m_pGrund != nullptr) return m_pGrund;
    return m_pVeranstaltung != nullptr ? m_pVeranstaltung->m_pGrund : nullptr;
}

int CAbsenz::GetErsterGanzerTag() const
{
    const int tag = m_Von.GetTag() + (m_nStundeVon > 1 ? 1 : 0);
    return std::max(tag, AktuellesSchuljahr().GetBeginn().GetTag());
}

int CAbsenz::GetLetzterGanzerTag() const
{
    // The periods of the last day's weekday in the time grid.
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* tagDef = raster.GetTagDef(m_Bis.GetWochentag());
    const int stunden = tagDef != nullptr && tagDef->m_nStunden > 0 ? tagDef->m_nStunden : raster.m_nStundenProTag;
    const int tag = m_Bis.GetTag() - (m_nStundeBis < stunden ? 1 : 0);
    return std::min(tag, AktuellesSchuljahr().GetEnde().GetTag());
}

bool CAbsenz::IstATDienstGrund() const
{
    if (m_pGrund == nullptr) return false;
    const std::string& name = m_pGrund->m_strName;
    return name == "002" || name == "024" || name == "026";
}

std::string CAbsenz::GetATBezugsCode() const
{
    if (m_pGrund == nullptr) return {};
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"001", "200"}, {"008", "065"}, {"013", "100"}, {"028", "250"}, {"029", "201"}};
    for (const auto& [grund, code] : kCodes) {
        if (m_pGrund->m_strName == grund) return std::string(code);
    }
    return {};
}

std::string CAbsenz::GetLangText(int option) const
{
    std::string text = m_pVeranstaltung != nullptr || m_nVeranstNr > 0
                           ? LinguaText(22164, 1) + " " + std::to_string(m_pVeranstaltung != nullptr ? m_pVeranstaltung->m_nNummer : m_nVeranstNr)
                           : LinguaText(22101, 1) + " " + std::to_string(m_nNummer);
    text += ": ";
    if (option == 1) return text;
    text += " " + DateRangeText(m_Von, m_Bis, 0);
    if (m_pGrund != nullptr) text += " (" + m_pGrund->m_strName + ")";
    return text;
}

CAbsenz* CAbsenz::GetUeberlappung() const
{
    if (m_pElement == nullptr) return nullptr;
    const auto anfang = [](const CAbsenz& a) { return std::pair(a.m_Von.GetTag(), a.m_nStundeVon); };
    const auto ende = [](const CAbsenz& a) { return std::pair(a.m_Bis.GetTag(), a.m_nStundeBis); };
    for (const auto& eintrag : TheTavero().GetAbsenzen()) {
        CAbsenz& andere = *eintrag;
        if (&andere == this || andere.m_pElement != m_pElement || andere.IsGeloescht()) continue;
        if (anfang(andere) <= ende(*this) && anfang(*this) <= ende(andere)) return &andere;
    }
    return nullptr;
}

int CAbsenz::FrageUeberlappung(CAbsenz* andere)
{
    // Without a question both stay (events entered before 11 April 2005
    // overlapped by design).
    constexpr int kVeranstaltungenUeberlappenBis = 38453;
    if (andere == nullptr || andere->IsGeloescht()) return 1;
    if (andere->m_pVeranstaltung != nullptr && andere->m_Von.GetTag() < kVeranstaltungenUeberlappenBis) return 1;
    const std::string erster = ElementText(andere->m_pElement, false, kTextMitArt) + "\n" + GetLangText(0) + "\n" +
                               LinguaText(20005, 3) + "\n" + andere->GetLangText(0);
    const std::string zweiter = andere->GetLangText(1) + " " + LinguaText(20019, 1);
    if (ShowMeldung(0, erster, 0, zweiter, 0, MB_YESNO) == IDYES) {
        andere->SetFlag(kGeloescht, true);
        andere->ClearTage();
        return 0;
    }
    SetMarke(kUeberlappung, true);
    andere->SetMarke(kUeberlappung, true);
    return 1;
}

bool CAbsenz::Umfasst(int tag, int stunde) const
{
    if (IsGeloescht() || m_Von.IsEmpty() || m_Bis.IsEmpty()) return false;
    const int von = m_Von.GetTag();
    const int bis = m_Bis.GetTag();
    if (tag < von || tag > bis) return false;
    if (tag == von && stunde < m_nStundeVon) return false;
    return tag != bis || stunde <= m_nStundeBis;
}
