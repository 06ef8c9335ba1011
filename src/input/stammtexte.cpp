// The small texts of the master-data grids.

#include "input/stammtexte.h"

#include "base/schuljahrbasis.h"
#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "values/wertsumme.h"

void LeWertTexte(CLe& le, std::string& wert, std::string& differenz)
{
    CWertSumme summe;
    summe.Rechnen(&le);
    const int woche = (le.m_nLeFlagsB & CLe::kWochenSollLeer) == 0 ? le.m_nWochenSoll * 100 : 0;
    wert = FormatWert(summe.m_nWert, 3);
    differenz = FormatWert(summe.m_nWert - woche, 3);
    if (!GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte)) return;
    const int jahr = (le.m_nLeFlagsB & CLe::kJahresSollLeer) == 0 ? le.m_nJahresSoll * 1000
                                                                  : AktuellesSchuljahr().m_nSchulwochen * woche;
    wert = FormatWert(summe.JahresWertEinheiten(), 3);
    differenz = FormatWert(summe.JahresWertEinheiten() - jahr, 3);
}

std::string LeAbteilungenText(const CLe& le)
{
    std::string text;
    for (const CAbt* abt : le.m_apAbt) {
        if (abt == nullptr) continue;
        if (!text.empty()) text += ',';
        text += abt->m_strName;
    }
    return text;
}

std::string AliasElementeText(const CAlias* alias)
{
    if (alias == nullptr) return {};
    std::string text;
    const auto anfuegen = [&text](const std::string& eintrag) {
        if (!text.empty()) text += ',';
        text += eintrag;
    };
    if (alias->m_cArt == 'U') {
        if (!alias->m_apUnt.empty() && alias->m_apUnt.front() != nullptr) anfuegen(std::to_string(alias->m_apUnt.front()->m_nNummer));
        return text;
    }
    for (const CElement* element : alias->m_apElemente) {
        if (element != nullptr) anfuegen(element->m_strName);
        if (alias->m_cArt != 'K') break;
    }
    return text;
}

std::string UntKurzText(const CUnt& unt)
{
    const CKla* kla = unt.m_apKla.empty() ? nullptr : unt.m_apKla.front();
    const CFa* fa = unt.m_apFa.empty() ? nullptr : unt.m_apFa.front();
    return (kla != nullptr ? kla->m_strName : "?") + " / " + (fa != nullptr ? fa->m_strName : "?") + " / (" +
           std::to_string(unt.m_nNummer) + ")";
}

char KlammerBuchstabe(std::string_view text)
{
    const std::size_t auf = text.find('(');
    const std::size_t zu = text.find(')');
    if (auf == std::string_view::npos || zu == std::string_view::npos || zu != auf + 2) return '?';
    return text[auf + 1];
}

void AddKlammerBuchstabe(std::string& liste, std::string_view ueberschrift)
{
    if (!liste.empty()) liste += ',';
    liste += KlammerBuchstabe(ueberschrift);
}

int ZahlInKlammern(std::string_view text)
{
    const std::size_t auf = text.rfind('(');
    if (auf == std::string_view::npos || text.size() < auf + 2) return 0;
    int zahl = 0;
    for (const char c : text.substr(auf + 1, text.size() - auf - 2)) {
        if (c >= '0' && c <= '9') zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}
