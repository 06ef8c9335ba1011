// The Info records of the data file: the school-wide Info values and, in
// files before the profiles, static profile 1 and monitor profile 1
// ("AA55"), the monitor profiles ("AA57") and the static profiles ("AA59").

#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/texttabelle.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"

namespace kopf {

namespace {

// "Standard"
constexpr int kTextStandard = 40288;

// "AA55" fields 2-7 name these formats of static profile 1, field 12 the
// subject format.
constexpr EInfoFormat kAA55Formate[] = {EInfoFormat::Klasse,  EInfoFormat::Lehrer,    EInfoFormat::Raum,
                                        EInfoFormat::Student, EInfoFormat::VtrKlasse, EInfoFormat::VtrLehrer};

int NaviBreite(int wert)
{
    return wert < CInfoStatischSettings::kBreiteMin ? CInfoStatischSettings::kBreiteStandard : wert;
}

// The profile number of "AA57" and "AA59": 0 to 7 for the digits "1" to
// "8", -1 for anything else.
int EintragIndex(std::string_view line)
{
    const char c = line.size() > static_cast<std::size_t>(kEintragNr) ? line[kEintragNr] : ' ';
    return c >= '1' && c <= '8' ? c - '1' : -1;
}

int Zustand(std::string_view line)
{
    const char c = line.size() > static_cast<std::size_t>(kEintragZustand) ? line[kEintragZustand] : ' ';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The line of profile `index` with its number and state.
int EintragZeile(CAsciZeilen& zeilen, std::string_view tag, int index, int zustand)
{
    const int i = zeilen.AddLine(tag, kBreiteAA57);
    zeilen.PutText(i, std::string(1, static_cast<char>('1' + index)), kEintragNr);
    zeilen.PutText(i, std::string(1, static_cast<char>('0' + (zustand < 0 ? 0 : zustand > 9 ? 9 : zustand))),
                   kEintragZustand);
    return i;
}

// A profile never defined becomes the active standard profile.
template <class Profil>
void AlsStandardDefinieren(Profil& profil)
{
    if (profil.m_nZustand != 0) return;
    profil.m_nZustand = 2;
    if (profil.m_strName.empty()) profil.m_strName = LinguaText(kTextStandard);
}

}  // namespace

void LeseInfoSatz(std::string_view line)
{
    CInfoEinstellungen& info = TheInfoEinstellungen();
    info.m_nInfoDBWochen = GetIntFeld(line, 8);
    info.m_strBodyAttribute = GetFeld(line, 9);
    info.m_strTabellenAttribute = GetFeld(line, 10);
    // From 2006 on the profile records carry the rest.
    if (TheDaten().m_nDatenVersion >= kInfoProfilVersion) return;
    // Files before the profiles know one profile of each kind, and it is in
    // use: without a state it would not be stored again, and the next read
    // of the stored file would not find it.
    CInfoStatischSettings& statisch = info.m_aStatisch[0];
    CInfoMonitorSettings& monitor = info.m_aMonitor[0];
    AlsStandardDefinieren(statisch);
    AlsStandardDefinieren(monitor);
    statisch.m_bMitVertretungen = 1;
    statisch.ArtenAusText(GetFeld(line, 1));
    for (std::size_t n = 0; n < std::size(kAA55Formate); ++n)
        statisch.m_aFormatNamen[static_cast<std::size_t>(kAA55Formate[n])] = GetFeld(line, static_cast<int>(n) + 2);
    statisch.m_nWochen = info.m_nInfoDBWochen;
    statisch.m_nNaviBreite = NaviBreite(GetIntFeld(line, 11));
    statisch.m_aFormatNamen[static_cast<std::size_t>(EInfoFormat::Fach)] = GetFeld(line, 12);
    statisch.InfoFlagsFromText(GetFeld(line, 13));
    monitor.m_strFormatName = GetFeld(line, 14);
    monitor.m_nTage = GetIntFeld(line, 15);
    monitor.m_nZeilen = GetIntFeld(line, 16);
    monitor.m_nRefresh = GetIntFeld(line, 17);
    monitor.Mindestwerte();
    monitor.m_strText = GetFeld(line, 18);
}

void WriteInfoSatz(CAsciZeilen& zeilen)
{
    const CInfoEinstellungen& info = TheInfoEinstellungen();
    const CInfoStatischSettings& statisch = info.m_aStatisch[0];
    const CInfoMonitorSettings& monitor = info.m_aMonitor[0];
    const int i = zeilen.AddLine("AA55", kBreiteAA55);
    int spalte = zeilen.PutFeld(i, kKommaAA55, kPutLeer);
    spalte = zeilen.PutFeld(i, spalte, kPutText, statisch.ArtenText());
    for (const EInfoFormat format : kAA55Formate) spalte = zeilen.PutFeld(i, spalte, kPutText, statisch.FormatName(format));
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, info.m_nInfoDBWochen);
    spalte = zeilen.PutFeld(i, spalte, kPutText, info.m_strBodyAttribute);
    spalte = zeilen.PutFeld(i, spalte, kPutText, info.m_strTabellenAttribute);
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, statisch.m_nNaviBreite);
    spalte = zeilen.PutFeld(i, spalte, kPutText, statisch.FormatName(EInfoFormat::Fach));
    spalte = zeilen.PutFeld(i, spalte, kPutText, statisch.InfoFlagsToText());
    spalte = zeilen.PutFeld(i, spalte, kPutText, monitor.FormatName());
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nTage);
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nZeilen);
    spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nRefresh);
    zeilen.PutFeld(i, spalte, kPutText, monitor.m_strText);
}

void LeseZeitplanSatz(std::string_view line)
{
    const int index = EintragIndex(line);
    if (index < 0) return;
    CInfoMonitorSettings& monitor = TheInfoEinstellungen().m_aMonitor[static_cast<std::size_t>(index)];
    monitor.m_nZustand = Zustand(line);
    if (line.size() > static_cast<std::size_t>(kEintragZeichen) && line[kEintragZeichen] != ' ')
        monitor.m_cArt = line[kEintragZeichen];
    const std::string_view felder = FelderAb(line, kFelderEintrag);
    monitor.m_strName = GetFeld(felder, 1);
    monitor.m_strFormatName = GetFeld(felder, 2);
    monitor.m_pFormat = nullptr;
    monitor.m_nTage = GetIntFeld(felder, 3);
    monitor.m_nZeilen = GetIntFeld(felder, 4);
    monitor.m_nRefresh = GetIntFeld(felder, 5);
    monitor.Mindestwerte();
    monitor.m_strText = GetFeld(felder, 6);
    monitor.MonitorFlagsFromText(GetFeld(felder, 7));
}

void WriteZeitplanSaetze(CAsciZeilen& zeilen)
{
    const auto& profile = TheInfoEinstellungen().m_aMonitor;
    for (std::size_t n = 0; n < profile.size(); ++n) {
        const CInfoMonitorSettings& monitor = profile[n];
        if (monitor.m_nZustand == 0) continue;
        const int i = EintragZeile(zeilen, "AA57", static_cast<int>(n), monitor.m_nZustand);
        zeilen.InsertLineChar(i, monitor.m_cArt, kEintragZeichen);
        int spalte = zeilen.PutFeld(i, kKommaEintrag, kPutLeer);
        spalte = zeilen.PutFeld(i, spalte, kPutText, monitor.m_strName);
        spalte = zeilen.PutFeld(i, spalte, kPutText, monitor.FormatName());
        spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nTage);
        spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nZeilen);
        spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, monitor.m_nRefresh);
        spalte = zeilen.PutFeld(i, spalte, kPutText, monitor.m_strText);
        zeilen.PutFeld(i, spalte, kPutText, monitor.MonitorFlagsToText());
    }
}

void LeseProfilSatz(std::string_view line)
{
    const int index = EintragIndex(line);
    if (index < 0) return;
    CInfoStatischSettings& profil = TheInfoEinstellungen().m_aStatisch[static_cast<std::size_t>(index)];
    profil.m_nZustand = Zustand(line);
    const std::string_view felder = FelderAb(line, kFelderEintrag);
    profil.m_strName = GetFeld(felder, 1);
    profil.ArtenAusText(GetFeld(felder, 2));
    profil.m_bMitVertretungen = 1;
    for (std::size_t f = 0; f < kInfoFormate; ++f) {
        profil.m_aFormatNamen[f] = GetFeld(felder, static_cast<int>(f) + 3);
        profil.m_apFormate[f] = nullptr;
    }
    profil.m_nWochen = GetIntFeld(felder, 10);
    profil.m_nNaviBreite = NaviBreite(GetIntFeld(felder, 11));
    profil.InfoFlagsFromText(GetFeld(felder, 12));
    profil.m_strAuswahl = GetFeld(felder, 13);
    profil.m_strStatistikFilter = GetFeld(felder, 14);
    profil.m_strAbteilung = GetFeld(felder, 15);
    profil.m_pAbteilung = nullptr;
}

void WriteProfilSaetze(CAsciZeilen& zeilen)
{
    const auto& profile = TheInfoEinstellungen().m_aStatisch;
    for (std::size_t n = 0; n < profile.size(); ++n) {
        const CInfoStatischSettings& profil = profile[n];
        if (profil.m_nZustand == 0) continue;
        const int i = EintragZeile(zeilen, "AA59", static_cast<int>(n), profil.m_nZustand);
        int spalte = zeilen.PutFeld(i, kKommaEintrag, kPutLeer);
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.m_strName);
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.ArtenText());
        for (std::size_t f = 0; f < kInfoFormate; ++f)
            spalte = zeilen.PutFeld(i, spalte, kPutText, profil.FormatName(static_cast<EInfoFormat>(f)));
        spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, profil.m_nWochen);
        spalte = zeilen.PutFeld(i, spalte, kPutZahl, {}, profil.m_nNaviBreite);
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.InfoFlagsToText());
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.m_strAuswahl);
        spalte = zeilen.PutFeld(i, spalte, kPutText, profil.m_strStatistikFilter);
        zeilen.PutFeld(i, spalte, kPutText, profil.AbteilungsName());
    }
}

}  // namespace kopf
