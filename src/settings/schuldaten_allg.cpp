#include "settings/schuldaten_allg.h"

#include "base/meldung.h"
#include "base/textrand.h"
#include "base/winstil.h"
#include "document/hdocumgebung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/druckkopffuss.h"
#include "model/landregeln.h"
#include "model/schuljahr.h"
#include "model/untdatenbank.h"
#include "model/zeitrasterschalter.h"
#include "settings/neuesschuljahr.h"

namespace {

constexpr int kSdRechtSchuljahr = 223;
constexpr int kSdOptimierung = -1000501;  // 10005 line 1
constexpr int kSdVertretung = -1000504;   // 10005 line 4
constexpr int kSdNeuesJahr = 40167;
constexpr int kSdNeuesJahrTage = 180;
// The class library's own texts of its field checks.
constexpr const char* kSdWochenTypenText = "Geben Sie eine ganze Zahl zwischen 1 und 16 ein.";
constexpr const char* kSdTextZuLang = "Geben Sie nicht mehr als 10 Zeichen ein.";

std::string SdTrim(std::string_view text) { return std::string(Getrimmt(text)); }

// The page's code as the table keeps it (two blanks for "Andere").
bool SdGleicherCode(std::string_view tabelle, std::string_view code) { return Getrimmt(tabelle) == Getrimmt(code); }

}  // namespace

void CSchuldatenAllg::Laden()
{
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    m_strName1 = kopf.m_strSchule;
    m_strName2 = kopf.m_strSchule2;
    CDaten& daten = TheDaten();
    m_strSchulart = daten.m_strSchulart;
    m_strSchulNummer = SdTrim(daten.m_strSchulNummer);
    const CSchuljahr& sj = TheSchuljahr();
    m_nWochenTypen = sj.m_nWochenTypen == 0 ? 1 : sj.m_nWochenTypen;
    m_bTageszeiten = GetZeitrasterSchalter().bTagesZeiten;
    m_strLand = daten.GetLandCode();
    m_strRegion = GetBundeslandKz();
    m_Beginn = sj.m_Beginn;
    m_Ende = sj.m_Ende;
    m_bRecht = CDbTabUser::HatRecht(1, 0, 2) != 0;
    // The region must be one of the country's.
    if (RegionIndex() < 0) m_strRegion.clear();
}

int CSchuldatenAllg::LandIndex() const
{
    for (int i = 0; i < kLandAnzahl; ++i) {
        if (SdGleicherCode(GetLandEntry(i)->code, m_strLand)) return i;
    }
    return -1;
}

std::vector<LandChoiceItem> CSchuldatenAllg::Regionen() const { return StateChoiceItems(LandIndex()); }

int CSchuldatenAllg::RegionIndex() const
{
    if (m_strRegion.empty()) return -1;
    for (const LandChoiceItem& region : Regionen()) {
        if (GetStateEntry(region.index)->code == m_strRegion) return region.index;
    }
    return -1;
}

std::vector<LandChoiceItem> CSchuldatenAllg::Laender() { return LandChoiceItems(); }

void CSchuldatenAllg::LandWaehlen(int index)
{
    const LandEntry* land = GetLandEntry(index);
    if (land == nullptr) {
        m_strLand.clear();
        m_strRegion.clear();
        return;
    }
    if (SdGleicherCode(land->code, m_strLand) && !m_strLand.empty()) return;
    m_strLand = std::string(land->code);
    if (RegionIndex() < 0) m_strRegion.clear();
    CreateLandRegeln(SdTrim(m_strLand), m_strRegion);
}

void CSchuldatenAllg::RegionWaehlen(int index)
{
    const StateEntry* region = GetStateEntry(index);
    m_strRegion = region != nullptr ? std::string(region->code) : std::string();
    if (RegionIndex() < 0) m_strRegion.clear();
    CreateLandRegeln(SdTrim(m_strLand), m_strRegion);
}

int CSchuldatenAllg::Pruefen() const
{
    if (m_nWochenTypen < 1 || m_nWochenTypen > kMaxWochenTypen) {
        ShowMeldungText(kSdWochenTypenText, MB_OK | MB_ICONEXCLAMATION);
        return kIdWochenTypen;
    }
    if (m_strSchulart.size() > kMaxText) {
        ShowMeldungText(kSdTextZuLang, MB_OK | MB_ICONEXCLAMATION);
        return kIdSchulart;
    }
    if (m_strSchulNummer.size() > kMaxText) {
        ShowMeldungText(kSdTextZuLang, MB_OK | MB_ICONEXCLAMATION);
        return kIdSchulNummer;
    }
    // The regional rules show their own message.
    if (CheckRegionalField(true, kIdSchulNummer, m_strSchulNummer) == 0) return kIdSchulNummer;
    return 0;
}

void CSchuldatenAllg::SchuljahrAnwenden(const SRueckfragen& fragen)
{
    CSchuljahr& sj = TheSchuljahr();
    if (m_Beginn.GetTag() == sj.m_Beginn.GetTag() && m_Ende.GetTag() == sj.m_Ende.GetTag()) return;
    const IHDocUmgebung& umgebung = HDocUmgebung();
    if (umgebung.IsOptimierungAktiv()) {
        ShowMeldung(kSdOptimierung);
        return;
    }
    if (umgebung.IsVertretungsModus()) {
        ShowMeldung(kSdVertretung);
        return;
    }
    if (SdTrim(m_strLand) == "AT" && m_Beginn.GetTag() - sj.m_Beginn.GetTag() > kSdNeuesJahrTage) {
        const bool weiter = fragen.fnNeuesJahrFrage
                                ? fragen.fnNeuesJahrFrage()
                                : ShowMeldung(-(kSdNeuesJahr * 100 + 1), "\n", -(kSdNeuesJahr * 100 + 2), {},
                                              -(kSdNeuesJahr * 100 + 3), MB_OKCANCEL) == IDOK;
        if (!weiter) return;
    }
    if (!SchuljahrLaengeMelden(m_Beginn, m_Ende)) return;
    if (CDbTabUser::CheckRecht(kSdRechtSchuljahr) == 0) return;
    if (fragen.fnBeschaeftigt) fragen.fnBeschaeftigt(true);
    TheDaten().SetSchuljahr(m_Beginn, m_Ende, 0);
    if (fragen.fnBeschaeftigt) fragen.fnBeschaeftigt(false);
    CDb::EndAktion(kSdRechtSchuljahr, 0, 1);
}

void CSchuldatenAllg::Anwenden(const SRueckfragen& fragen)
{
    CDaten& daten = TheDaten();
    daten.m_strSchulart = m_strSchulart;
    daten.m_strSchulNummer = m_strSchulNummer;

    SchuljahrAnwenden(fragen);

    CSchuljahr& sj = TheSchuljahr();
    sj.m_nWochenTypen = static_cast<std::uint16_t>(m_nWochenTypen == 1 ? 0 : m_nWochenTypen);
    sj.BuildKalender();
    daten.AfterLessonChange();

    const std::string land = SdTrim(m_strLand);
    CreateLandRegeln(land, m_strRegion);
    daten.SetLandCode(m_strLand);
    if (land == "DK") daten.m_bDaenischeWerte = true;
    SetBundeslandKz(m_strRegion);
    GetZeitrasterSchalter().bTagesZeiten = m_bTageszeiten;
    MarkDokumentGeaendert();
}
