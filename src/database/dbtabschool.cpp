#include "database/dbtabschool.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/utf8.h"
#include "base/lokalzeit.h"
#include "base/texttabelle.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "model/zeitraster.h"
#include "base/progmodus.h"

namespace {

std::int32_t SchulId(std::string_view nummer) { return std::abs(TextToInt(nummer)); }

}  // namespace

CDbTabSchool::CDbTabSchool(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbSchool>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabSchool::~CDbTabSchool() = default;

bool CDbTabSchool::SchoolExists(std::string_view nummer)
{
    m_pSatz->m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, SchulId(nummer)}};
    m_pSatz->m_Sort.clear();
    return HasRow();
}

bool CDbTabSchool::ReadSchools() { return ReadAllRows(*m_pSatz, m_aSchools, {"SCHOOL_ID"}); }

bool CDbTabSchool::WriteSchoolRow(int /*flag*/)
{
    CDbSchool& satz = *m_pSatz;
    const CDbSitzung& s = m_Sitzung;
    satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, s.m_SchoolId}};
    satz.m_Sort.clear();
    bool ok = false;
    AusfuehrenOderMelden([&] {
        OpenForUpdate();
        if (satz.IsOpen()) {
            satz.m_SCHOOL_ID = s.m_SchoolId;
            satz.m_SchoolNo = s.m_strSchoolNo;
            satz.m_USER_ID = s.m_UserId;
            satz.m_Date = CurrentYmd();
            satz.m_Time = CurrentHhmm();
            satz.m_VERSION_ID = static_cast<std::uint8_t>(s.m_Version);
            satz.m_LightModus = CProgModus::IsLightModus();
            satz.Update();
            ok = true;
        }
    }, kFehlerZeileDb, kFehlerZeile, kNochmalsOk, Auch::Logikfehler);
    satz.Close();
    return ok;
}

std::string CDbTabSchool::FormatSchoolText(std::string_view nummer, int flags)
{
    std::string text;
    if ((flags & kMitTitel) != 0) text = LinguaText(1024, 1) + ": ";
    text += nummer;
    const std::string zahl = std::to_string(TextToInt(nummer));
    if (zahl != nummer) text += " (" + zahl + ")";
    return text;
}

int CDbTabSchool::CreateSchool(std::string_view nummer, std::string_view name)
{
    CDbSchool& satz = *m_pSatz;
    satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, SchulId(nummer)}};
    satz.m_Sort.clear();
    if (!OpenRecordset(0)) return 0;
    int ergebnis = 0;
    const bool ok = AusfuehrenOderMelden([&] {
        ergebnis = CheckNewRow(name, kNameLaenge);
        if (ergebnis < 0) {
            satz.AddNew();
            satz.m_SCHOOL_ID = SchulId(nummer);
            satz.m_SchoolNo = nummer;
            satz.m_Text = name;
            satz.Update();
            ergebnis = 1;
        }
    }, kFehlerNeuDb, kFehlerNeu, kNochmalsOk, Auch::Logikfehler);
    satz.Close();
    return ok ? ergebnis : 0;
}

CDbTabSchoolYear::CDbTabSchoolYear(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbSchoolYear>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabSchoolYear::~CDbTabSchoolYear() = default;

bool CDbTabSchoolYear::LoadRows()
{
    std::vector<CDbSchoolYear> zeilen;
    if (!ReadAllRows(*m_pSatz, zeilen, {"SCHOOL_ID", "SCHOOLYEAR_ID"})) return false;
    m_aSchoolYears = std::move(zeilen);
    return true;
}

std::string CDbTabSchoolYear::GetYearList(std::int32_t school) const
{
    std::string liste;
    for (const CDbSchoolYear& jahr : m_aSchoolYears) {
        if (jahr.m_SCHOOL_ID != school) continue;
        if (!liste.empty()) liste += ",";
        liste += std::to_string(jahr.m_SCHOOLYEAR_ID);
    }
    return liste;
}

const CDbSchoolYear* CDbTabSchoolYear::FindRow(std::int32_t school, std::int32_t year) const
{
    const auto it = std::find_if(m_aSchoolYears.begin(), m_aSchoolYears.end(), [&](const CDbSchoolYear& j) {
        return j.m_SCHOOL_ID == school && j.m_SCHOOLYEAR_ID == year;
    });
    return it != m_aSchoolYears.end() ? &*it : nullptr;
}

int CDbTabSchoolYear::InsertYear(std::string_view jahr, std::string_view text, int flags)
{
    CDbSchoolYear& satz = *m_pSatz;
    CDbSitzung& s = m_Sitzung;
    const std::int32_t id = SchulId(jahr);
    satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, s.m_SchoolId}, {"SCHOOLYEAR_ID", DbVergleich::Gleich, id}};
    satz.m_Sort.clear();
    if (!OpenRecordset(0)) return 0;
    if (!satz.IsEOF()) {
        if ((flags & kStill) == 0) ShowMeldung(-1026101);
        satz.Close();
        return 2;
    }
    if (Utf8Zeichenzahl(text) > kTextLaenge) {
        ShowMeldung(-1026201);
        satz.Close();
        return 0;
    }
    const bool ok = SchreibenOderMelden(
        [&] {
            satz.AddNew();
            satz.m_SCHOOLYEAR_ID = id;
            satz.m_SchoolYearZoned = jahr;
            satz.m_Text = text;
            satz.m_USER_ID = 0;
            satz.m_SCHOOL_ID = s.m_SchoolId;
            satz.m_Date = CurrentYmd();
            satz.m_Time = CurrentHhmm();
            satz.m_CounterLast = s.NextCounter();
            satz.Update();
        },
        kFehlerNeuDb, kFehlerNeu);
    return ok ? 1 : 0;
}
