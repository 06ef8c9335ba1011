// Checking and storing an edited field value into its element: the edit
// guard, the input checks, the period copies and the common fields.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytemenge.h"
#include "base/datum.h"
#include "base/eingabetext.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/textrand.h"
#include "base/winstil.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/eluntiter.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/feld.h"
#include "model/landregeln.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/stammraum.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeneinstellungen.h"
#include "views/maskspalten.h"

namespace {

constexpr int kSpeicherNurZahlen = 41;
constexpr int kSpeicherIgnorieren = 43;
constexpr int kSpeicherEigenerRaum = 10092;
constexpr int kSpeicherBefristen = 20017;
constexpr int kSpeicherNameDoppelt = 7;
constexpr int kSpeicherSchuelerzahlen = 61496;

bool SpeicherHatStudenten()
{
    const CElListe* studenten = TheDaten().GetListe('T');
    if (studenten == nullptr) return false;
    const auto& elemente = studenten->Elemente();
    return std::any_of(elemente.begin(), elemente.end(), [](const auto& element) { return !element->IsGeloescht(); });
}

// The kind letter whose element names the field checks; 0 for none.
char SpeicherRefArt(int id)
{
    switch (id) {
    case 12004: case 12029: case 12098: case 12100: case 12890: case 12891: return 'R';
    case 12016: case 12161: return '=';
    case 12037: return 'S';
    case 12114: return 'F';
    case 12118: case 12490: return 'L';
    case 12259: return 'K';
    case 12808: case 12834: return 'M';
    default: return 0;
    }
}

void SpeicherFlag(CElement& element, std::uint8_t bit, bool an)
{
    element.m_nFlags1 = static_cast<std::uint8_t>(an ? element.m_nFlags1 | bit : element.m_nFlags1 & ~bit);
}

}  // namespace

int CheckVorjahrKlasse(int feldId, std::string_view text)
{
    if (feldId != 12039 || text.empty()) return 1;
    if (TheDaten().FindElement(text, "K", 0) != nullptr) return 1;
    ShowMeldung(61430);
    return 0;
}

int CFeld::CheckChange(int flags)
{
    if (m_strNeu == m_strAlt) return 0;
    if (CheckEditLock(flags != 0 ? flags : 3, 10005, kSperreFeld, m_nId) == 0) return 1;
    m_strNeu = m_strAlt;
    return 0;
}

int CFeld::CheckElementName(char art)
{
    if (m_strNeu.empty()) return 1;
    CElement* element = TheDaten().FindElement(m_strNeu, std::string(1, art), 0);
    if (element == nullptr) {
        if (CElListe* liste = TheDaten().GetListe(art)) element = liste->GetOrCreate(m_strNeu, 0, nullptr);
    }
    if (element == nullptr) {
        m_strNeu = m_strAlt;
        SetAnzeige(kNeuSchreiben, true);
        return 0;
    }
    if (element->m_strName != m_strNeu) {
        m_strNeu = element->m_strName;
        SetAnzeige(kNeuSchreiben, true);
    }
    return 1;
}

int CFeld::CheckEingabe()
{
    // A text the database would keep only in part is refused here.
    if (!DbTextPasst(m_nId, m_nUeberschrift != 0 ? SpaltenKopfText(m_nUeberschrift) : std::string(), m_strNeu)) {
        m_strNeu = m_strAlt;
        return 0;
    }
    if (m_nArt == kDatum || m_nArt == kPersonDatum) {
        if (m_nId == 12310 || m_nId == 12312 || m_nId == 12721 || m_nId == 12724 || m_strNeu.empty()) return 1;
        CDatum datum;
        return datum.ParseInput(m_strNeu, m_nArt == kPersonDatum ? 2 : 0) != 0 ? 1 : 0;
    }
    if (m_nArt == kZahl) {
        const bool punkt = m_nId == 12112 || m_nId == 12019;
        const bool gut = std::all_of(m_strNeu.begin(), m_strNeu.end(), [punkt](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == ' ' || (punkt && (c == '.' || c == ','));
        });
        if (!gut) {
            ShowMeldung(kSpeicherNurZahlen);
            m_strNeu = m_strAlt;
            return 0;
        }
    }
    if (const char art = SpeicherRefArt(m_nId); art != 0) return CheckElementName(art);
    if (m_nId == 12819 || m_nId == 12820) {
        if (m_strNeu.find_first_of("?*") != std::string::npos) return 1;
        return CheckElementName('H');
    }
    if (m_nId == 12889) return CheckKlassenListe();
    if (m_nId == 12810) return CheckAbteilungsListe();
    return 1;
}

int CFeld::CheckNamensListe(char art, bool beschreibungen)
{
    if (m_strNeu.empty()) return 1;
    constexpr int kListenTeileMax = 50;
    CElListe* liste = TheDaten().GetListe(art);
    const std::string typ(1, art);
    std::string ergebnis;
    std::string_view rest = m_strNeu;
    for (int teil = 0; teil < kListenTeileMax && !rest.empty(); ++teil) {
        const auto komma = rest.find(',');
        const std::string name(Getrimmt(rest.substr(0, komma)));
        rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
        if (name.empty()) break;
        if (const CElement* element = TheDaten().FindElement(name, typ, 0)) {
            ergebnis += element->m_strName + ',';
            continue;
        }
        // a class description stands for all its classes
        const CElement* beschreibung = beschreibungen ? TheDaten().FindElement(name, "=", 0) : nullptr;
        if (beschreibung != nullptr && liste != nullptr) {
            bool gefunden = false;
            for (int i = 0; i < liste->GetSize(); ++i) {
                const CElement* element = liste->GetAt(i);
                if (element == nullptr || static_cast<const CElement*>(element->m_pBeschreibung) != beschreibung) continue;
                ergebnis += element->m_strName + ',';
                gefunden = true;
            }
            if (gefunden) continue;
        }
        if (liste != nullptr) {
            if (const CElement* neu = liste->GetOrCreate(name, 0, nullptr)) ergebnis += neu->m_strName + ',';
        }
    }
    if (ergebnis.empty()) {
        m_strNeu = m_strAlt;
        SetAnzeige(kNeuSchreiben, true);
        return 0;
    }
    m_strNeu = ergebnis;
    SetAnzeige(kNeuSchreiben, true);
    return 1;
}

int CFeld::StoreEdit(CElement* element)
{
    if (element == nullptr) return 0;
    m_strNeu = std::string(Getrimmt(m_strNeu));
    m_strAlt = std::string(Getrimmt(m_strAlt));
    const bool geaendert = m_strNeu != m_strAlt;
    if (geaendert) {
        const bool erlaubt = CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) != 0 &&
                             CheckEditLock(3, 10005, kSperreFeld, m_nId) == 0 &&
                             CheckRegionalRule(m_nId, m_strNeu, element) != 0 &&
                             CheckVorjahrKlasse(m_nId, m_strNeu) != 0;
        if (!erlaubt) {
            m_strNeu = m_strAlt;
            SetAnzeige(kNeuSchreiben, true);
            return 0;
        }
        if (m_nId == 12585 || m_nId == 12586) ShowMeldung(kSpeicherBefristen);
        if ((m_nId == 12040 || m_nId == 12101) && TheStudentSchalter().m_bSulzUpdaten && SpeicherHatStudenten()) {
            // The class's counts come from the students; the store goes on.
            static CNachfrage hinweis(MB_OK, MB_ICONEXCLAMATION);
            hinweis.Ask(kSpeicherSchuelerzahlen);
        }
    }
    CMaske* maske = m_pOwner != nullptr ? m_pOwner->GetMaske() : nullptr;
    if (geaendert && maske != nullptr) maske->OnFeldGeaendert(*this);

    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (m_nId == 12010 && m_strNeu.starts_with('x') && verw.m_nAntwortAlle == 0 && verw.m_bIgnoreFrage) {
        if (ShowMeldung(kSpeicherIgnorieren, {}, 0, {}, 0, MB_YESNO) != IDYES) {
            verw.m_bPeriodenFrage = false;
            verw.m_nAntwortAlle = 2;
            m_strNeu.clear();
            return 0;
        }
        verw.m_bIgnoreFrage = false;
    }
    // The element's copies in the following periods take the change too.
    const char art = element->m_cArt;
    const bool alias = m_nId == 12038 || m_nId == 12265 || m_nId == 12267;
    if (GetPeriodenZahl() > 1 && (art == 'K' || art == 'L' || art == 'R') && !alias) {
        std::vector<CElement*> kopien;
        static_cast<CStpEl*>(element)->TrennePeriodenKopien(kopien);
        std::erase(kopien, element);
        if (!kopien.empty() && verw.m_nAntwortAlle != 2) {
            if (verw.m_nAntwortAlle != 1 && verw.m_bPeriodenFrage) {
                verw.m_nAntwortAlle = FolgeperiodenAendern() ? 1 : 2;
            }
            if (verw.m_nAntwortAlle == 1) {
                for (CElement* kopie : kopien) StoreInElement(*kopie, nullptr);
            }
        }
        if (!verw.m_bSerie) verw.m_nAntwortAlle = 0;
    }
    return StoreInElement(*element, maske);
}

int CFeld::StoreInElement(CElement& element, CMaske* maske)
{
    const char art = element.m_cArt;
    if (GetPeriodenZahl() > 1 && (art == 'K' || art == 'L' || art == 'R')) {
        const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
        if (periode != nullptr && (periode->m_nFlags & CPeriode::kFixiert) != 0) return 0;
    }
    const bool gesetzt = m_strNeu.starts_with('x');
    switch (m_nId) {
    case 12001:
        if (maske != nullptr && element.m_strName != m_strNeu) {
            // A short name another element of the kind already has is
            // refused; the edit stays open.
            CElement* namensvetter = TheDaten().FindElement(m_strNeu, std::string(1, art), 0);
            if (namensvetter != nullptr && namensvetter != &element) {
                ShowMeldung(-(kSpeicherNameDoppelt * 100 + 1));
                m_strNeu = m_strAlt;
                SetAnzeige(kNeuSchreiben, true);
                return 0;
            }
            element.m_strName = m_strNeu;
        }
        break;
    case 12009: element.m_strText = m_strNeu; break;
    case 12018: element.m_strLangname = m_strNeu; break;
    case 12010:
        if (!TheAnsichtenVerw().m_bPeriodenFrage) {
            // "No" to the ignore question holds for the rest of a series: the
            // cell shows unchecked and only the kind's own writer runs.
            m_strNeu = " ";
            SetAnzeige(kNeuSchreiben, true);
            if (StoreInArtTabelle(element) == 0) return 0;
            break;
        }
        SpeicherFlag(element, CElement::kIgnoriert, gesetzt);
        break;
    case 12011: SpeicherFlag(element, CElement::kFixiert, gesetzt); break;
    case 12012: SpeicherFlag(element, CElement::kNichtDrucken, gesetzt); break;
    case 12164: SpeicherFlag(element, CElement::kMarkiert, gesetzt); break;
    case 12016: {
        CElement* beschreibung = m_strNeu.empty() ? nullptr : TheDaten().FindElement(m_strNeu, "=", 0);
        if (beschreibung == nullptr && !m_strNeu.empty()) {
            if (CElListe* liste = TheDaten().GetListe('=')) beschreibung = liste->GetOrCreate(m_strNeu, 0, nullptr);
        }
        element.m_pBeschreibung = static_cast<CBeschreibung*>(beschreibung);
        element.m_strBeschreibungName = beschreibung != nullptr ? beschreibung->m_strName : std::string();
        break;
    }
    case 12816: CharListFromText(element.m_aMerkmale, m_strNeu); break;
    case kGeloeschtFeld: {
        const bool loeschen = m_strNeu == "1";
        element.m_nFlags2 = static_cast<std::uint8_t>(loeschen ? element.m_nFlags2 | CElement::kGeloescht
                                                                : element.m_nFlags2 & ~CElement::kGeloescht);
        SpeicherFlag(element, CElement::kIgnoriert, loeschen);
        break;
    }
    case 12004:
    case 12029:
    case 12098:
    case 12100: {
        if (art == 'R' && m_strNeu == element.m_strName) {
            ShowMeldung(kSpeicherEigenerRaum);
            m_strNeu = m_strAlt;
            SetAnzeige(kNeuSchreiben, true);
            return 0;
        }
        const bool warLeer = element.m_strRaumName.empty();
        element.m_strRaumName = m_strNeu;
        element.m_pRaum = m_strNeu.empty() ? nullptr : TheDaten().FindElement(m_strNeu, "R", 0);
        SpeicherRaumInUnterrichte(element, m_nId, warLeer, m_strAlt, m_strNeu);
        break;
    }
    default:
        // The kinds' own writers.
        if (StoreInArtTabelle(element) == 0) return 0;
        break;
    }
    return 1;
}
