#include "interfaces/datenabgleich.h"

#include <algorithm>
#include <cctype>

#include "base/int64text.h"
#include "base/kennbuchstaben.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elementiter.h"
#include "model/le.h"
#include "model/namensindex.h"
#include "model/student.h"

namespace {

constexpr int kFeldName = 0;
constexpr int kFeldLangname = 5;
constexpr int kFeldVorname = 20;
constexpr int kFeldPersonalNr = 25;
constexpr int kBeschreibungFach = 1;

// Stands in for an empty name, so that an empty value never matches.
constexpr const char* kLeer1 = "__1";
constexpr const char* kLeer3 = "__3";

bool GleichOhneFall(const std::string& a, const std::string& b) { return MakeUpperNational(a) == MakeUpperNational(b); }

bool Enthaelt(const std::string& a, const std::string& b)
{
    return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

bool IstZiffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The long name from the character after its first '.' or blank, without
// leading white space ("Dr. Berg" gives "Berg"); none without either.
bool NachnameNachTitel(const std::string& langname, std::string& rest)
{
    const std::size_t trenner = langname.find_first_of(". ");
    if (trenner == std::string::npos) return false;
    std::size_t anfang = trenner + 1;
    while (anfang < langname.size() && std::isspace(static_cast<unsigned char>(langname[anfang])) != 0) ++anfang;
    rest = langname.substr(anfang);
    return true;
}

std::string OderLeer(std::string text, const char* ersatz) { return text.empty() ? std::string(ersatz) : text; }

}  // namespace

char DatenabgleichArt(int satzArt)
{
    switch (satzArt) {
    case 1: return 'R';
    case 2: return 'F';
    case 3: return 'L';
    case 4: return 'K';
    case 10: return 'T';
    case 18: return 'S';
    default: return 0;
    }
}

std::string NameOhneNummer(const std::string& name)
{
    std::size_t ende = name.size();
    while (ende > 0 && IstZiffer(name[ende - 1])) --ende;
    if (ende == name.size()) return {};
    if (ende > 0 && std::isalnum(static_cast<unsigned char>(name[ende - 1])) == 0 &&
        static_cast<unsigned char>(name[ende - 1]) < 0x80)
        --ende;
    return name.substr(0, ende);
}

CDatenabgleichEintrag::CDatenabgleichEintrag(const CImExSatz& satz)
{
    satz.CopyTo(m_Satz);
    m_cArt = DatenabgleichArt(satz.GetSatzArt(0));
    int zeilenArt = 0;
    m_strKey = satz.GetZeile(zeilenArt);
}

CDatenabgleich::CDatenabgleich(std::vector<CDatenabgleichEintrag*> eintraege) : m_apEintraege(std::move(eintraege))
{
    if (!m_apEintraege.empty() && m_apEintraege.front() != nullptr) m_cArt = m_apEintraege.front()->m_cArt;
}

CDatenabgleichEintrag* CDatenabgleich::FindEintrag(const CElement* element) const
{
    const auto it = std::ranges::find_if(m_apEintraege, [element](const CDatenabgleichEintrag* e) {
        return e != nullptr && e->m_pElement == element;
    });
    return it != m_apEintraege.end() ? *it : nullptr;
}

void CDatenabgleich::SetSchluessel(CElement& element, const std::string& schluessel)
{
    m_Vorher.try_emplace(&element, element.m_strFremdschluessel);
    ElementFremdschluesselSetzen(element, schluessel);
}

void CDatenabgleich::Link(CDatenabgleichEintrag& eintrag, const std::vector<CElement*>& elemente)
{
    bool erstes = true;
    for (CElement* element : elemente) {
        if (element == nullptr) continue;
        if (erstes) eintrag.m_pElement = element;
        erstes = false;
        SetSchluessel(*element, eintrag.m_strKey);
    }
}

void CDatenabgleich::UnlinkEintrag(CDatenabgleichEintrag& eintrag)
{
    if (eintrag.m_pElement == nullptr) return;
    SetSchluessel(*eintrag.m_pElement, {});
    eintrag.m_pElement = nullptr;
}

void CDatenabgleich::UnlinkElement(CElement& element)
{
    SetSchluessel(element, {});
    for (CDatenabgleichEintrag* eintrag : m_apEintraege) {
        if (eintrag != nullptr && eintrag->m_pElement == &element) eintrag->m_pElement = nullptr;
    }
}

std::vector<int> CDatenabgleich::DoppelteSchluessel(const std::vector<CElement*>& elemente) const
{
    std::vector<int> rot;
    if (m_cArt == 'F') return rot;
    const auto markieren = [&rot](int zeile) {
        if (std::ranges::find(rot, zeile) == rot.end()) rot.push_back(zeile);
    };
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (elemente[i] == nullptr || elemente[i]->m_strFremdschluessel.empty()) continue;
        for (std::size_t j = i + 1; j < elemente.size(); ++j) {
            if (elemente[j] == nullptr || elemente[j]->m_strFremdschluessel != elemente[i]->m_strFremdschluessel) continue;
            markieren(static_cast<int>(i));
            markieren(static_cast<int>(j));
        }
    }
    std::ranges::sort(rot);
    return rot;
}

bool CDatenabgleich::Passt(const CDatenabgleichEintrag& eintrag, CElement& element, int durchgang) const
{
    const std::string name1 = OderLeer(eintrag.Feld(kFeldName), kLeer1);
    const std::string name2 = OderLeer(eintrag.Feld(kFeldLangname), kLeer1);
    const std::string& kurz = element.m_strName;
    const std::string& lang = element.m_strLangname;
    switch (m_cArt) {
    case 'F':
        if (durchgang == 0) return GleichOhneFall(name1, kurz) || GleichOhneFall(name2, lang) || GleichOhneFall(name1, lang);
        return NameOhneNummer(kurz) == name1 || GleichOhneFall(name1, BeschreibungText(&element, kBeschreibungFach)) ||
               GleichOhneFall(name2, lang);
    case 'K':
        if (durchgang == 0) return GleichOhneFall(name1, kurz) || GleichOhneFall(name2, lang);
        return Enthaelt(name1, kurz) || (!lang.empty() && Enthaelt(name2, lang));
    case 'L': {
        const auto* lehrer = dynamic_cast<const CLe*>(&element);
        if (lehrer == nullptr) return false;
        if (durchgang == 0) {
            const std::string name3 = OderLeer(eintrag.Feld(kFeldPersonalNr), kLeer3);
            if (name3 == lehrer->m_strPersonalNr) return true;
            const std::string vorname = eintrag.Feld(kFeldVorname);
            return GleichOhneFall(name2, lang) &&
                   (vorname.empty() || lehrer->m_strVorname.empty() || GleichOhneFall(vorname, lehrer->m_strVorname));
        }
        std::string rest;
        return NachnameNachTitel(lang, rest) && GleichOhneFall(name2, rest);
    }
    case 'T': {
        const auto* student = dynamic_cast<const CStudent*>(&element);
        return durchgang == 0 && student != nullptr && GleichOhneFall(name2, lang) &&
               GleichOhneFall(eintrag.Feld(kFeldVorname), student->m_strVorname);
    }
    default: return false;
    }
}

void CDatenabgleich::AutoAbgleich()
{
    if (m_cArt == 'R' || m_cArt == 'S' || m_cArt == 0) return;
    const int durchgaenge = m_cArt == 'T' ? 1 : 2;
    CElementIter iter(m_cArt, -1, 0);
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        // An element that already carries a numeric key of another system
        // keeps it.
        if (m_cArt != 'K' && StrToInt64(element->m_strFremdschluessel) > 0) continue;
        bool gepaart = false;
        for (int durchgang = 0; durchgang < durchgaenge && !gepaart; ++durchgang) {
            for (CDatenabgleichEintrag* eintrag : m_apEintraege) {
                if (eintrag == nullptr || (m_cArt != 'F' && eintrag->m_pElement != nullptr)) continue;
                if (!Passt(*eintrag, *element, durchgang)) continue;
                eintrag->m_pElement = element;
                SetSchluessel(*element, eintrag->m_strKey);
                gepaart = true;
                break;
            }
        }
    }
}

void CDatenabgleich::Zuruecknehmen()
{
    for (auto& [element, schluessel] : m_Vorher) ElementFremdschluesselSetzen(*element, schluessel);
    m_Vorher.clear();
}
