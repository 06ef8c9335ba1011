#include "optimiser/teamopt.h"

#include <algorithm>
#include <cstdio>

#include "base/listdialogzeile.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untiter.h"
#include "model/untliste.h"

namespace {

constexpr int kTeamAktion = 5;

bool TeamHatLehrer(const CUnt& unt, const CLe& le)
{
    return std::find(unt.m_apLe.begin(), unt.m_apLe.end(), &le) != unt.m_apLe.end();
}

bool TeamGleicheMenge(const std::vector<CLe*>& a, const std::vector<CLe*>& b)
{
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](CLe* le) { return std::find(b.begin(), b.end(), le) != b.end(); }) &&
           std::all_of(b.begin(), b.end(), [&a](CLe* le) { return std::find(a.begin(), a.end(), le) != a.end(); });
}

// The index of the lesson's first coupling line with the teacher; -1 none.
int TeamZeileMit(const CUnt& unt, const CLe& le)
{
    const CKoppZeile* zeile = unt.FindKoppZeile(&le);
    if (zeile == nullptr || unt.m_aKoppZeilen.empty()) return -1;
    return static_cast<int>(zeile - unt.m_aKoppZeilen.data());
}

// `le` may teach the lesson's line that now holds `auf`.
bool TeamDarfUnterrichten(const CUnt& unt, const CLe& auf, const CLe& le)
{
    const int zeile = TeamZeileMit(unt, auf);
    return zeile >= 0 && le.IstLehrbefaehigt(unt, zeile);
}

}  // namespace

CTeamOpt::CTeamOpt() = default;
CTeamOpt::~CTeamOpt() = default;

int CountLehrbefaehigte()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int anzahl = 0;
    for (const auto& element : lehrer->Elemente()) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        if (le != nullptr && !le->IsGeloescht() && !le->m_aLbef.empty()) ++anzahl;
    }
    return anzahl;
}

int CTeamOpt::BuildTeams()
{
    m_apTeams.clear();
    m_pAktuell = nullptr;
    m_nTeams = 0;
    CUntIter iter(TheUntListe(), 1);
    while (CUnt* unt = iter.Next()) {
        if (unt->m_apLe.size() < 2) continue;
        auto team = std::find_if(m_apTeams.begin(), m_apTeams.end(),
                                 [unt](const auto& t) { return TeamGleicheMenge(t->m_apLehrer, unt->m_apLe); });
        if (team != m_apTeams.end()) {
            (*team)->m_apUnt.push_back(unt);
            continue;
        }
        auto neu = std::make_unique<CLehrerTeam>();
        neu->m_nNummer = ++m_nTeams;
        neu->m_apLehrer = unt->m_apLe;
        neu->m_apUnt.push_back(unt);
        m_apTeams.push_back(std::move(neu));
    }
    return m_nTeams;
}

int CTeamOpt::GetTeamCount()
{
    if (m_nTeams == 0) BuildTeams();
    return m_nTeams;
}

bool CTeamOpt::IsProtected(const CUnt& unt) const
{
    if (m_pAktuell == nullptr) return false;
    const std::size_t eigene = m_pAktuell->m_apUnt.size();
    return std::any_of(m_apTeams.begin(), m_apTeams.end(), [&](const auto& team) {
        if (team.get() != m_pAktuell && team->m_apUnt.size() <= eigene) return false;
        return std::find(team->m_apUnt.begin(), team->m_apUnt.end(), &unt) != team->m_apUnt.end();
    });
}

bool CTeamOpt::CanTakeTeacher(const CUnt& unt, const CLe& rein, const CLe& raus)
{
    return !TeamHatLehrer(unt, raus) && TeamDarfUnterrichten(unt, rein, raus);
}

CUnt* CTeamOpt::FindPartner(const CUnt& unt, const CLe& raus, const CLe& rein) const
{
    for (CUnt* partner : rein.m_apUnterrichte) {
        if (partner == nullptr || partner == &unt || partner->IsGeloescht()) continue;
        if (partner->m_nStunden != unt.m_nStunden || IsProtected(*partner)) continue;
        if (CanTakeTeacher(*partner, rein, raus)) return partner;
    }
    return nullptr;
}

bool CTeamOpt::TryJoinTeam(CUnt& unt, CLehrerTeam& team)
{
    const std::size_t n = unt.m_apLe.size();
    if (team.m_apLehrer.size() != n) return false;
    team.m_apAbgaenger.assign(n, nullptr);
    team.m_apPartner.assign(n, nullptr);
    for (std::size_t j = 0; j < n; ++j) {
        CLe* rein = team.m_apLehrer[j];
        if (rein == nullptr || TeamHatLehrer(unt, *rein)) return false;
        for (CLe* raus : unt.m_apLe) {
            if (raus == nullptr) continue;
            if (std::find(team.m_apAbgaenger.begin(), team.m_apAbgaenger.begin() + static_cast<std::ptrdiff_t>(j), raus) !=
                team.m_apAbgaenger.begin() + static_cast<std::ptrdiff_t>(j)) {
                continue;
            }
            if (!TeamDarfUnterrichten(unt, *raus, *rein)) continue;
            CUnt* partner = FindPartner(unt, *raus, *rein);
            if (partner == nullptr) continue;
            team.m_apAbgaenger[j] = raus;
            team.m_apPartner[j] = partner;
            break;
        }
        if (team.m_apAbgaenger[j] == nullptr) return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        CLe* rein = team.m_apLehrer[k];
        CLe* raus = team.m_apAbgaenger[k];
        CUnt* partner = team.m_apPartner[k];
        Ersetzen(unt, raus, rein);
        Ersetzen(*partner, rein, raus);
        ++m_nTausche;
        if (m_pAnzeige != nullptr) {
            m_pAnzeige->AddTauschRow(2 * m_nTausche - 1, &unt, raus, rein);
            m_pAnzeige->AddTauschRow(2 * m_nTausche, partner, rein, raus);
        }
    }
    return true;
}

void CTeamOpt::Ersetzen(CUnt& unt, CLe* alt, CLe* neu)
{
    unt.ReplaceElement(alt, neu, 1);
    m_Protokoll.push_back({&unt, alt, neu});
}

bool CTeamOpt::TryMoveLesson(CUnt& unt)
{
    if (m_pAktuell == nullptr) return false;
    const std::size_t eigene = m_pAktuell->m_apUnt.size();
    for (const auto& team : m_apTeams) {
        if (team.get() == m_pAktuell || team->m_apUnt.size() <= eigene) continue;
        if (TryJoinTeam(unt, *team)) return true;
    }
    return false;
}

bool CTeamOpt::Run()
{
    if (CountLehrbefaehigte() == 0) {
        ShowMeldung(-(20028 * 100 + 2));
        return false;
    }
    const CDbAktionsKlammer aktion(kTeamAktion);
    if (m_pAnzeige != nullptr) {
        m_pAnzeige->SetRow(0, LinguaText(1053, 2) + " / " + LinguaText(1051, 2), LinguaText(1052, 2),
                           LinguaText(1052, 2) + " " + LinguaText(6615, 1));
    }
    m_nRunden = 0;
    bool bewegt = true;
    while (bewegt) {
        bewegt = false;
        if (m_nRunden >= kMaxRunden) {
            // The state reached stays; the log says that the loop was cut.
            ListDialogAddLine(LinguaText(11005, 1) + " - " + LinguaText(6071, 3) + " (" + std::to_string(m_nRunden) + ")");
            break;
        }
        BuildTeams();
        for (const auto& team : m_apTeams) {
            if (team->m_apUnt.size() > 3) continue;
            m_pAktuell = team.get();
            // The lessons are tried in order; a move rebuilds the teams.
            const std::vector<CUnt*> unterrichte = team->m_apUnt;
            for (CUnt* unt : unterrichte) {
                if (TryMoveLesson(*unt)) {
                    bewegt = true;
                    break;
                }
            }
            if (bewegt) break;
        }
        if (bewegt) ++m_nRunden;
    }
    m_pAktuell = nullptr;
    BuildTeams();
    if (m_pAnzeige != nullptr) {
        m_pAnzeige->SetRow(2 * m_nTausche + 1, std::to_string(m_nTausche), LinguaText(49200, 1), " ");
        m_pAnzeige->ShowNachher();
    }
    return true;
}

void CTeamOpt::UndoAll()
{
    for (auto eintrag = m_Protokoll.rbegin(); eintrag != m_Protokoll.rend(); ++eintrag) {
        eintrag->m_pUnt->ReplaceElement(eintrag->m_pNeu, eintrag->m_pAlt, 1);
    }
    m_Protokoll.clear();
    m_nTeams = 0;
}

std::array<std::string, 3> TeamTauschTexte(const CUnt* unt, const CLe* alt, const CLe* neu)
{
    std::array<std::string, 3> texte{"***", "***", "***"};
    if (unt == nullptr) return texte;
    if (neu != nullptr) {
        std::string fach;
        if (const CKoppZeile* zeile = unt->FindKoppZeile(neu)) {
            if (const CFa* fa = unt->GetFa(zeile->m_nFaIndex)) fach = fa->m_strName;
        }
        std::vector<CKla*> klassen;
        unt->GetKlaOfLe(neu, klassen);
        std::vector<CElement*> elemente(klassen.begin(), klassen.end());
        texte[0] = fach + " / " + ElementeText('K', elemente, 0, 0x40000);
        texte[1] = neu->m_strName;
    }
    if (alt != nullptr) texte[2] = alt->m_strName;
    return texte;
}
