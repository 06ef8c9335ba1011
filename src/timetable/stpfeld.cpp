#include "timetable/stpfeld.h"

#include <array>
#include <string>

#include "base/minutentext.h"
#include "model/beschreibung.h"
#include "model/elementetext.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "optimiser/zeitwunschtext.h"
#include "substitution/vtrzustand.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/zellunterrichte.h"

namespace {

// ElementeText options of the cell fields: timetable aliases only.
constexpr int kFeldAliasStp = 0x40000;
constexpr int kFeldKlassenZusammen = kFeldAliasStp | kElTextGruppiert;
constexpr int kFeldNurAlias = kFeldAliasStp | kElTextNurAlias;

bool FeldIstHalbe(const CUntStd* std, std::uint8_t flag) { return std != nullptr && (std->m_nFlags & flag) != 0; }

std::string FeldElementName(const CElement& element, bool lang)
{
    return lang && !element.m_strLangname.empty() ? element.m_strLangname : element.m_strName;
}

std::vector<CElement*> FeldAlsElemente(const std::vector<CKla*>& klassen)
{
    return {klassen.begin(), klassen.end()};
}

}  // namespace

CStpFeldKontext::CStpFeldKontext(CStpLayout& l, CStpZelle& z)
    : layout(l), stp(l.GetStp()), zelle(z), unterrichte(l.m_ZellUnt), gezeigt(l.m_pElement),
      letzteKlasse(l.m_apPartner[CStpLayout::kPartnerKlasse]),
      letzterLehrer(l.m_apPartner[CStpLayout::kPartnerLehrer]),
      letzterRaum(l.m_apPartner[CStpLayout::kPartnerRaum])
{
}

void CStpFeld::NextKind(char gezeigteArt)
{
    static constexpr std::array<char, 4> kFolge{'K', 'L', 'R', 'F'};
    bool zyklisch = false;
    for (char art : kFolge) zyklisch = zyklisch || art == m_cArt;
    if (!zyklisch) return;
    for (int schritt = 0; schritt < 4; ++schritt) {
        std::size_t i = 0;
        while (kFolge[i] != m_cArt) ++i;
        m_cArt = kFolge[(i + 1) % kFolge.size()];
        if (m_cArt != gezeigteArt) return;
    }
}

std::string CStpFeld::GetText(CStpFeldKontext& k)
{
    std::string text;
    m_Schrift.m_nFlags = static_cast<std::uint8_t>(m_Schrift.m_nFlags & ~CSchrift::kFarbe);
    k.gezeigt = k.layout.m_pElement;
    k.eintrag = nullptr;
    k.gefunden = nullptr;
    k.zeileEntfallen = k.zeileAbwesend = k.offen = false;
    m_nLaufend = 0;
    if (SubstEntryText(k, text)) return text;
    if (FixedText(k, text)) return text;

    const std::size_t n = k.unterrichte.GetAnzahl();
    k.laufend = m_nLaufend;
    k.ziel = k.layout.m_nElementOffset + m_nIndex;
    const bool geteilt = k.stp.HatFlag(CStp::kKollisionenEigenesFeld) && k.zelle.m_nTeile > 1;
    const CUnt* letzte = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        k.eintrag = k.unterrichte.GetEintrag(i);
        if (k.eintrag == nullptr) continue;
        if (k.eintrag->m_pUnt != nullptr && geteilt && static_cast<int>(i) + 1 != k.zelle.m_nTeil) continue;
        // In teacher and room timetables a lesson that does not take place
        // for the shown element is skipped.
        if (k.eintrag->m_pUnt != nullptr && k.eintrag->m_pVtrZustand != nullptr && k.gezeigt != nullptr &&
            (k.gezeigt->m_cArt == 'L' || k.gezeigt->m_cArt == 'R') && IstVertretungAktiv() &&
            k.eintrag->m_pVtrZustand->IsWeg(*k.eintrag->m_pUnt)) {
            continue;
        }
        letzte = k.eintrag->m_pUnt;
        if (LessonText(k, text)) break;
    }
    if (letzte != nullptr && (letzte->m_nFlags2 & CUnt::kEigeneFarben) != 0 && k.eintrag != nullptr &&
        k.eintrag->GetFarben() != 0) {
        m_Schrift.m_nFlags |= CSchrift::kFarbe;
        m_Schrift.m_TextFarbe = k.eintrag->m_nVordergrund;
        m_Schrift.m_HintergrundFarbe = k.eintrag->m_nHintergrund;
    }
    CellStateText(k, n, text);
    FinishText(k, text);
    if (m_nMaxZeichen > 0 && text.size() > m_nMaxZeichen) text.resize(m_nMaxZeichen);
    if ((k.unterrichte.m_nFlags & CZellUnterrichte::kMerken) != 0) {
        if (k.gefunden != nullptr) {
            switch (k.gefunden->m_cArt) {
                case 'K': k.letzteKlasse = k.gefunden; break;
                case 'L': k.letzterLehrer = k.gefunden; break;
                case 'R': k.letzterRaum = k.gefunden; break;
                default: break;
            }
        }
        // The selected cell's elements are the partners of the popup's
        // "Stunden-Stundenplan".
        const auto merke = [&k](std::size_t i, CElement* element) {
            if (auto* el = dynamic_cast<CStpEl*>(element)) k.layout.m_apPartner[i] = el;
        };
        merke(CStpLayout::kPartnerKlasse, k.letzteKlasse);
        merke(CStpLayout::kPartnerLehrer, k.letzterLehrer);
        merke(CStpLayout::kPartnerRaum, k.letzterRaum);
    }
    if (IstVertretungAktiv()) {
        StandByCancelledText(k, n, text);
    } else if ((k.zelle.m_nZustand & CStpZelle::kAenderung) != 0 && text.empty() && n == 0) {
        text = "---";
    }
    return text;
}

bool CStpFeld::FixedText(CStpFeldKontext& k, std::string& text) const
{
    const CZeitraster& raster = TheZeitraster();
    const CStpZelle& zelle = k.zelle;
    switch (m_cArt) {
        case ')':
            if (zelle.m_nFussnote != 0) text = std::to_string(zelle.m_nFussnote) + ")";
            return true;
        case 'B': {
            if (CStpLayout::IsMinutenLayout()) {
                if (!zelle.HatUnterrichte()) return false;
                // The cell's begin minute; with '6' its length in minutes.
                CStp& stp = k.layout.GetStp();
                if ((stp.m_nZeitOptionen & (CStp::kZeitOption5 | CStp::kZeitOption6)) == 0) {
                    stp.m_nZeitOptionen |= CStp::kZeitOption5;
                }
                text = MinutesToText16(static_cast<std::int16_t>(zelle.m_nMinuteVon));
                if ((stp.m_nZeitOptionen & CStp::kZeitOption6) != 0) text += " (" + std::to_string(zelle.m_nMinuteLaenge) + ")";
                return true;
            }
            if (!zelle.HatUnterrichte()) return false;
            const CZrStunde* stunde = raster.GetStunde(zelle.m_nStunde);
            if (stunde == nullptr) return true;
            text = FeldIstHalbe(zelle.m_apStd.front(), CUntStd::kZweiteHaelfte) ? stunde->GetMitteText() : stunde->m_strVon;
            return true;
        }
        case 'E': {
            if (CStpLayout::IsMinutenLayout()) {
                if (!zelle.HatUnterrichte()) return false;
                text = MinutesToText16(static_cast<std::int16_t>(zelle.m_nMinuteVon + zelle.m_nMinuteLaenge));
                return true;
            }
            if (!zelle.HatUnterrichte()) return false;
            const CUnt* unt = zelle.m_apUnt.front();
            for (int p = std::max<int>(zelle.m_nSpanne, 1) - 1; p >= 0 && unt != nullptr; --p) {
                const CUntStd* std = unt->GetStd(zelle.m_nStunde + p);
                const CZrStunde* stunde = raster.GetStunde(zelle.m_nStunde + p);
                if (std == nullptr || stunde == nullptr || !std->IstPlatziert()) continue;
                text = FeldIstHalbe(std, CUntStd::kErsteHaelfte) ? stunde->GetMitteText() : stunde->m_strBis;
                break;
            }
            return true;
        }
        case 'Z': {
            auto* element = dynamic_cast<CStpEl*>(k.gezeigt);
            if (element == nullptr) return true;
            CElement* kopie = zelle.m_Datum.IsEmpty() ? element : element->GetPeriodElAtDate(zelle.m_Datum);
            if (kopie == nullptr) return true;
            const std::uint8_t wert = kopie->GetZeitwunsch(zelle.m_nStunde);
            if (wert != 0) text = ZeitwunschText(wert);
            return true;
        }
        case 'H':
            text = k.layout.PausenaufsichtText(zelle, (m_nOptionen & kLangname) != 0);
            return true;
        default:
            return false;
    }
}

bool CStpFeld::LessonText(CStpFeldKontext& k, std::string& text) const
{
    const CUnt* unt = k.eintrag->m_pUnt;
    switch (m_cArt) {
        case 'U':
            if (++k.laufend != k.ziel) return false;
            if (unt != nullptr) text = std::to_string(unt->m_nNummer);
            return true;
        case 'u':
            if (++k.laufend != k.ziel || unt == nullptr || unt->m_pGru == nullptr) return false;
            text = unt->m_pGru->m_strName;
            return true;
        case '=':
            if (++k.laufend != k.ziel) return false;
            k.gefunden = unt != nullptr ? unt->m_pBeschreibung : nullptr;
            return true;
        case 'K':
        case 'F':
        case 'L':
        case 'R':
        case 'X': {
            int anzahl = 0;
            for (const CUntElementeEintrag& zeile : k.eintrag->m_aEintraege) {
                if ((zeile.m_nZustand & CUntElementeEintrag::kPasst) != 0) ++anzahl;
            }
            const bool einzelKlassen =
                m_cArt == 'K' && !NutztAlias() && !k.stp.HatFlag(CStp::kKlassenZusammen);
            if (einzelKlassen) anzahl = static_cast<int>(k.eintrag->m_apKla.size());
            if (m_cArt == 'R' && k.gezeigt != nullptr && k.gezeigt->m_cArt == 'L' &&
                k.eintrag->m_apPlatzRaeume.empty() && k.eintrag->m_apGeplRaeume.empty()) {
                anzahl = 0;
            }
            if (k.laufend + anzahl < k.ziel) {
                k.laufend += anzahl;
                return false;
            }
            if (einzelKlassen) NextSingleClass(k);
            else LineText(k, text);
            return k.gefunden != nullptr || k.zeileEntfallen || !text.empty();
        }
        case 'b': {
            // The band that holds the lesson at the cell's slot.
            const CUntFolg* band = unt != nullptr ? unt->FindFolgeAnStd(k.zelle.m_nStunde, CUntFolg::kKursband) : nullptr;
            if (band == nullptr) return false;
            text = band->m_strName;
            return true;
        }
        case 's': {
            // Teacher and room timetables: the student counts of the lines
            // of the shown element.
            if (k.gezeigt == nullptr || (k.gezeigt->m_cArt != 'L' && k.gezeigt->m_cArt != 'R')) return false;
            int erste = 0;
            int zweite = 0;
            for (const CUntElementeEintrag& zeile : k.eintrag->m_aEintraege) {
                if ((zeile.m_nZustand & CUntElementeEintrag::kPasst) == 0) continue;
                erste += zeile.m_nSchueler1;
                zweite += zeile.m_nSchueler2;
            }
            text = CUnt::GetAnzahlText(erste, zweite);
            return !text.empty();
        }
        default:
            return false;
    }
}

void CStpFeld::LineText(CStpFeldKontext& k, std::string& text) const
{
    const CUnt* unt = k.eintrag->m_pUnt;
    const CVtrZustand* zustand = unt != nullptr ? FeldVtrZustand(k) : nullptr;
    for (const CUntElementeEintrag& zeile : k.eintrag->m_aEintraege) {
        if ((zeile.m_nZustand & CUntElementeEintrag::kPasst) == 0) continue;
        if (++k.laufend != k.ziel) continue;
        bool klassenText = false;
        switch (m_cArt) {
            case 'X':
                if (zustand != nullptr) text = zustand->GetSonderText(unt, zeile.m_nZeile);
                if (text.empty()) {
                    text = !zeile.m_strText.empty() ? zeile.m_strText : unt != nullptr ? unt->m_strText1 : std::string();
                }
                return;
            case 'F': k.gefunden = zeile.m_pFa; break;
            case 'L': k.gefunden = zeile.m_pLe; break;
            case 'R': k.gefunden = zeile.m_pPlatzRaum != nullptr ? zeile.m_pPlatzRaum : zeile.m_pGeplRaum; break;
            case 'K': {
                std::vector<CElement*> klassen = FeldAlsElemente(zeile.m_apKla);
                if (zustand != nullptr && zustand->IstZeileBetroffen(*unt, zeile.m_nZeile)) {
                    klassen = zustand->GetZeilenElemente(*unt, zeile.m_nZeile, 'K');
                }
                if (!klassen.empty()) {
                    k.gefunden = klassen.front();
                    k.letzteKlasse = k.gefunden;
                }
                text = ClassSetText(k, klassen);
                klassenText = !text.empty();
                if (klassenText) k.gefunden = nullptr;
                break;
            }
            default: break;
        }
        if (zustand != nullptr && m_cArt != 'K') LineSubstText(k, *zustand, zeile, text);
        if (k.gefunden != nullptr && m_cArt == 'L') k.letzterLehrer = k.gefunden;
        if (k.gefunden != nullptr && m_cArt == 'R') k.letzterRaum = k.gefunden;
        if (zustand != nullptr && !klassenText && zustand->IstZeileEntfallen(*unt, zeile.m_nZeile)) {
            k.zeileAbwesend = true;
            k.gefunden = nullptr;
            text = "---";
        }
        return;
    }
}

void CStpFeld::NextSingleClass(CStpFeldKontext& k) const
{
    const std::vector<CKla*>& klassen = k.eintrag->m_apKla;
    const int i = k.ziel - k.laufend - 1;
    if (i >= 0 && i < static_cast<int>(klassen.size())) {
        k.gefunden = klassen[static_cast<std::size_t>(i)];
        k.letzteKlasse = k.gefunden;
        k.laufend = k.ziel;
        return;
    }
    k.laufend += static_cast<int>(klassen.size());
}

std::string CStpFeld::ClassSetText(const CStpFeldKontext& k, const std::vector<CElement*>& elemente) const
{
    if (elemente.empty()) return {};
    if (k.stp.HatFlag(CStp::kKlassenZusammen)) return ElementeText('K', elemente, -1, kFeldKlassenZusammen);
    if (NutztAlias()) return ElementeText('K', elemente, -1, kFeldNurAlias);
    return {};
}

void CStpFeld::AliasText(CStpFeldKontext& k, CElement* element, std::string& text) const
{
    if (element == nullptr) return;
    std::vector<CElement*> einzeln{element};
    if (k.stp.HatFlag(CStp::kKlassenZusammen)) {
        if (m_cArt == 'K' && k.eintrag != nullptr) {
            const std::string alle = ElementeText('K', FeldAlsElemente(k.eintrag->m_apKla), -1, kFeldKlassenZusammen);
            if (!alle.empty()) {
                text = alle;
                return;
            }
        }
        const std::string name =
            ElementeText(element->m_cArt, einzeln, -1, NutztAlias() ? kFeldKlassenZusammen : kElTextGruppiert);
        if (!name.empty()) text = name;
        return;
    }
    if (!NutztAlias()) return;
    const std::string alias = ElementeText(element->m_cArt, einzeln, -1, kFeldNurAlias);
    if (!alias.empty()) {
        text = alias;
    } else if (m_cArt == 'K' && k.eintrag != nullptr && !k.eintrag->m_strKlassen.empty()) {
        text = k.eintrag->m_strKlassen;
    }
}

bool CStpFeld::FinishText(CStpFeldKontext& k, std::string& text)
{
    if (text.empty()) {
        if (k.gefunden == nullptr) return false;
        const CElement& element = *k.gefunden;
        if ((element.m_nFlags1 & CElement::kEigeneFarben) != 0) {
            m_Schrift.m_nFlags |= CSchrift::kFarbe;
            m_Schrift.m_TextFarbe = element.m_nVordergrund;
            m_Schrift.m_HintergrundFarbe = element.m_nHintergrund;
        }
        text = FeldElementName(element, (m_nOptionen & kLangname) != 0);
        AliasText(k, k.gefunden, text);
        if (k.offen) text = "?" + text + "?";
        return true;
    }
    if (k.offen && text.front() != '?') text = "?" + text + "?";
    return true;
}
