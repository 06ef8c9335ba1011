#include "settings/assistnamen.h"

#include <memory>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/standardelemente.h"
#include "views/editsperre.h"

namespace {

// Names the list refuses to create: "+", a leading blank, "?" followed by
// more characters.
bool AssistNameAbgelehnt(std::string_view kurz)
{
    return kurz == "+" || kurz.front() == ' ' || (kurz.front() == '?' && kurz.size() > 1);
}

void AssistGeaendert()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
}

}  // namespace

std::string CAssistNamen::ArtWort() const
{
    switch (m_cArt) {
    case 'R':
        return LinguaText(1054, 2);
    case 'K':
        return LinguaText(6020, 1);
    case 'L':
        return LinguaText(1052, 2);
    default:
        return LinguaText(1053, 2);
    }
}

std::string CAssistNamen::KurzLabel() const { return LinguaText(1001, 1) + " " + ArtWort(); }

std::string CAssistNamen::LangLabel() const { return LinguaText(1002, 1) + " " + ArtWort(); }

CElListe* CAssistNamen::Liste() const { return TheDaten().GetListe(m_cArt); }

CElement* CAssistNamen::Vorhanden(std::string_view kurz) const
{
    const char arten[2] = {m_cArt, 0};
    return TheDaten().FindElement(kurz, arten, CDaten::kFindExakt);
}

std::vector<std::pair<std::string, std::string>> CAssistNamen::Zeilen() const
{
    std::vector<std::pair<std::string, std::string>> zeilen;
    if (const CElListe* liste = Liste()) {
        for (int i = 0; i < liste->GetSize(); ++i) {
            const CElement* element = liste->GetAt(i);
            if (element != nullptr && !element->IsGeloescht())
                zeilen.emplace_back(element->m_strName, element->m_strLangname);
        }
    }
    return zeilen;
}

bool CAssistNamen::KurznameOk(std::string_view kurz)
{
    m_eFokus = EAssistNameFeld::Kurz;
    if (kurz.empty()) {
        ShowMeldung(41020);
        return false;
    }
    if (Vorhanden(kurz) != nullptr) {
        ShowMeldung(61553);
        return false;
    }
    m_eFokus = EAssistNameFeld::Keins;
    return true;
}

bool CAssistNamen::CreateElement(std::string_view kurz, std::string_view lang)
{
    m_eFokus = EAssistNameFeld::Kurz;
    if (kurz.empty()) {
        ShowMeldung(41020);
        return false;
    }
    if (lang.empty()) {
        m_eFokus = EAssistNameFeld::Lang;
        ShowMeldung(61552);
        return false;
    }
    if (Vorhanden(kurz) != nullptr) {
        ShowMeldung(61553);
        return false;
    }
    if (AssistNameAbgelehnt(kurz)) {
        ShowMeldung(41020);
        return false;
    }
    CElListe* liste = Liste();
    if (liste == nullptr) return false;
    // A new school's placeholder gives way to the first real element.
    const int anzahl = liste->GetSize();
    bool platzhalterWeg = false;
    if ((anzahl == 1 || (anzahl == 2 && m_cArt == 'L')) && liste->GetAt(0)->m_strName == kPlatzhalterName) {
        RemoveDotElements(*liste);
        platzhalterWeg = true;
    }
    CElement* element = liste->GetOrCreate(kurz, 0, nullptr);
    if (element == nullptr) {
        if (platzhalterWeg) {
            std::unique_ptr<CElement> platzhalter = CElListe::NewElement(m_cArt);
            platzhalter->m_nFlags2 |= kPlatzhalterFlag;
            platzhalter->m_strName = kPlatzhalterName;
            liste->InsertBefore(std::move(platzhalter), liste->GetSize() > 0 ? liste->GetAt(0) : nullptr);
        }
        return false;
    }
    element->m_strLangname = std::string(lang);
    AssistGeaendert();
    m_eFokus = EAssistNameFeld::Keins;
    return true;
}

bool CAssistNamen::Verlassen(std::string_view kurz, std::string_view lang)
{
    if (!kurz.empty() && !lang.empty()) {
        CreateElement(kurz, lang);
        return true;
    }
    if (!kurz.empty() || !lang.empty()) {
        ShowMeldung(61605);
        return true;
    }
    return false;
}

bool CAssistNamen::Loeschen(std::string_view kurz)
{
    if (m_cArt == 'L' && kurz == "?") {
        ShowMeldung(10035);
        return false;
    }
    CElement* element = Vorhanden(kurz);
    if (element == nullptr) return false;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    if (ShowMeldung(-650201, kurz, 0, {}, 0, MB_YESNO) != IDYES) return false;
    element->Delete(0);
    if (!element->IsGeloescht()) return false;
    AssistGeaendert();
    TheDaten().UpdateAllViews(0x20);
    return true;
}

bool AssistZeichenErlaubt(char32_t zeichen)
{
    switch (zeichen) {
    case U'!': case U'"': case U'\u00A7': case U'$': case U'%': case U'&': case U'/': case U'=':
    case U'\u00B2': case U'\u00B3': case U'{': case U'}': case U'[': case U']': case U'@': case U'\\':
    case U'+': case U'*': case U'~': case U',': case U';': case U'.': case U':': case U'#':
    case U'\'': case U'^': case U'\u00B0': case U'<': case U'>': case U'|':
        return false;
    default:
        return true;
    }
}
