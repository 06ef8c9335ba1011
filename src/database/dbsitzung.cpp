#include "database/dbsitzung.h"

#include <algorithm>
#include <cstdlib>

#include "base/fixfeld.h"
#include "base/datum.h"
#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "database/dbobjekt.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabcommondata.h"
#include "database/dbtabschool.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/recordset.h"
#include "model/daten.h"
#include "model/schule.h"
#include "model/schulsuche.h"

namespace {

constexpr int kProfil = 1;

// The session's id of a number text: the value of its digits, made
// non-negative.
std::int32_t IdAusText(const std::string& text) { return std::abs(TextToInt(text)); }

}  // namespace

CDbSitzung::CDbSitzung()
    : m_pTableInfo(std::make_unique<CDbTabTableInfo>(*this)), m_pUserTab(std::make_unique<db::CDbTabUser>(*this)),
      m_pVersion(std::make_unique<CDbTabVersion>(*this)),
      m_pSchool(std::make_unique<CDbTabSchool>(*this)),
      m_pSchoolYear(std::make_unique<CDbTabSchoolYear>(*this)),
      m_pUserGroup(std::make_unique<CDbTabUserGroup>(*this)),
      m_pCommonData(std::make_unique<CDbTabCommonData>(*this))
{
    // A session is made as a part of the school current then (TheDbSitzung).
    if (CSchule* schule = FindeSchule()) {
        m_pSchule = schule;
        m_SchulLeben = schule->Lebenszeichen();
    }
}

CDbSitzung::~CDbSitzung()
{
    if (m_TimerId != 0) {
        if (IDbZeitgeber* zeitgeber = GetDbZeitgeber()) zeitgeber->Kill(m_TimerId);
    }
    if (GetUntDbDienst() == this) SetUntDbDienst(nullptr);
}

void CDbSitzung::LastLoginLesen()
{
    const CHApp* app = CHApp::Get();
    m_strSchoolNo = app != nullptr ? app->GetSettingString(kSektion, "SchoolNo", "", kProfil) : std::string();
    m_strSchoolYearNo = app != nullptr ? app->GetSettingString(kSektion, "SchoolYear", "", kProfil) : std::string();
    m_Version = app != nullptr ? app->GetSettingInt(kSektion, "Version", 0, kProfil) : 0;
    m_strUser = app != nullptr ? app->GetSettingString(kSektion, "User", "", kProfil) : std::string();
    m_SchoolId = IdAusText(m_strSchoolNo);
    m_strSchoolId = std::to_string(m_SchoolId);
    m_SchoolYearId = IdAusText(m_strSchoolYearNo);
    m_strSchoolYearId = std::to_string(m_SchoolYearId);
    m_strVersion = std::to_string(m_Version);
    if (m_strUser.empty()) m_strUser = LinguaText(202002, 3);
}

void CDbSitzung::SchuleVorschlagen()
{
    const std::string& nummer = TheDaten().m_strSchulNummer;
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const CDatum beginn = jahr.GetBeginn();
    const CDatum ende = jahr.GetEnde();
    std::string schuljahr;
    if (beginn.GetYmd() > 0 && ende.GetYmd() > 0) {
        schuljahr = std::to_string(beginn.GetYmd() / 10000) + "/" + std::to_string(ende.GetYmd() / 10000);
    }
    const bool gleich = (nummer.empty() || IdAusText(nummer) == m_SchoolId) &&
                        (schuljahr.empty() || IdAusText(schuljahr) == m_SchoolYearId);
    if (!nummer.empty()) {
        m_strSchoolNo = nummer;
        m_SchoolId = IdAusText(nummer);
        m_strSchoolId = std::to_string(m_SchoolId);
    }
    if (!schuljahr.empty()) {
        m_strSchoolYearNo = schuljahr;
        m_SchoolYearId = IdAusText(schuljahr);
        m_strSchoolYearId = std::to_string(m_SchoolYearId);
    }
    if (!gleich || m_Version == 0) m_Version = 1;
    m_strVersion = std::to_string(m_Version);
}

void CDbSitzung::InitSession()
{
    LastLoginLesen();
    // The administration accessors (TableInfo, Version, School, SchoolYear,
    // User, UserGroup) are the session's own from its construction.
    if (m_bModellTabellen && !m_bModellTabellenAngemeldet) ModellTabellenAnmelden();
    m_Tabs.clear();
    m_Tabs.reserve(m_TabObjekte.size() + 1);
    // The common data come first: the grid and the settings they carry are
    // in place before any other table is read.
    m_Tabs.push_back(m_pCommonData.get());
    for (CTabEintrag& eintrag : m_TabObjekte) {
        eintrag.tab->Init(eintrag.record, eintrag.liste, eintrag.subTabs);
        m_Tabs.push_back(eintrag.tab.get());
    }
}

CDbTab& CDbSitzung::TabHinzufuegen(std::unique_ptr<CDbTab> tab, CRecordset* record, CElListe* liste,
                                   std::vector<CDbTab*> subTabs)
{
    CDbTab& neu = *tab;
    m_TabObjekte.push_back(CTabEintrag{std::move(tab), record, liste, std::move(subTabs), nullptr});
    return neu;
}

CDbTab& CDbSitzung::TabHinzufuegen(std::unique_ptr<CDbTab> tab, std::unique_ptr<CRecordset> record, CElListe* liste,
                                   std::vector<CDbTab*> subTabs)
{
    CDbTab& neu = TabHinzufuegen(std::move(tab), record.get(), liste, std::move(subTabs));
    m_TabObjekte.back().eigenerSatz = std::move(record);
    return neu;
}

void CDbSitzung::SaveLastLogin() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || m_strSchoolNo.empty()) return;
    app->WriteSettingString(kSektion, "SchoolNo", m_strSchoolNo, kProfil);
    app->WriteSettingString(kSektion, "SchoolYear", m_strSchoolYearNo, kProfil);
    app->WriteSettingInt(kSektion, "Version", m_Version, kProfil);
    if (!m_strUser.empty()) app->WriteSettingString(kSektion, "User", m_strUser, kProfil);
}

void CDbSitzung::DienstAbgleichen()
{
    const bool registriert = GetUntDbDienst() == this;
    if (m_DbMode == registriert) return;
    if (m_DbMode) {
        m_pSchule = &TheSchule();
        m_SchulLeben = m_pSchule->Lebenszeichen();
    }
    SetUntDbDienst(m_DbMode ? this : nullptr);
    TheDaten().SetModus(0);
}

CSchule* CDbSitzung::EigeneSchule() const { return m_SchulLeben.expired() ? nullptr : m_pSchule; }

bool CDbSitzung::InEigenerSchule() const
{
    const CSchule* eigene = EigeneSchule();
    return eigene == nullptr || eigene == &TheSchule();
}

void CDbSitzung::Verbinden()
{
    if (m_Database.IsOpen()) return;
    m_Database.OpenEx(m_strVerbindung.empty() ? "DSN=" + std::string(kDatenquelle) + ";" : m_strVerbindung);
}

void CDbSitzung::SetCounterNew(std::int32_t counter)
{
    m_CounterNew = counter;
    m_strCounterNew = std::to_string(counter);
}

std::int32_t CDbSitzung::NextCounter(std::int32_t zeile)
{
    m_CounterLoaded = std::max({zeile, m_CounterLoaded, m_CounterNew}) + 1;
    SetCounterNew(m_CounterLoaded);
    return m_CounterLoaded;
}

void CDbSitzung::AssignIds()
{
    for (CDbTab* tab : m_Tabs) tab->RenumberIds();
}

void CDbSitzung::UpdateAndClose(CRecordset& record)
{
    record.Update();
    record.Close();
}

CDbTab* CDbSitzung::FindTab(int code) const
{
    // Code 155 without lesson is the other elements' time-request accessor.
    for (CDbTab* tab : m_Tabs) {
        if (tab->GetTabCode() == code && tab != m_pUntZeitwunschTab) return tab;
    }
    return nullptr;
}

CDbTab* CDbSitzung::FindTab(int code, const CUnt* unt) const
{
    if (code == kZeitwunschCode && unt != nullptr) return m_pUntZeitwunschTab;
    return FindTab(code, static_cast<const CElement0*>(nullptr));
}

CDbTab* CDbSitzung::FindTab(int code, const CDbObjekt& objekt) const
{
    if (const CUnt* unt = objekt.Als<CUnt>()) return FindTab(code, unt);
    return FindTab(code, objekt.Element());
}

CDbTab* CDbSitzung::FindTab(int code, const CElement0*) const
{
    if (code == 0) return nullptr;
    for (CDbTab* tab : m_Tabs) {
        if (tab->GetTabCode() == code && (code != kZeitwunschCode || tab != m_pUntZeitwunschTab)) return tab;
    }
    return nullptr;
}

char CDbSitzung::GetArtLetter(int code)
{
    for (const char art : {'F', 'G', 'I', '=', 'H', 'M', 'W', 'S', 'E', 'C', 'K', 'L', 'R', 'T', 'U'}) {
        if (CDb::GetArtNr(art) == code) return art;
    }
    return ' ';
}

std::uint8_t CDbSitzung::GetArtNrByCode(std::uint16_t code)
{
    switch (code) {
        case 0x4162: return 14;   // "Ab" absences
        case 0x4D61: return 11;   // "Ma" masks
        case 0x4D73: return 10;   // "Ms" timetable formats
        case 0x5566: return 8;    // "Uf" lesson sequences
        case 0x556E: return 200;  // "Un" lessons
        case 0x5674: return 17;   // "Vt" substitutions
        case 0x5776: return 21;   // "Wv" events
        default: return 0;
    }
}

CDbSitzung& TheDbSitzung() { return TheSchule().Teil<CDbSitzung>(); }
