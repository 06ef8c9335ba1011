// Element sets as texts and back: an alias name for a set it names
// exactly, grouped class names, and the lists of names and alias names the
// inputs read.

#include "model/elementetext.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/textmenge.h"
#include "base/textrand.h"
#include "base/fixfeld.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "base/zahlen.h"

namespace {

constexpr int kNichtVorhanden = 10060;  // "Element oder Unterricht ist nicht vorhanden"

std::vector<CElement*>& MengeElementetext(CAlias& alias, const CElement*) { return alias.m_apElemente; }
std::vector<CUnt*>& MengeElementetext(CAlias& alias, const CUnt*) { return alias.m_apUnt; }

// The name of an alias of the kind and period passing the options whose set
// has as many elements as the given one and holds each of them.
template <class T>
const CAlias* AliasDerMenge(char art, std::span<T* const> elemente, int periode, int optionen)
{
    CAliasIter iter(art, periode, optionen);
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        const auto& menge = MengeElementetext(*alias, static_cast<const T*>(nullptr));
        if (menge.size() != elemente.size()) continue;
        const bool alle = std::all_of(elemente.begin(), elemente.end(), [&menge](T* element) {
            return std::find(menge.begin(), menge.end(), element) != menge.end();
        });
        if (alle) return alias;
    }
    return nullptr;
}


// Sorted short names joined in groups: a name that shares the group's
// beginning up to a character that is not a digit adds only its characters
// from the first differing one on; any other name starts a new group.
std::string Gruppiert(std::span<CElement* const> elemente)
{
    StringArray namen;
    for (const CElement* element : elemente) {
        if (element != nullptr && !element->IsGeloescht()) namen.push_back(element->m_strName);
    }
    SortStringArray(namen);
    std::string text;
    std::size_t gruppe = 0;  // where the current group begins in the text
    for (const std::string& name : namen) {
        const std::string_view gruppenText = std::string_view(text).substr(gruppe);
        std::size_t i = 0;
        while (i < name.size() && i < gruppenText.size() && name[i] == gruppenText[i]) ++i;
        bool neu = gruppenText.empty() || i == 0;
        if (!neu && i < name.size()) {
            neu = std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(i) + 1, IstZiffer);
        }
        if (neu) {
            gruppe = text.size();
            text += name;
        } else {
            text += name.substr(i);
        }
    }
    return text;
}

// Calls `name` for every name of the text (split at "," and ";", blanks
// around a name trimmed, empty names passed over) until it returns false;
// returns the name that failed, empty when none did.
template <class Fn>
std::string JedenNamen(std::string_view text, Fn name)
{
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find_first_of(",;", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view teil = Getrimmt(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (teil.empty()) continue;
        if (!name(teil)) return std::string(teil);
    }
    return {};
}

// The elements of the first alias of the kind and name in the period are
// added to the result, each once; false when there is no such alias.
template <class T>
bool AliasElemente(char art, std::string_view name, int periode, std::vector<T*>& result)
{
    CAliasIter iter(art, periode, 0);
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_strName != name) continue;
        for (T* element : MengeElementetext(*alias, static_cast<const T*>(nullptr))) {
            if (std::find(result.begin(), result.end(), element) == result.end()) result.push_back(element);
        }
        return true;
    }
    return false;
}

std::string Gescheitert(std::string name, int optionen)
{
    if (!name.empty() && (optionen & kElTextMeldung) != 0) ShowMeldung(kNichtVorhanden, name);
    return name;
}

}  // namespace

std::string ElementeText(char art, std::span<CElement* const> elemente, int periode, int optionen)
{
    if ((optionen & kElTextOhneAlias) == 0) {
        if (const CAlias* alias = AliasDerMenge(art, elemente, periode, optionen)) return alias->m_strName;
    }
    if ((optionen & kElTextNurAlias) != 0) return {};
    if (art == 'K' && (optionen & kElTextGruppiert) != 0) return Gruppiert(elemente);
    std::string text;
    for (const CElement* element : elemente) {
        if (element == nullptr || element->IsGeloescht()) continue;
        if (!text.empty()) text += ", ";
        text += ElementText(element, (optionen & kElTextLangname) != 0, 0);
    }
    return text;
}

std::string UnterrichteText(std::span<CUnt* const> unterrichte, int periode, int optionen)
{
    if ((optionen & kElTextOhneAlias) == 0) {
        if (const CAlias* alias = AliasDerMenge('U', unterrichte, periode, optionen)) return alias->m_strName;
    }
    if ((optionen & kElTextNurAlias) != 0) return {};
    std::string text;
    for (const CUnt* unt : unterrichte) {
        if (unt == nullptr || unt->IsGeloescht()) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(unt->m_nNummer);
    }
    return text;
}

std::string ParseElementeText(char art, std::vector<CElement*>& result, std::string_view text, int periode,
                              int optionen)
{
    result.clear();
    std::string name = JedenNamen(text, [&](std::string_view teil) {
        if (CElement* element = TheDaten().FindElement(teil, std::string_view(&art, 1), 0)) {
            if (!element->IsGeloescht()) result.push_back(element);
            return true;
        }
        return AliasElemente(art, teil, periode, result);
    });
    return Gescheitert(std::move(name), optionen);
}

std::string ParseUnterrichteText(std::vector<CUnt*>& result, std::string_view text, int periode, int optionen)
{
    result.clear();
    std::string name = JedenNamen(text, [&](std::string_view teil) {
        const int nummer = TextToInt(teil);
        if (nummer == 0) return false;
        if (CUnt* unt = TheUntListe().FindByNr(nummer, 0)) {
            if (!unt->IsGeloescht()) result.push_back(unt);
            return true;
        }
        result.clear();
        return AliasElemente('U', teil, periode, result);
    });
    return Gescheitert(std::move(name), optionen);
}

std::string ElementNamenListe(std::span<const CElement* const> elemente)
{
    std::string text;
    for (const CElement* element : elemente) {
        if (!text.empty()) text += ',';
        text += ElementName(element);
    }
    return text;
}
