// The widget-free rules of the Info settings sheet.

#include "publishing/infoeinst_lauf.h"

#include <algorithm>
#include <cctype>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "interfaces/imexordner.h"
#include "model/element0.h"
#include "model/infoeinstellungen.h"


namespace {

constexpr int kTextNichtDefiniert = 40288;  // line 2
constexpr int kTextFormatName = 19003;      // line 3
constexpr int kMeldungDatumAusserhalb = 18;
constexpr int kMeldungKeinOrdner = 40019;
constexpr int kFrageOrdnerAnlegen = 40035;
constexpr int kMeldungNichtAngelegt = 40036;
constexpr int kProfilZahl = 8;

bool ImSchuljahr(const CDatum& datum)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    return datum.GetTag() >= sj.GetBeginn().GetTag() && datum.GetTag() <= sj.GetEnde().GetTag();
}

}  // namespace

CDatum CDatumAuswahl::DatumFuer(int wahl, int letzterTag, const CDatum& heute)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    switch (wahl) {
    case kSchulbeginn:
        return sj.GetBeginn();
    case kTagesdatum: {
        if (ImSchuljahr(heute)) return heute;
        const CTagInfo tag(heute.GetTag());
        const CTagInfo beginn(sj.GetBeginn().GetTag());
        const int jahr = beginn.m_nJahr + (tag.m_nMonat < beginn.m_nMonat ? 1 : 0);
        return CDatum::FromTag(TagFromParts(tag.m_nMonatsTag, tag.m_nMonat, jahr, 0));
    }
    case kPlanungsdatum:
        return TheKalender().m_AktDatum;
    case kLetztesDatum:
        return letzterTag > 0 ? CDatum::FromTag(letzterTag) : CDatum();
    default:
        return {};
    }
}

void CDatumAuswahl::Init(std::string sektion)
{
    m_strSektion = std::move(sektion);
    if (const CHApp* app = CHApp::Get()) {
        m_nWahl = std::clamp(app->GetSettingInt(m_strSektion, "DefaultDateSel", 0, 1), 0, kWahlen - 1);
        m_nLetzterTag = app->GetSettingInt(m_strSektion, "LastDate", 0, 1);
    }
}

std::optional<CDatum> CDatumAuswahl::Waehle(int wahl, const CDatum& heute)
{
    if (wahl == m_nWahl || wahl < 0 || wahl >= kWahlen) return std::nullopt;
    m_nWahl = wahl;
    const CDatum datum = DatumFuer(wahl, m_nLetzterTag, heute);
    if (datum.IsEmpty()) return std::nullopt;
    return datum;
}

void CDatumAuswahl::SetLetztesDatum(const CDatum& datum) { m_nLetzterTag = datum.GetTag(); }

void CDatumAuswahl::Speichern() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || m_strSektion.empty()) return;
    app->WriteSettingInt(m_strSektion, "DefaultDateSel", m_nWahl, 1);
    if (m_nLetzterTag != 0) app->WriteSettingInt(m_strSektion, "LastDate", m_nLetzterTag, 1);
}

CDatum StatischEndDatum(const CDatum& start, int wochen)
{
    CDatum ende = AktuellesSchuljahr().GetEnde();
    if (wochen > 0 && start.GetTag() + 7 * wochen - 1 < ende.GetTag()) ende = CDatum::FromTag(start.GetTag() + 7 * wochen - 1);
    ende.ToWochenAnfang();
    return ende;
}

CDatum MonitorEndDatum(const CDatum& start, int tage)
{
    const int letzter = AktuellesSchuljahr().GetEnde().GetTag();
    int gezaehlt = 0;
    CDatum tag = start;
    for (; tag.GetTag() < letzter; tag.AddTage(1)) {
        if (tag.IstSchultag() && ++gezaehlt >= tage) return tag;
    }
    return CDatum::FromTag(letzter);
}

std::string ProfilZeilenName(int zustand, const std::string& name)
{
    return zustand == 0 ? LinguaText(kTextNichtDefiniert, 2) : name;
}

int ProfilAktiv(int zustand, bool aktiv)
{
    if (zustand == 0) return 0;
    return aktiv ? 2 : 1;
}

bool IstJoinProfil(std::string_view name)
{
    constexpr std::string_view join = "&join";
    return name.size() == join.size() &&
           std::equal(name.begin(), name.end(), join.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

void StatischProfilOk(CInfoStatischSettings& profil, int nummer)
{
    if (profil.m_nZustand == 0) profil.m_nZustand = 2;
    if (profil.m_strName.empty()) profil.m_strName = LinguaText(kTextFormatName, 3) + " " + std::to_string(nummer);
}

void MonitorProfilOk(CInfoMonitorSettings& profil)
{
    if (profil.m_nZustand == 0) profil.m_nZustand = 2;
    if (profil.m_strName.empty() && profil.m_pFormat != nullptr) profil.m_strName = profil.m_pFormat->m_strName;
}

std::string ExportPfadSchluessel(int nummer) { return "ExportPath" + std::to_string(nummer); }

bool CInfoProfilLauf::OrdnerPruefen(const std::string& ordner)
{
    if (ordner.empty()) {
        ShowMeldung(kMeldungKeinOrdner, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (ExportOrdnerExistiert(ordner)) return true;
    if (ShowMeldung(kFrageOrdnerAnlegen, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (CreateExportFolder(ordner) == 1) return true;
    ShowMeldung(kMeldungNichtAngelegt);
    return false;
}

bool CInfoProfilLauf::Exportieren(CDatum start, const std::function<int(int)>& zustand,
                                  const std::function<std::string&(int)>& ordner, const ProfilExport& exportiere)
{
    if (m_bLaeuft) {
        m_bStopp = 1;
        return false;
    }
    if (!ImSchuljahr(start)) {
        ShowMeldung(kMeldungDatumAusserhalb);
        return false;
    }
    if (m_bWochenAnfang) start.ToWochenAnfang();
    m_bLaeuft = true;
    m_bStopp = 0;
    if (m_fnZustand) m_fnZustand(true);
    int letztes = 0;
    const CHApp* app = CHApp::Get();
    for (int i = 0; i < kProfilZahl && m_bStopp == 0; ++i) {
        if (zustand(i) != 2) continue;
        std::string& pfad = ordner(i);
        if (app != nullptr) pfad = app->GetSettingString(m_strSektion, ExportPfadSchluessel(i + 1), pfad, 1);
        bool brauchbar = OrdnerPruefen(pfad);
        if (!brauchbar && pfad.empty() && m_fnOrdnerEinrichten && m_fnOrdnerEinrichten(i)) brauchbar = OrdnerPruefen(pfad);
        if (!brauchbar) continue;
        letztes = exportiere(i, start);
        if (m_fnZustand) m_fnZustand(true);
    }
    m_bLaeuft = false;
    if (m_fnZustand) m_fnZustand(false);
    return letztes == 0;
}
