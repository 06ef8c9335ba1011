#include "database/usergroupverw.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabterms.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/dbuser.h"

namespace {


std::string AlleText() { return LinguaText(11616, 6); }

}  // namespace

CUserGroupVerw::CUserGroupVerw(CDbSitzung& sitzung, bool bearbeiten) : m_Sitzung(sitzung), m_bBearbeiten(bearbeiten) {}

bool CUserGroupVerw::Laden()
{
    CDbSitzung& s = m_Sitzung;
    bool ok = s.UserGroupTab().ReadUserGroups() && s.UserTab().LoadUsers() && s.SchoolTab().ReadSchools() &&
              s.SchoolYearTab().LoadRows() && s.VersionTab().ReadVersions();
    if (ok) {
        auto* terms = dynamic_cast<CDbTabTerms*>(s.FindTab(CDbSitzung::kTermsCode));
        auto* abteilungen = dynamic_cast<CDbTabDepartment*>(s.FindTab(CDbTabStamm::kCodeAbteilung));
        ok = terms != nullptr && terms->ReadAllRows(1) && abteilungen != nullptr && abteilungen->ReadAllRows();
    }
    if (!ok) {
        ShowMeldung(kMeldungLesen);
        return false;
    }
    m_aArbeit.clear();
    const auto& gruppen = s.UserGroupTab().m_aGruppen;
    if (m_bBearbeiten) {
        m_aArbeit = gruppen;
    } else if (const CDbUser* user = s.UserTab().FindUser(s.m_strUser)) {
        for (const CDbUserGroup& gruppe : gruppen) {
            if (gruppe.m_USER_GROUP_ID == user->m_USER_GROUP_ID) m_aArbeit.push_back(gruppe);
        }
    }
    m_aMarken.assign(m_aArbeit.size(), false);
    m_nAktuell = -1;
    if (!m_aArbeit.empty()) Waehlen(0);
    return true;
}

bool CUserGroupVerw::IsMarkiert(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_aMarken.size() && m_aMarken[static_cast<std::size_t>(index)];
}

int CUserGroupVerw::AnzahlUser(std::int32_t gruppe) const
{
    const auto& users = m_Sitzung.UserTab().m_aUsers;
    return static_cast<int>(
        std::count_if(users.begin(), users.end(), [gruppe](const CDbUser& user) { return user.m_USER_GROUP_ID == gruppe; }));
}

// ---- the groups -----------------------------------------------------------------

void CUserGroupVerw::DuplikateEntfernen()
{
    if (m_nAktuell < 0 || !DarfBereichAendern()) return;
    bool entfernt = false;
    for (int zeile = m_Bereiche.GetZeilen() - 1; zeile > 0; --zeile) {
        for (int frueher = 0; frueher < zeile; ++frueher) {
            bool gleich = true;
            for (int spalte = 0; spalte < CRechteBereiche::kSpalten && gleich; ++spalte)
                gleich = m_Bereiche.Eintrag(spalte, frueher) == m_Bereiche.Eintrag(spalte, zeile);
            if (!gleich) continue;
            m_Bereiche.DeleteZeile(zeile);
            entfernt = true;
            break;
        }
    }
    if (entfernt) BereicheZurueck();
}

void CUserGroupVerw::BereicheZurueck() { m_Bereiche.ToGroup(m_aArbeit[static_cast<std::size_t>(m_nAktuell)]); }

void CUserGroupVerw::Waehlen(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_aArbeit.size()) return;
    DuplikateEntfernen();
    m_nAktuell = index;
    m_Bereiche.FromGroup(m_aArbeit[static_cast<std::size_t>(index)]);
}

int CUserGroupVerw::NewGroup()
{
    if (!m_bBearbeiten) return -1;
    CDbUserGroup gruppe;
    gruppe.m_USER_GROUP_ID = NextGroupId(m_aArbeit);
    gruppe.m_Name = LinguaText(9036, 1);
    m_aArbeit.push_back(gruppe);
    m_aMarken.push_back(false);
    const int index = static_cast<int>(m_aArbeit.size()) - 1;
    Waehlen(index);
    return index;
}

bool CUserGroupVerw::DarfAendern(int index) const
{
    if (!m_bBearbeiten || index < 0 || static_cast<std::size_t>(index) >= m_aArbeit.size()) return false;
    if (m_aArbeit[static_cast<std::size_t>(index)].m_USER_GROUP_ID != CDbUserGroup::kAdministrator) return true;
    ShowMeldung(kMeldungNichtAendern);
    return false;
}

bool CUserGroupVerw::SetName(int index, std::string_view name)
{
    if (!DarfAendern(index)) return false;
    m_aArbeit[static_cast<std::size_t>(index)].m_Name = std::string(name);
    return true;
}

bool CUserGroupVerw::SetRecht(int index, int recht, bool an)
{
    if (recht < 0 || recht >= CDbUserGroup::kRechte || !DarfAendern(index)) return false;
    m_aArbeit[static_cast<std::size_t>(index)].Recht(recht) = an;
    return true;
}

bool CUserGroupVerw::SetStufe(int index, int stufe, std::uint8_t wert)
{
    if (stufe < 0 || stufe >= CDbUserGroup::kStufen || !DarfAendern(index)) return false;
    m_aArbeit[static_cast<std::size_t>(index)].Stufe(stufe) = wert;
    return true;
}

bool CUserGroupVerw::DeleteGroup()
{
    if (!m_bBearbeiten || m_nAktuell < 0) return false;
    const std::int32_t nummer = m_aArbeit[static_cast<std::size_t>(m_nAktuell)].m_USER_GROUP_ID;
    if (nummer == CDbUserGroup::kAdministrator) {
        ShowMeldung(kMeldungNichtLoeschen);
        return false;
    }
    if (AnzahlUser(nummer) > 0) {
        ShowMeldung(kMeldungHatBenutzer);
        return false;
    }
    for (std::size_t i = 0; i < m_aArbeit.size(); ++i) {
        if (m_aArbeit[i].m_USER_GROUP_ID == nummer) m_aMarken[i] = !m_aMarken[i];
    }
    return true;
}

// ---- the scope ------------------------------------------------------------------

bool CUserGroupVerw::DarfBereichAendern() const
{
    return m_bBearbeiten && m_nAktuell >= 0 &&
           m_aArbeit[static_cast<std::size_t>(m_nAktuell)].m_USER_GROUP_ID != CDbUserGroup::kAdministrator;
}

std::array<std::string, CRechteBereiche::kSpalten> CUserGroupVerw::ZeileTexte(int zeile, bool elemente) const
{
    std::array<std::string, CRechteBereiche::kSpalten> texte;
    std::array<std::string, CRechteBereiche::kSpalten> voll;
    if (elemente) voll = ExpandAll(m_Sitzung, m_Bereiche, zeile);
    for (int spalte = 0; spalte < CRechteBereiche::kSpalten; ++spalte) {
        const auto s = static_cast<std::size_t>(spalte);
        const std::string_view eintrag = m_Bereiche.Eintrag(spalte, zeile);
        texte[s] = !eintrag.empty() ? std::string(eintrag) : (elemente ? voll[s] : AlleText());
    }
    return texte;
}

bool CUserGroupVerw::SetBereich(int zeile, int spalte, std::string_view text)
{
    if (!DarfBereichAendern() || zeile < 0 || zeile >= m_Bereiche.GetZeilen() || spalte < 0 ||
        spalte >= CRechteBereiche::kSpalten) {
        if (m_nAktuell >= 0 && m_bBearbeiten) DarfAendern(m_nAktuell);
        return false;
    }
    std::string neu = NormaliseList(text, ',');
    if (neu == m_Bereiche.Eintrag(spalte, zeile)) return true;
    if (neu == AlleText() || IsCompleteList(ExpandAll(m_Sitzung, m_Bereiche, zeile)[static_cast<std::size_t>(spalte)], neu))
        neu.clear();
    m_Bereiche.m_aListen[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)] = neu;
    BereicheZurueck();
    return true;
}

bool CUserGroupVerw::SetAlle(int zeile, int spalte)
{
    if (!DarfBereichAendern() || zeile < 0 || zeile >= m_Bereiche.GetZeilen() || spalte < 0 ||
        spalte >= CRechteBereiche::kSpalten)
        return false;
    m_Bereiche.m_aListen[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)].clear();
    BereicheZurueck();
    return true;
}

bool CUserGroupVerw::DeleteZeile(int zeile)
{
    if (!DarfBereichAendern() || zeile < 0 || zeile >= m_Bereiche.GetZeilen()) return false;
    m_Bereiche.DeleteZeile(zeile);
    BereicheZurueck();
    return true;
}

bool CUserGroupVerw::NeueZeile()
{
    if (!DarfBereichAendern()) return false;
    for (int zeile = 0; zeile < m_Bereiche.GetZeilen(); ++zeile) {
        if (m_Bereiche.IsDuplicateZeile(zeile)) return false;
    }
    for (auto& liste : m_Bereiche.m_aListen) liste.emplace_back();
    BereicheZurueck();
    return true;
}

// ---- closing -------------------------------------------------------------------------

bool CUserGroupVerw::HatAenderungen() const
{
    const auto& gruppen = m_Sitzung.UserGroupTab().m_aGruppen;
    if (gruppen.size() != m_aArbeit.size()) return true;
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        if (!gruppen[i].IsEqual(m_aArbeit[i])) return true;
    }
    return false;
}

bool CUserGroupVerw::Speichern()
{
    if (!m_bBearbeiten) return true;
    CDbTabUserGroup& tab = m_Sitzung.UserGroupTab();
    CDbUserGroup& satz = tab.Satz();
    const std::size_t n = tab.m_aGruppen.size();
    satz.m_Filter.clear();
    if (!tab.OpenRecordset(0)) return false;
    const bool ok = tab.SchreibenOderMelden(
        [&] {
            for (std::size_t j = 0; j < n && j < m_aArbeit.size(); ++j) {
                const CDbUserGroup& arbeit = m_aArbeit[j];
                const bool markiert = m_aMarken[j];
                if (!markiert && arbeit.IsEqual(tab.m_aGruppen[j])) continue;
                satz.m_Filter = {{"USER_GROUP_ID", DbVergleich::Gleich, tab.m_aGruppen[j].m_USER_GROUP_ID}};
                satz.Requery();
                // A row another user removed meanwhile is passed over.
                if (satz.IsEOF()) continue;
                if (markiert) {
                    satz.Delete();
                } else {
                    satz.Edit();
                    satz.CopyFrom(arbeit);
                    satz.Update();
                }
            }
            for (std::size_t j = n; j < m_aArbeit.size(); ++j) {
                if (m_aMarken[j]) continue;
                satz.AddNew();
                satz.CopyFrom(m_aArbeit[j]);
                satz.Update();
            }
        },
        kFehlerSpeichernDb, kFehlerSpeichern);
    if (!ok) return false;
    tab.ReadUserGroups();
    return true;
}
