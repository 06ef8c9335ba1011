#include "database/db_neuesschuljahr.h"

#include <climits>

#include "base/fixfeld.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabschool.h"
#include "database/dbtabversion.h"

namespace {

constexpr int kMeldungJahr = 10254;
constexpr int kZeileVersion = -1161902;
constexpr int kZeileKeineVersionen = -1163501;
constexpr std::int32_t kHoechstesJahr = 29992998;
constexpr std::int32_t kHoechsteVersion = 255;

std::int32_t IdVon(std::string_view text)
{
    const int wert = TextToInt(text);
    if (wert == INT_MIN) return INT_MAX;
    return wert < 0 ? -wert : wert;
}

// The leading decimal number of the text ("3a" is 3); 0 without one.
std::int32_t FuehrendeZahl(std::string_view text)
{
    std::int32_t zahl = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        if (zahl > kHoechsteVersion) break;
        zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

}  // namespace

CDb_NewSchoolyearDlg::CDb_NewSchoolyearDlg(const CDatum& beginn, const CDatum& ende)
    : CDb_NewSchoolyearDlg(TheDbSitzung(), beginn, ende)
{
}

CDb_NewSchoolyearDlg::CDb_NewSchoolyearDlg(CDbSitzung& sitzung, const CDatum& beginn, const CDatum& ende)
    : m_Sitzung(sitzung), m_Beginn(beginn), m_Ende(ende)
{
}

int CDb_NewSchoolyearDlg::DoModal()
{
    IDbNeuesSchuljahrDialog* dialog = GetDbNeuesSchuljahrDialog();
    return dialog != nullptr && dialog->Run(*this) ? IDOK : IDCANCEL;
}

void CDb_NewSchoolyearDlg::OnInitDialog()
{
    m_Sitzung.SchoolYearTab().LoadRows();
    m_Sitzung.VersionTab().ReadVersions();
    SetSchuljahr(std::to_string(m_Beginn.GetYmd() / 10000) + "/" + std::to_string(m_Ende.GetYmd() / 10000));
    SuggestVersion();
}

void CDb_NewSchoolyearDlg::SetSchuljahr(std::string text)
{
    m_strSchuljahr = std::move(text);
    m_nSchuljahrId = IdVon(m_strSchuljahr);
    m_strSchuljahrId = std::to_string(m_nSchuljahrId);
}

std::string CDb_NewSchoolyearDlg::IdAnzeige() const { return m_nSchuljahrId == 0 ? std::string() : m_strSchuljahrId; }

void CDb_NewSchoolyearDlg::SuggestVersion()
{
    const CDbSitzung& s = m_Sitzung;
    std::int32_t version = 1;
    m_bSchuljahrVorhanden = s.SchoolYearTab().FindRow(s.m_SchoolId, m_nSchuljahrId) != nullptr;
    if (m_bSchuljahrVorhanden) {
        while (s.VersionTab().FindVersion(s.m_SchoolId, m_nSchuljahrId, version) != nullptr) ++version;
    }
    m_nVersion = version;
    m_strVersion = std::to_string(version);
}

void CDb_NewSchoolyearDlg::SchuljahrWaehlen(const Auswahl& liste)
{
    std::string jahr;
    std::string text;
    if (!liste(jahr, text)) return;
    SetSchuljahr(std::move(jahr));
    m_strSchuljahrText = std::move(text);
    SuggestVersion();
}

CDb_NewSchoolyearDlg::CSchuljahrStand CDb_NewSchoolyearDlg::SchuljahrUmstellen()
{
    CDbSitzung& s = m_Sitzung;
    CSchuljahrStand stand{s.m_SchoolYearId, s.m_strSchoolYearNo, s.m_strSchoolYearId};
    s.m_SchoolYearId = m_nSchuljahrId;
    s.m_strSchoolYearNo = m_strSchuljahr;
    s.m_strSchoolYearId = m_strSchuljahrId;
    return stand;
}

void CDb_NewSchoolyearDlg::SchuljahrZurueck(const CSchuljahrStand& stand)
{
    m_Sitzung.m_SchoolYearId = stand.id;
    m_Sitzung.m_strSchoolYearNo = stand.nummer;
    m_Sitzung.m_strSchoolYearId = stand.idText;
}

bool CDb_NewSchoolyearDlg::VersionWaehlen(const Auswahl& liste)
{
    const CDbSitzung& s = m_Sitzung;
    m_bSchuljahrVorhanden = s.SchoolYearTab().FindRow(s.m_SchoolId, m_nSchuljahrId) != nullptr;
    if (!m_bSchuljahrVorhanden) {
        ShowMeldung(kZeileKeineVersionen);
        return false;
    }
    const CSchuljahrStand stand = SchuljahrUmstellen();
    std::string nummer;
    std::string text;
    const bool gewaehlt = liste(nummer, text);
    SchuljahrZurueck(stand);
    m_Sitzung.VersionTab().ReadVersions();
    if (!gewaehlt) return false;
    m_strVersion = std::move(nummer);
    m_nVersion = IdVon(m_strVersion);
    m_strVersionText = std::move(text);
    return true;
}

bool CDb_NewSchoolyearDlg::OnOK()
{
    SetSchuljahr(m_strSchuljahr);
    if (m_nSchuljahrId < 1 || m_nSchuljahrId > kHoechstesJahr) {
        ShowMeldung(kMeldungJahr);
        return false;
    }
    m_nVersion = FuehrendeZahl(m_strVersion);
    if (m_nVersion < 1 || m_nVersion > kHoechsteVersion) {
        ShowMeldung(kZeileVersion);
        return false;
    }
    CDbSitzung& s = m_Sitzung;
    if (s.SchoolYearTab().InsertYear(m_strSchuljahr, m_strSchuljahrText, CDbTabSchoolYear::kStill) == 0) return false;
    const CSchuljahrStand stand = SchuljahrUmstellen();
    const int eingefuegt = s.VersionTab().CreateVersion(m_nVersion, m_strVersionText);
    if (eingefuegt == 0) {
        SchuljahrZurueck(stand);
        return false;
    }
    if (eingefuegt == 2) {
        const std::string frage = FormatLinguaText(11635, 2, m_nVersion) + "\n" + LinguaText(11635, 3);
        if (ShowMeldungText(frage, MB_YESNO) != IDYES) {
            SchuljahrZurueck(stand);
            return false;
        }
    }
    s.m_Version = m_nVersion;
    s.m_strVersion = m_strVersion;
    return true;
}
