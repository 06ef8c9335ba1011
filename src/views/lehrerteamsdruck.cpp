#include "views/lehrerteamsdruck.h"

#include <algorithm>
#include <string>

#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "report/liste.h"
#include "views/maske.h"

namespace {

constexpr std::uint32_t kTeamKopfFormat = 0xF7000003;
constexpr std::uint32_t kTeamProzent = 0x2;
constexpr std::uint32_t kTeamFett = 0x4;

int TeamLehrerZahl(const CUnt& unt)
{
    return static_cast<int>(std::count_if(unt.m_apLe.begin(), unt.m_apLe.end(), [](const CLe* le) { return le != nullptr; }));
}

}  // namespace

bool HatGleicheLehrer(const CUnt& a, const CUnt& b)
{
    if (TeamLehrerZahl(a) != TeamLehrerZahl(b)) return false;
    return std::all_of(a.m_apLe.begin(), a.m_apLe.end(), [&b](const CLe* le) {
        return le == nullptr || std::find(b.m_apLe.begin(), b.m_apLe.end(), le) != b.m_apLe.end();
    });
}

bool CLehrerteamsDruck::HatTeam(const CUnt& unt, const std::vector<const CUnt*>& teams)
{
    return std::any_of(teams.begin(), teams.end(), [&unt](const CUnt* team) { return HatGleicheLehrer(unt, *team); });
}

void CLehrerteamsDruck::LehrerteamsDrucken()
{
    std::vector<const CUnt*> teams;
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        const CUnt* unt = eintrag.get();
        if (unt == nullptr || unt->IsGeloescht() || TeamLehrerZahl(*unt) < 2 || HatTeam(*unt, teams)) continue;
        teams.push_back(unt);
    }
    TeamTitel();
    for (std::size_t i = 0; i < teams.size(); ++i) TeamDrucken(*teams[i], static_cast<int>(i));
    TeamTabelleKopf();
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    bool erste = true;
    for (const auto& el : lehrer->Elemente()) {
        if (el == nullptr || el->IsGeloescht()) continue;
        LehrerTeamsZeile(static_cast<const CLe&>(*el), teams, erste ? kZeileErste : 0);
        erste = false;
    }
}

void CLehrerteamsDruck::TeamTitel()
{
    m_nKopfTeil = m_Liste.Teil(1, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, kTeamKopfFormat);
    m_nTitelZelle = m_Liste.NeueZelle(m_nKopfTeil);
    m_Liste.SetZellFormat(m_nTitelZelle, 200, kTeamProzent | kTeamFett);
    m_nTitelZelle2 = m_Liste.NeueZelle(m_nKopfTeil);
    m_Liste.SetZellFormat(m_nTitelZelle2, 150, kTeamProzent);
    TageswunschKopf();
    m_nUntTeil = m_Liste.Teil(3, 1);
    m_nUntZelle = m_Liste.NeueZelle(m_nUntTeil);
}

void CLehrerteamsDruck::TeamDrucken(const CUnt& team, int index)
{
    m_Liste.SetText(m_nTitelZelle, std::to_string(index + 1));
    m_Liste.SetText(m_nTitelZelle2, LinguaText(16512, 1));
    CElement* vorher = m_Maske.m_pAktElement;
    PtrArray<const CUnt> unterrichte;
    bool erster = true;
    for (CLe* le : team.m_apLe) {
        if (le == nullptr) continue;
        for (const CUnt* unt : le->m_apUnterrichte)
            if (unt != nullptr && !unt->IsGeloescht() && HatGleicheLehrer(*unt, team)) PtrArrayAddUnique(unterrichte, unt);
        m_Maske.m_pAktElement = le;
        TageswunschZeile(erster ? kZeileErste : 0);
        erster = false;
    }
    for (const CUnt* unt : unterrichte) TeamUnterrichtZeile(*unt);
    m_Maske.m_pAktElement = vorher;
}

void CLehrerteamsDruck::TeamUnterrichtZeile(const CUnt& unt)
{
    std::string text = std::to_string(unt.m_nNummer) + ": " + std::to_string(unt.m_nStunden) + " / ";
    for (const CFa* fa : unt.m_apFa)
        if (fa != nullptr) text += fa->m_strName + ", ";
    m_Liste.SetText(m_nUntZelle, text);
    m_Liste.NeueZeile(m_nUntTeil, kZeileLeeren);
}

void CLehrerteamsDruck::TeamTabelleKopf()
{
    m_nKopfTeil = m_Liste.Teil(2, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, kTeamKopfFormat);
    m_nTitelZelle = m_Liste.NeueZelle(m_nKopfTeil);
    m_Liste.SetZellFormat(m_nTitelZelle, 150, kTeamProzent | kTeamFett);
    m_Liste.SetText(m_nTitelZelle, LinguaText(16512, 1));
    m_nTabelle = m_Liste.Teil(2, 1);
    SetSpalte(0, m_Liste.NeueZelle(m_nTabelle));
    SetSpalte(1, m_Liste.NeueZelle(m_nTabelle));
}

void CLehrerteamsDruck::LehrerTeamsZeile(const CLe& lehrer, const std::vector<const CUnt*>& teams, std::uint32_t flags)
{
    std::string text;
    for (std::size_t n = 0; n < teams.size(); ++n)
        if (teams[n]->HasElement(&lehrer, 0)) text += std::to_string(n + 1) + ", ";
    m_Liste.SetText(Spalte(0), lehrer.m_strName);
    m_Liste.SetText(Spalte(1), text);
    m_Liste.NeueZeile(m_nTabelle, flags | kZeileLeeren);
}
