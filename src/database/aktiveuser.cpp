#include "database/aktiveuser.h"

#include <utility>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabuser.h"
#include "database/dbtabversion.h"
#include "database/dbversion.h"
#include "database/rechtetabelle.h"

namespace {

enum Spalte : int { kName, kId, kSchule, kSchuljahr, kVersion, kModus, kTaetigkeit };

CAktiveUser::CEintrag Alle() { return {LinguaText(6029, 2), 0}; }

}  // namespace

CAktiveUser::CAktiveUser(CDbSitzung& sitzung, bool abmelden) : m_Sitzung(sitzung), m_bAbmelden(abmelden) {}

bool CAktiveUser::Laden()
{
    CDbSitzung& s = m_Sitzung;
    if (!s.UserTab().LoadUsers() || !s.SchoolTab().ReadSchools() || !s.SchoolYearTab().LoadRows() ||
        !s.VersionTab().ReadVersions()) {
        ShowMeldung(kMeldungVerbindung);
        return false;
    }
    m_nSchule = m_nSchuljahr = m_nVersion = 0;
    Sammeln();
    return true;
}

std::vector<CAktiveUser::CEintrag> CAktiveUser::Schulen() const
{
    std::vector<CEintrag> liste{Alle()};
    for (const CDbSchool& z : m_Sitzung.SchoolTab().m_aSchools) liste.push_back({z.m_SchoolNo, z.m_SCHOOL_ID});
    return liste;
}

std::vector<CAktiveUser::CEintrag> CAktiveUser::Schuljahre() const
{
    std::vector<CEintrag> liste{Alle()};
    if (m_nSchule == 0) return liste;
    for (const CDbSchoolYear& z : m_Sitzung.SchoolYearTab().m_aSchoolYears) {
        if (z.m_SCHOOL_ID == m_nSchule) liste.push_back({z.m_SchoolYearZoned, z.m_SCHOOLYEAR_ID});
    }
    return liste;
}

std::vector<CAktiveUser::CEintrag> CAktiveUser::Versionen() const
{
    std::vector<CEintrag> liste{Alle()};
    if (m_nSchuljahr == 0) return liste;
    // Each version goes in right after "- Alle -": the list's last first.
    for (const CDbVersion& z : m_Sitzung.VersionTab().m_aVersions) {
        if (z.m_SCHOOL_ID != m_nSchule || z.m_SCHOOLYEAR_ID != m_nSchuljahr) continue;
        liste.insert(liste.begin() + 1, CEintrag{std::to_string(z.m_VERSION_ID), z.m_VERSION_ID});
    }
    return liste;
}

void CAktiveUser::SetSchule(std::int32_t wert)
{
    if (wert != m_nSchule) {
        m_nSchule = wert;
        m_nSchuljahr = m_nVersion = 0;
    }
    Sammeln();
}

void CAktiveUser::SetSchuljahr(std::int32_t wert)
{
    if (m_nSchule == 0) wert = 0;
    if (wert != m_nSchuljahr) {
        m_nSchuljahr = wert;
        m_nVersion = 0;
    }
    Sammeln();
}

void CAktiveUser::SetVersion(std::int32_t wert)
{
    m_nVersion = m_nSchuljahr == 0 ? 0 : wert;
    Sammeln();
}

void CAktiveUser::Sammeln()
{
    m_aAktive.clear();
    for (const CDbUser& u : m_Sitzung.UserTab().m_aUsers) {
        if (!u.m_LoggedIn) continue;
        if (m_nVersion != 0 && u.m_VERSION_ID != m_nVersion) continue;
        if (m_nSchuljahr != 0 && u.m_SCHOOLYEAR_ID != m_nSchuljahr) continue;
        if (m_nSchule != 0 && u.m_SCHOOL_ID != m_nSchule) continue;
        m_aAktive.push_back(u);
    }
}

std::string CAktiveUser::Ueberschrift(int spalte)
{
    switch (spalte) {
        case kName: return LinguaText(1001, 2);
        case kId: return LinguaText(11617, 3);
        case kSchule: return LinguaText(11617, 7);
        case kSchuljahr: return LinguaText(6058, 1);
        case kVersion: return LinguaText(11619, 1);
        case kModus: return LinguaText(11634, 1);
        case kTaetigkeit: return LinguaText(11634, 2);
        default: return {};
    }
}

std::string CAktiveUser::Zelle(int i, int spalte) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_aAktive.size()) return {};
    const CDbUser& u = m_aAktive[static_cast<std::size_t>(i)];
    switch (spalte) {
        case kName: return u.m_Name;
        case kId: return std::to_string(u.m_USER_ID);
        case kSchule: return std::to_string(u.m_SCHOOL_ID);
        case kSchuljahr: return std::to_string(u.m_SCHOOLYEAR_ID);
        case kVersion: return std::to_string(u.m_VERSION_ID);
        case kModus: return std::to_string(u.m_Mode);
        case kTaetigkeit: {
            if (u.m_Process == 0) return {};
            const SRechtItem* item = FindRechtItem(u.m_Process, 0);
            return item != nullptr ? std::string(item->m_strText) : std::string();
        }
        default: return {};
    }
}

bool CAktiveUser::Abmelden(std::string_view name)
{
    db::CDbTabUser& users = m_Sitzung.UserTab();
    const CDbUser* user = std::as_const(users).FindUser(name);
    if (user == nullptr || user->m_USER_ID == m_Sitzung.m_UserId) return false;
    if (!m_bAbmelden) {
        ShowMeldung(kMeldungKeinRecht);
        return false;
    }
    if (users.LogOffUser(user->m_USER_ID) == 0 || !users.LoadUsers()) {
        ShowMeldung(kMeldungVerbindung);
        return false;
    }
    Sammeln();
    return true;
}
