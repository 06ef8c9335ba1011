#include "interfaces/other/proecotabellen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"

namespace {

// The fields of each table, declared once: what a table written declares
// and what a table read fills. The classes table is read only.

constexpr auto kIndFelder = std::to_array<CGepFeld<CProEcoInd>>({
    {'C', "NUMIND", 10, 0, &CProEcoInd::m_strNumind},
    {'C', "AINOMU", 20, 0, &CProEcoInd::m_strAinomu},
    {'C', "AIPREN", 15, 0, &CProEcoInd::m_strAipren},
    {'C', "AINOMN", 20, 0, &CProEcoInd::m_strAinomn},
    {'C', "AINADD", 8, 0, &CProEcoInd::m_strAinadd},
    {'C', "AICIVI", 2, 0, &CProEcoInd::m_strAicivi},
    {'C', "AIABRE", 5, 0, &CProEcoInd::m_strAiabre},
    {'C', "AISEXE", 1, 0, &CProEcoInd::m_strAisexe},
});

constexpr auto kDivFelder = std::to_array<CGepFeld<CProEcoDiv>>({
    {'C', "DIVCOD", 0, 0, &CProEcoDiv::m_strDivcod},
    {'C', "DIVLIB", 0, 0, &CProEcoDiv::m_strDivlib},
    {'N', "DIVEFPR", 0, 0, &CProEcoDiv::m_nDivefpr},
    {'N', "DIVEFCO", 0, 0, &CProEcoDiv::m_nDivefco},
    {'N', "DIVEFDC", 0, 0, &CProEcoDiv::m_nDivefdc},
    {'C', "DIVANFF", 0, 0, &CProEcoDiv::m_strDivanff},
});

constexpr auto kGpdFelder = std::to_array<CGepFeld<CProEcoGpd>>({
    {'C', "GROCOD", 13, 0, &CProEcoGpd::m_strGrocod},
    {'C', "DIVCOD", 5, 0, &CProEcoGpd::m_strDivcod},
    {'N', "DIVEFF", 2, 0, &CProEcoGpd::m_nDiveff},
});

constexpr auto kGroFelder = std::to_array<CGepFeld<CProEcoGro>>({
    {'C', "GROCOD", 13, 0, &CProEcoGro::m_strGrocod},
    {'N', "GROEFF", 2, 0, &CProEcoGro::m_nGroeff},
    {'C', "GROANFF", 4, 0, &CProEcoGro::m_strGroanff},
});

}  // namespace

void CProEcoInd::DefineFelder() { FelderAnlegen<CProEcoInd>(kIndFelder); }

int CProEcoInd::DoFelder(int richtung)
{
    FelderTauschen(richtung, kIndFelder, *this);
    return 0;
}

int CProEcoDiv::DoFelder(int richtung)
{
    FelderTauschen(richtung, kDivFelder, *this);
    return 0;
}

void CProEcoGpd::DefineFelder() { FelderAnlegen<CProEcoGpd>(kGpdFelder); }

int CProEcoGpd::DoFelder(int richtung)
{
    FelderTauschen(richtung, kGpdFelder, *this);
    return 0;
}

void CProEcoGro::DefineFelder() { FelderAnlegen<CProEcoGro>(kGroFelder); }

int CProEcoGro::DoFelder(int richtung)
{
    FelderTauschen(richtung, kGroFelder, *this);
    return 0;
}

// ---- Into and out of the interchange record ----

namespace {

constexpr int kProEcoSequenz = 6;  // half a period in twelfths

std::string ProEcoZahl(const char* format, int wert)
{
    char text[16];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

}  // namespace

std::string ProEcoCode(const CElement* element) { return ElementText(element, false, kTextAliasBehoerde); }

CElement* ProEcoZeilenElement(const CImExSatz& satz, char art)
{
    const CUnt* unt = satz.GetUnterricht();
    const int index = satz.GetSub1();
    if (unt == nullptr || index < 0 || index >= static_cast<int>(unt->m_aKoppZeilen.size())) return nullptr;
    const CKoppZeile& zeile = unt->m_aKoppZeilen[static_cast<std::size_t>(index)];
    if (art != 'K') return zeile.GetElement(*unt, art);
    const auto position = static_cast<std::size_t>(std::max(satz.GetSub2(), 0));
    if (position >= zeile.m_aKlaIndex.size()) return nullptr;
    const int kla = zeile.m_aKlaIndex[position];
    return kla >= 1 && kla <= static_cast<int>(unt->m_apKla.size()) ? unt->m_apKla[static_cast<std::size_t>(kla - 1)]
                                                                   : nullptr;
}

int CProEcoInd::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(2, m_strNumind, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Langname, m_strAinomu);
    satz.SetFeld(CLeFeld::Vorname, m_strAipren);
    satz.SetFeld(CLeFeld::Titel, m_strAicivi);
    satz.SetFeld(CLeFeld::Geburtsdatum, m_strAinadd);
    satz.SetFeld(CLeFeld::PersonalNr, m_strNumind);
    satz.SetFeld(CLeFeld::Geschlecht, m_strAisexe == "1" ? "2" : "1");
    satz.SetFeld(CElFeld::Name, m_strAiabre.empty() ? m_strNumind : m_strAiabre);
    return 0;
}

int CProEcoDiv::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strDivcod, CImExSatz::kFeldErsetzen);
    if (!m_strDivlib.empty()) satz.SetFeld(CElFeld::Langname, m_strDivlib);
    if (m_nDivefdc != 0) satz.SetFeldInt(CKlaFeld::Weiblich, m_nDivefdc);
    satz.SetFeld(CElFeld::Text, m_strDivanff);
    return 0;
}

int CProEcoGpd::FromRecord(CImExSatz& satz)
{
    const auto* alias = static_cast<const CAlias*>(satz.m_pAktuell);
    if (alias == nullptr) return 1;
    for (const CElement* element : alias->m_apElemente) {
        if (element == nullptr) continue;
        m_strGrocod = satz.GetFeld(CAliasFeld::Name);
        m_strDivcod = element->m_strName;
        m_nDiveff = 0;
        AppendRecord();
    }
    return 1;
}

int CProEcoGpd::ToRecord(CImExSatz& satz)
{
    satz.SetZeile(0, m_strGrocod, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CAliasFeld::Elemente, m_strDivcod);
    return 0;
}

int CProEcoMen::ToRecord(CImExSatz& satz)
{
    // The teacher of field 9 is found by its alias.
    satz.SetSuchModus(kImExLehrer, 2);
    // Matched by the ProEco number the lesson keeps as its key, so a second
    // import updates the lesson and never one the school numbered alike.
    satz.SetZeile(1, m_strMennum, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CUntFeld::Nummer, m_strMennum);
    satz.SetFeld(CUntFeld::Fach, m_strMatimn);
    satz.SetFeld(CUntFeld::Beschreibung, m_strMococo);
    std::string klassen = m_strElstco;
    if (m_strElstty == "G") {
        if (const CAlias* alias = FindAliasByName('K', m_strElstco, {}, 0); alias != nullptr) {
            klassen = ElementeText('K', alias->m_apElemente, CAliasIter::kAktuellePeriode, kElTextOhneAlias);
        }
    }
    satz.SetFeld(CUntFeld::Klasse, klassen);
    satz.SetFeldInt(CUntFeld::Wochenstunden, static_cast<int>(m_dMenhen));
    satz.SetFeld(CUntFeld::Lehrer, m_strNumind);
    return 0;
}

int CProEcoGro::FromRecord(CImExSatz& satz)
{
    const auto* alias = static_cast<const CAlias*>(satz.m_pAktuell);
    m_strGrocod = satz.GetFeld(CAliasFeld::Name);
    m_nGroeff = 0;
    m_strGroanff.clear();
    if (alias != nullptr && !alias->m_apElemente.empty() && alias->m_apElemente.front() != nullptr) {
        m_strGroanff = alias->m_apElemente.front()->m_strText;
    }
    return 0;
}

int CProEcoCou::FromRecord(CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    m_strCoujou = satz.GetFeld(CUntStundeFeld::Tag);
    m_strCouseq = ProEcoZahl("%03d", std::atoi(satz.GetFeld(CUntStundeFeld::Position).c_str()) / kProEcoSequenz);
    m_strCounbsq = ProEcoZahl("%02d", std::atoi(satz.GetFeld(CUntStundeFeld::Anzahl).c_str()) * 2);
    m_strMatimn = ProEcoCode(ProEcoZeilenElement(satz, 'F'));
    m_strMococo = unt != nullptr ? ElementName(unt->m_pBeschreibung) : std::string();
    if (satz.GetFeld(CUntFeld::KlassenArt) == "K") {
        m_strElstty = "D";
        m_strElstco = ProEcoCode(ProEcoZeilenElement(satz, 'K'));
    } else {
        m_strElstty = "G";
        m_strElstco = satz.GetFeld(CUntFeld::Klasse);
    }
    m_strNumind = ProEcoCode(ProEcoZeilenElement(satz, 'L'));
    m_strSalcod = satz.GetFeld(CUntStundeFeld::Raum);
    return 0;
}
