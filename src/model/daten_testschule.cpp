// The shipped test school rewritten into the language of the texts.

#include "model/daten.h"
#include "model/detail/testschultext.h"
#include "model/ferien.h"
#include "model/kopfwerte.h"
#include "model/standardnamen.h"
#include "model/unt.h"
#include "model/untliste.h"

#include <cstdio>
#include <string>

namespace {

void UnterrichtUebersetzen(CUnt& unt)
{
    char schluessel[16] = {};
    std::snprintf(schluessel, sizeof schluessel, "U%2d", unt.m_nNummer);
    const std::string entry = GetTestEntry(schluessel);
    const std::size_t gleich = entry.find('=', 1);
    if (gleich == std::string::npos) return;
    if (!unt.m_strText1.empty()) {
        unt.m_strText1 = entry.substr(gleich + 1);
        return;
    }
    for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
        CKoppZeile& zeile = unt.m_aKoppZeilen[i];
        if (!zeile.m_strText1.empty()) zeile.m_strText1 = SternTeil(entry, static_cast<int>(i) + 2);
    }
}

}  // namespace

void CDaten::TranslateTestSchool(int flags)
{
    if (TheKopfWerte().m_bKopfFlag) return;
    for (const auto& liste : GetListen()) {
        for (const auto& element : liste->Elemente()) element->TranslateTestData(flags);
    }
    if ((flags & 1) != 0) return;
    CUntListe& unterrichte = TheUntListe();
    for (int i = 0; i < unterrichte.GetCount(); ++i) UnterrichtUebersetzen(*unterrichte.GetUnt(i));
    if (const CElListe* ferien = GetListe('I')) {
        for (const auto& element : ferien->Elemente()) {
            const std::string entry = GetTestEntry(element->m_strName);
            const std::size_t gleich = entry.find('=', 1);
            if (gleich == std::string::npos) continue;
            element->m_strName = entry.substr(0, gleich);
            element->m_strLangname = entry.substr(gleich + 1);
        }
    }
}
