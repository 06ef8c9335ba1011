#include "database/schulverw.h"

#include <climits>
#include <utility>

#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "database/dbfehler.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabuser.h"
#include "database/dbtabversion.h"
#include "database/dbuser.h"
#include "database/dbversion.h"

namespace {

constexpr int kMeldungAndere = 10259;
constexpr int kMeldungSchule = 10253;
constexpr int kMeldungJahr = 10254;
constexpr int kZeileVersion = -1161902;
constexpr std::int32_t kHoechsteSchule = 999999999;
constexpr std::int32_t kHoechstesJahr = 29992998;
constexpr std::int32_t kHoechsteVersion = 255;

std::int32_t NichtNegativ(int wert)
{
    if (wert == INT_MIN) return INT_MAX;
    return wert < 0 ? -wert : wert;
}

std::int32_t IdVon(std::string_view text) { return NichtNegativ(TextToInt(text)); }

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

CSchulVerwListe::CSchulVerwListe(CDbSitzung& sitzung, SchulVerwArt art) : m_Sitzung(sitzung), m_Art(art) {}

void CSchulVerwListe::Kopieren()
{
    const CDbSitzung& s = m_Sitzung;
    m_aZeilen.clear();
    switch (m_Art) {
        case SchulVerwArt::Schulen:
            for (const CDbSchool& z : s.SchoolTab().m_aSchools) m_aZeilen.push_back({z.m_SCHOOL_ID, z.m_SchoolNo, z.m_Text});
            break;
        case SchulVerwArt::Schuljahre:
            for (const CDbSchoolYear& z : s.SchoolYearTab().m_aSchoolYears) {
                if (z.m_SCHOOL_ID == s.m_SchoolId) m_aZeilen.push_back({z.m_SCHOOLYEAR_ID, z.m_SchoolYearZoned, z.m_Text});
            }
            break;
        case SchulVerwArt::Versionen:
            for (const CDbVersion& z : s.VersionTab().m_aVersions) {
                if (z.m_SCHOOL_ID != s.m_SchoolId || z.m_SCHOOLYEAR_ID != s.m_SchoolYearId) continue;
                m_aZeilen.push_back({z.m_VERSION_ID, std::to_string(z.m_VERSION_ID), z.m_Text});
            }
            break;
    }
}

std::string CSchulVerwListe::Titel() const
{
    switch (m_Art) {
        case SchulVerwArt::Schulen: return LinguaText(11617, 6);
        case SchulVerwArt::Schuljahre: return LinguaText(11618, 6);
        case SchulVerwArt::Versionen: break;
    }
    return LinguaText(11619, 7);
}

std::string CSchulVerwListe::Kopftext() const
{
    if (m_Art == SchulVerwArt::Schulen) return LinguaText(11617, 8);
    std::string text = LinguaText(11617, 7) + ": " + m_Sitzung.m_strSchoolNo;
    if (m_Art == SchulVerwArt::Versionen) text += ", " + LinguaText(11618, 1) + ": " + m_Sitzung.m_strSchoolYearNo;
    return text;
}

int CSchulVerwListe::Spalten() const { return m_Art == SchulVerwArt::Schulen ? 3 : 2; }

int CSchulVerwListe::FesteSpalten() const { return m_Art == SchulVerwArt::Schulen ? 2 : 1; }

std::string CSchulVerwListe::Ueberschrift(int spalte) const
{
    if (spalte == TextSpalte()) return LinguaText(1003, 2);
    switch (m_Art) {
        case SchulVerwArt::Schulen: return spalte == 0 ? LinguaText(11613, 2) : LinguaText(11617, 3);
        case SchulVerwArt::Schuljahre: return LinguaText(11618, 3);
        case SchulVerwArt::Versionen: break;
    }
    return LinguaText(11619, 4);
}

std::string CSchulVerwListe::Zelle(int i, int spalte) const
{
    if (i < 0 || Index(i) >= m_aZeilen.size()) return {};
    const CSchulVerwZeile& z = m_aZeilen[Index(i)];
    if (spalte == TextSpalte()) return z.m_strText;
    if (m_Art == SchulVerwArt::Schuljahre) return z.m_strNummer;
    return spalte == 0 ? std::to_string(z.m_nId) : z.m_strNummer;
}

void CSchulVerwListe::SetText(int i, std::string text)
{
    if (i >= 0 && Index(i) < m_aZeilen.size()) m_aZeilen[Index(i)].m_strText = std::move(text);
}

std::string CSchulVerwListe::AndereBenutzer(std::int32_t school, std::int32_t year, std::int32_t version) const
{
    db::CDbTabUser& users = m_Sitzung.UserTab();
    users.LoadUsers();
    std::string namen;
    for (const CDbUser& u : users.m_aUsers) {
        if (!u.m_LoggedIn || u.m_USER_ID == m_Sitzung.m_UserId || u.m_SCHOOL_ID != school) continue;
        if (year != 0 && u.m_SCHOOLYEAR_ID != year) continue;
        if (version != 0 && u.m_VERSION_ID != version) continue;
        if (!namen.empty()) namen += "\n";
        namen += u.m_Name;
    }
    return namen;
}

bool CSchulVerwListe::Loeschen(int i)
{
    if (i < 0 || Index(i) >= m_aZeilen.size()) return false;
    std::string frage;
    switch (m_Art) {
        case SchulVerwArt::Schulen: frage = LinguaText(10527, 1) + "\n" + LinguaText(10527, 2); break;
        case SchulVerwArt::Schuljahre: frage = LinguaText(10527, 3) + "\n" + LinguaText(10527, 4); break;
        case SchulVerwArt::Versionen: frage = LinguaText(10527, 5); break;
    }
    if (ShowMeldungText(frage + "\n" + LinguaText(10524, 2), MB_OKCANCEL) != IDOK) return false;

    CDbSitzung& s = m_Sitzung;
    // Column 0 names what goes: the school's id, the school year's text or
    // the version's number.
    const std::int32_t id = IdVon(Zelle(i, 0));
    std::int32_t school = id;
    std::int32_t year = 0;
    std::int32_t version = 0;
    if (m_Art != SchulVerwArt::Schulen) {
        school = s.m_SchoolId;
        year = m_Art == SchulVerwArt::Schuljahre ? id : s.m_SchoolYearId;
        version = m_Art == SchulVerwArt::Versionen ? id : 0;
    }
    // A user working there would write part of the deleted rows back with
    // his next cycle.
    if (const std::string namen = AndereBenutzer(school, year, version); !namen.empty()) {
        ShowMeldung(kMeldungAndere, namen);
        return false;
    }
    if (s.DeleteData(school, year, version) == 0) return false;
    if (m_Art == SchulVerwArt::Schulen) s.SchoolTab().ReadSchools();
    if (m_Art != SchulVerwArt::Versionen) s.SchoolYearTab().LoadRows();
    s.VersionTab().ReadVersions();
    m_aZeilen.erase(m_aZeilen.begin() + i);
    return true;
}

bool CSchulVerwListe::Speichern()
{
    switch (m_Art) {
        case SchulVerwArt::Schulen: return SchulenSpeichern();
        case SchulVerwArt::Schuljahre: return SchuljahreSpeichern();
        case SchulVerwArt::Versionen: break;
    }
    return VersionenSpeichern();
}

bool CSchulVerwListe::SchulenSpeichern()
{
    CDbTabSchool& tab = m_Sitzung.SchoolTab();
    auto& satz = static_cast<CDbSchool&>(*tab.GetRecord());
    satz.m_Sort.clear();
    for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
        satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, IdVon(Zelle(static_cast<int>(i), 0))}};
        if (!tab.OpenRecordset(0)) return false;
        if (satz.IsEOF() || satz.m_Text == m_aZeilen[i].m_strText) continue;
        satz.Edit();
        satz.m_Text = m_aZeilen[i].m_strText;
        satz.Update();
    }
    satz.Close();
    tab.ReadSchools();
    return true;
}

bool CSchulVerwListe::SchuljahreSpeichern()
{
    CDbSitzung& s = m_Sitzung;
    CDbTabSchoolYear& tab = s.SchoolYearTab();
    auto& satz = static_cast<CDbSchoolYear&>(*tab.GetRecord());
    satz.m_Sort.clear();
    for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
        satz.m_Filter = {{"SCHOOLYEAR_ID", DbVergleich::Gleich, IdVon(Zelle(static_cast<int>(i), 0))},
                         {"SCHOOL_ID", DbVergleich::Gleich, s.m_SchoolId}};
        if (!tab.OpenRecordset(0)) return false;
        if (satz.IsEOF() || satz.m_Text == m_aZeilen[i].m_strText) continue;
        satz.Edit();
        satz.m_Text = m_aZeilen[i].m_strText;
        satz.m_CounterLast = s.NextCounter(satz.m_CounterLast);
        satz.Update();
    }
    satz.Close();
    tab.LoadRows();
    return true;
}

bool CSchulVerwListe::VersionenSpeichern()
{
    CDbSitzung& s = m_Sitzung;
    CDbTabVersion& tab = s.VersionTab();
    CDbVersion& satz = tab.VersionSatz();
    tab.AusfuehrenOderMelden([&] {
        satz.m_Sort.clear();
        for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
            satz.m_Filter = {{"VERSION_ID", DbVergleich::Gleich, IdVon(Zelle(static_cast<int>(i), 0))},
                             {"SCHOOL_ID", DbVergleich::Gleich, s.m_SchoolId},
                             {"SCHOOLYEAR_ID", DbVergleich::Gleich, s.m_SchoolYearId}};
            if (!tab.OpenRecordset(0)) break;
            if (satz.IsEOF() || satz.m_Text == m_aZeilen[i].m_strText) continue;
            satz.Edit();
            satz.m_Text = m_aZeilen[i].m_strText;
            satz.Update();
        }
    }, kFehlerVersionDb, kFehlerVersion, 0, CDbTab::Auch::Logikfehler);
    satz.Close();
    tab.ReadVersions();
    return true;
}

std::string SchulVerwIdText(std::string_view nummer)
{
    const std::int32_t id = IdVon(nummer);
    return id == 0 ? std::string() : std::to_string(id);
}

bool NeueSchuleAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe)
{
    const std::int32_t id = IdVon(eingabe.m_strNummer);
    if (id == 0 || id > kHoechsteSchule) {
        ShowMeldung(kMeldungSchule);
        return false;
    }
    if (sitzung.SchoolTab().CreateSchool(eingabe.m_strNummer, eingabe.m_strText) != 1) return false;
    sitzung.m_SchoolId = id;
    sitzung.m_strSchoolId = std::to_string(id);
    sitzung.m_strSchoolNo = eingabe.m_strNummer;
    sitzung.m_SchoolYearId = 0;
    sitzung.m_strSchoolYearId.clear();
    sitzung.m_strSchoolYearNo.clear();
    sitzung.m_Version = 0;
    sitzung.m_strVersion.clear();
    return true;
}

bool NeuesSchuljahrAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe)
{
    const std::int32_t id = IdVon(eingabe.m_strNummer);
    if (id < 1 || id > kHoechstesJahr) {
        ShowMeldung(kMeldungJahr);
        return false;
    }
    if (sitzung.SchoolYearTab().InsertYear(eingabe.m_strNummer, eingabe.m_strText, 0) != 1) return false;
    sitzung.m_SchoolYearId = id;
    sitzung.m_strSchoolYearId = std::to_string(id);
    sitzung.m_strSchoolYearNo = eingabe.m_strNummer;
    sitzung.m_Version = 0;
    sitzung.m_strVersion.clear();
    return true;
}

bool NeueVersionAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe)
{
    const int nummer = TextToInt(eingabe.m_strNummer);
    if (nummer < 1 || nummer > kHoechsteVersion) {
        ShowMeldung(kZeileVersion);
        return false;
    }
    if (sitzung.VersionTab().CreateVersion(nummer, eingabe.m_strText) != 1) return false;
    sitzung.m_Version = nummer;
    sitzung.m_strVersion = std::to_string(nummer);
    return true;
}
