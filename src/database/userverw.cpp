#include "database/userverw.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/passwort.h"

namespace {

constexpr int kTextPasswort = 11632;  // 2 "gesetzt", 3 "keines", 4 "wird gelöscht"
constexpr int kMeldungName = -1163102;
constexpr int kMeldungGruppe = -1163104;
constexpr int kMeldungPasswoerter = 210006;
constexpr int kMeldungFalsch = 210003;
constexpr int kFehlerNeuDb = 911;
constexpr int kFehlerNeu = 912;
constexpr int kNeuerUser = 6;
constexpr int kUserGeaendert = 7;

}  // namespace

CUserVerw::CUserVerw(CDbSitzung& sitzung) : m_Sitzung(sitzung) {}

bool CUserVerw::Laden()
{
    if (!m_Sitzung.UserTab().LoadUsers() || !m_Sitzung.UserGroupTab().ReadUserGroups()) return false;
    m_aArbeit = m_Sitzung.UserTab().m_aUsers;
    return true;
}

void CUserVerw::Uebernehmen()
{
    const auto& users = m_Sitzung.UserTab().m_aUsers;
    if (users.size() != m_aArbeit.size() && !users.empty()) m_aArbeit.push_back(users.back());
}

bool CUserVerw::Gueltig(int i) const { return i >= 0 && static_cast<std::size_t>(i) < m_aArbeit.size(); }

const CDbUser& CUserVerw::Gelistet(int i) const { return m_Sitzung.UserTab().m_aUsers[static_cast<std::size_t>(i)]; }

bool CUserVerw::IsMarkiert(int i) const { return Gueltig(i) && m_aArbeit[static_cast<std::size_t>(i)].m_USER_ID == kGeloescht; }

std::string CUserVerw::PasswortText(int i) const
{
    const std::int32_t passwort = Gueltig(i) ? m_aArbeit[static_cast<std::size_t>(i)].m_Password : 0;
    if (passwort > 0) return LinguaText(kTextPasswort, 2);
    if (passwort == kZuruecksetzen) return LinguaText(kTextPasswort, 4);
    return LinguaText(kTextPasswort, 3);
}

bool CUserVerw::HatPasswort(int i) const
{
    return Gueltig(i) && static_cast<std::size_t>(i) < m_Sitzung.UserTab().m_aUsers.size() && Gelistet(i).m_Password != 0;
}

bool CUserVerw::DarfAendern(int i) const
{
    if (!Gueltig(i)) return false;
    if (m_aArbeit[static_cast<std::size_t>(i)].m_USER_ID != kErsterUser) return true;
    ShowMeldung(kMeldungNichtAendern);
    return false;
}

bool CUserVerw::SetName(int i, std::string_view name)
{
    if (!DarfAendern(i)) return false;
    m_aArbeit[static_cast<std::size_t>(i)].m_Name = std::string(name);
    return true;
}

bool CUserVerw::SetGruppe(int i, std::int32_t gruppe)
{
    if (!DarfAendern(i)) return false;
    m_aArbeit[static_cast<std::size_t>(i)].m_USER_GROUP_ID = gruppe;
    return true;
}

bool CUserVerw::SetPasswortZuruecksetzen(int i, bool zuruecksetzen)
{
    if (!HatPasswort(i) || !DarfAendern(i)) return false;
    m_aArbeit[static_cast<std::size_t>(i)].m_Password = zuruecksetzen ? kZuruecksetzen : Gelistet(i).m_Password;
    return true;
}

bool CUserVerw::Loeschen(int i)
{
    if (!Gueltig(i) || static_cast<std::size_t>(i) >= m_Sitzung.UserTab().m_aUsers.size()) return false;
    CDbUser& user = m_aArbeit[static_cast<std::size_t>(i)];
    if (user.m_USER_ID == kErsterUser) {
        ShowMeldung(kMeldungNichtLoeschen);
        return false;
    }
    user.m_USER_ID = user.m_USER_ID == kGeloescht ? Gelistet(i).m_USER_ID : kGeloescht;
    return true;
}

int CUserVerw::AnzahlGeaendert() const
{
    const auto& users = m_Sitzung.UserTab().m_aUsers;
    int anzahl = 0;
    for (std::size_t i = 0; i < users.size() && i < m_aArbeit.size(); ++i) {
        if (!m_aArbeit[i].IsEqual(users[i])) ++anzahl;
    }
    return anzahl;
}

bool CUserVerw::Speichern()
{
    db::CDbTabUser& tab = m_Sitzung.UserTab();
    CDbUser& satz = tab.Satz();
    satz.m_Filter.clear();
    satz.m_Sort.clear();
    if (!tab.OpenRecordset(0)) return false;
    const auto& users = tab.m_aUsers;
    return tab.SchreibenOderMelden(
        [&] {
            for (std::size_t i = 0; i < users.size() && i < m_aArbeit.size(); ++i) {
                const CDbUser& arbeit = m_aArbeit[i];
                if (arbeit.IsEqual(users[i])) continue;
                satz.m_Filter = {{"USER_ID", DbVergleich::Gleich, users[i].m_USER_ID}};
                satz.Requery();
                // A row another user removed meanwhile is passed over.
                if (satz.IsEOF()) continue;
                if (arbeit.m_USER_ID == kGeloescht) {
                    satz.Delete();
                    continue;
                }
                satz.Edit();
                satz.m_USER_ID = arbeit.m_USER_ID;
                satz.m_USER_GROUP_ID = arbeit.m_USER_GROUP_ID;
                satz.m_Name = arbeit.m_Name;
                if (arbeit.m_Password == kZuruecksetzen) {
                    satz.m_Password = 0;
                    satz.m_PasswordHash.clear();
                }
                satz.m_Type = arbeit.m_Type;
                satz.m_HorixName = arbeit.m_HorixName;
                satz.StampAndUpdate(kUserGeaendert);
            }
        },
        kFehlerSpeichernDb, kFehlerSpeichern);
}

std::int32_t NextUserId(const std::vector<CDbUser>& users)
{
    std::int32_t hoechste = 0;
    for (const CDbUser& user : users) hoechste = std::max(hoechste, user.m_USER_ID);
    return hoechste + 1;
}

bool NeuerUserAnlegen(CDbSitzung& sitzung, const CNeuerUserEingabe& eingabe)
{
    if (eingabe.m_strName.find_first_not_of(' ') == std::string::npos) {
        ShowMeldung(kMeldungName);
        return false;
    }
    if (eingabe.m_nGruppe < 0) {
        ShowMeldung(kMeldungGruppe);
        return false;
    }
    if (eingabe.m_strPasswort != eingabe.m_strWiederholung) {
        ShowMeldung(kMeldungPasswoerter);
        return false;
    }
    db::CDbTabUser& tab = sitzung.UserTab();
    CDbUser& satz = tab.Satz();
    if (!tab.LoadUsers()) return false;
    satz.m_Filter.clear();
    satz.m_Sort.clear();
    if (!tab.OpenRecordset(0)) return false;
    return tab.SchreibenOderMelden(
        [&] {
            satz.AddNew();
            CDbUser neu;
            neu.m_USER_ID = NextUserId(tab.m_aUsers);
            neu.m_USER_GROUP_ID = eingabe.m_nGruppe;
            neu.m_Name = eingabe.m_strName;
            neu.m_PasswordHash = PasswordHash(eingabe.m_strPasswort, eingabe.m_strName);
            neu.m_Password = neu.m_PasswordHash.empty() ? 0 : 1;
            satz.CopyFrom(neu);
            tab.m_aUsers.push_back(satz);
            satz.StampAndUpdate(kNeuerUser);
        },
        kFehlerNeuDb, kFehlerNeu);
}

bool PasswortAendern(CDbSitzung& sitzung, std::string_view alt, std::string_view neu, std::string_view wiederholung)
{
    db::CDbTabUser& users = sitzung.UserTab();
    if (!users.CheckPassword(alt)) {
        ShowMeldung(kMeldungFalsch);
        return false;
    }
    if (neu != wiederholung) {
        ShowMeldung(kMeldungPasswoerter);
        return false;
    }
    if (users.SetPassword(PasswordHash(neu, sitzung.m_strUser)) == 0) return false;
    // The list answers the next login's check.
    users.LoadUsers();
    return true;
}
