#include "grid/ansichtseinstellungen.h"

#include <array>
#include <cstdint>

#include "grid/ansichtseinstellungen_datei.h"

namespace {

constexpr std::string_view kAnzahl = "AnzSettings";
constexpr std::string_view kAktuell = "ActualSetting";
constexpr std::string_view kName = "Setting";
constexpr std::array<std::string_view, 3> kHoehen = {"HeightPane1", "HeightPane2", "HeightPane3"};
constexpr int kStandardHoehe = 100;
constexpr std::string_view kGridFont = "GridFont";
constexpr std::string_view kDruckFont = "DruckFont";
constexpr std::string_view kDrucker = "Drucker";
constexpr std::array<std::string_view, 10> kDruckLayout = {
    "AnzahlSpalten", "SpaltenBreite", "CharSizeX", "CharSizeY",     "DruckBreite",
    "ExtendedCell",  "FixeSpAufjederSeite", "SchraegDruck", "AnzSpaltenWh", "RestrictToPage"};

std::string NameSchluessel(int n)
{
    return std::string(kName) + std::to_string(n);
}

// A font text whose face name (its first piece, "?" for none) is missing
// gets the standard face.
std::string MitSchriftName(std::string text)
{
    const std::size_t komma = text.find(',');
    const std::string_view name = std::string_view(text).substr(0, komma);
    if (!name.empty() && name != "?") return text;
    const std::string rest = komma == std::string::npos ? std::string(",") : text.substr(komma);
    return std::string(CGridEinstellungen::kStandardSchrift) + rest;
}

}  // namespace

void CGridEinstellungen::LoadCurrent()
{
    const int anzahl = AnsichtZahl(m_strAbschnitt, kAnzahl, -1);
    m_bKeineListe = anzahl == -1 ? 1 : 0;
    m_nAnzahl = anzahl == -1 ? 1 : anzahl;
    m_strAktName = AnsichtText(m_strAbschnitt, kAktuell);
    if (m_strAktName.empty()) m_strAktName = kStandardName;
    m_strAktEintrag = m_strAktName;
    for (int n = 1; n <= m_nAnzahl; ++n) {
        const std::string name = AnsichtText(m_strAbschnitt, NameSchluessel(n));
        if (!name.empty() && name == m_strAktEintrag) m_nAktNr = n;
    }
}

void CGridEinstellungen::SaveCurrent() const
{
    AnsichtSchreibenZahl(m_strAbschnitt, kAnzahl, m_nAnzahl);
    AnsichtSchreiben(m_strAbschnitt, kAktuell, m_strAktName);
    AnsichtSchreiben(m_strAbschnitt, NameSchluessel(m_nAktNr), m_strAktEintrag);
}

void CGridEinstellungen::RemoveName(int n) const
{
    AnsichtSchreibenZahl(m_strAbschnitt, kAnzahl, m_nAnzahl);
    AnsichtSchreiben(m_strAbschnitt, kAktuell, m_strAktName);
    AnsichtEntfernen(m_strAbschnitt, NameSchluessel(n));
}

void CGridEinstellungen::CompactNames() const
{
    int frei = 1;
    for (int n = 1; n <= m_nAnzahl; ++n) {
        const std::string name = AnsichtText(m_strAbschnitt, NameSchluessel(n));
        AnsichtEntfernen(m_strAbschnitt, NameSchluessel(n));
        if (!name.empty()) AnsichtSchreiben(m_strAbschnitt, NameSchluessel(frei++), name);
    }
}

void CGridEinstellungen::NachEntfernen(std::string_view naechsterName, int naechsteNr)
{
    CompactNames();
    --m_nAnzahl;
    m_strAktName = naechsterName;
    m_strAktEintrag = naechsterName;
    m_nAktNr = naechsteNr;
    SaveCurrent();
}

void CGridEinstellungen::LoadNames()
{
    m_aNamen.clear();
    for (int n = 1; n <= m_nAnzahl; ++n) {
        std::string name = AnsichtText(m_strAbschnitt, NameSchluessel(n));
        if (!name.empty()) m_aNamen.push_back(std::move(name));
    }
    m_nAnzahl = static_cast<int>(m_aNamen.size());
}

void CGridEinstellungen::LoadPaneHeights()
{
    m_nHoehe1 = AnsichtZahl(m_strAbschnitt, Schluessel(kHoehen[0]), kStandardHoehe);
    m_nHoehe2 = AnsichtZahl(m_strAbschnitt, Schluessel(kHoehen[1]), kStandardHoehe);
    m_nHoehe3 = AnsichtZahl(m_strAbschnitt, Schluessel(kHoehen[2]), kStandardHoehe);
}

void CGridEinstellungen::SavePaneHeights() const
{
    AnsichtSchreibenZahl(m_strAbschnitt, Schluessel(kHoehen[0]), m_nHoehe1);
    AnsichtSchreibenZahl(m_strAbschnitt, Schluessel(kHoehen[1]), m_nHoehe2);
    AnsichtSchreibenZahl(m_strAbschnitt, Schluessel(kHoehen[2]), m_nHoehe3);
}

void CGridEinstellungen::DeletePaneHeights() const
{
    for (const std::string_view key : kHoehen) AnsichtEntfernen(m_strAbschnitt, Schluessel(key));
}

void CGridEinstellungen::LoadGridFont()
{
    m_strGridFont = MitSchriftName(AnsichtText(m_strAbschnitt, Schluessel(kGridFont)));
}

void CGridEinstellungen::SaveGridFont() const
{
    AnsichtSchreiben(m_strAbschnitt, Schluessel(kGridFont), m_strGridFont);
}

void CGridEinstellungen::DeleteGridFont() const
{
    AnsichtEntfernen(m_strAbschnitt, Schluessel(kGridFont));
}

void CGridEinstellungen::LoadDruckFont()
{
    m_strDruckFont = MitSchriftName(AnsichtText(m_strAbschnitt, Schluessel(kDruckFont)));
}

void CGridEinstellungen::SaveDruckFont() const
{
    AnsichtSchreiben(m_strAbschnitt, Schluessel(kDruckFont), m_strDruckFont);
}

void CGridEinstellungen::DeleteDruckFont() const
{
    AnsichtEntfernen(m_strAbschnitt, Schluessel(kDruckFont));
}

void CGridEinstellungen::LoadDrucker()
{
    m_strDrucker = AnsichtText(m_strAbschnitt, Schluessel(kDrucker));
}

void CGridEinstellungen::SaveDrucker() const
{
    AnsichtSchreiben(m_strAbschnitt, Schluessel(kDrucker), m_strDrucker);
}

void CGridEinstellungen::DeleteDrucker() const
{
    AnsichtEntfernen(m_strAbschnitt, Schluessel(kDrucker));
}

void CGridEinstellungen::LoadWindowRect(const CRect& vorgabe)
{
    m_Fenster = vorgabe;
    FensterKantenLaden(m_strAbschnitt, m_strAktName, m_Fenster);
}

void CGridEinstellungen::SaveWindowRect() const
{
    FensterKantenSpeichern(m_strAbschnitt, m_strAktName, m_Fenster);
}

void CGridEinstellungen::DeleteWindowRect() const
{
    FensterKantenEntfernen(m_strAbschnitt, m_strAktName);
}

void CGridEinstellungen::LoadPrintLayout()
{
    const auto zahl = [this](std::size_t i) { return AnsichtZahl(m_strAbschnitt, Schluessel(kDruckLayout[i]), 0); };
    const auto text = [this](std::size_t i) {
        return static_cast<int>(AnsichtTextAlsZahl(AnsichtText(m_strAbschnitt, Schluessel(kDruckLayout[i]), "0")));
    };
    m_nSpaltenBreite = static_cast<std::int16_t>(zahl(1));
    m_nCharSizeX = text(2);
    m_nCharSizeY = text(3);
    m_nDruckBreite = zahl(4);
    m_bExtendedCell = zahl(5);
    m_bSchraegDruck = zahl(7);
    m_nAnzSpaltenWh = zahl(8);
    m_bRestrictToPage = zahl(9);
    // The column count and the fixed-columns flag are stored but never taken
    // back: every column may be printed and fixed columns do not repeat.
    m_nAnzahlSpalten = 9999;
    m_bFixeSpAufJederSeite = 0;
}

void CGridEinstellungen::SavePrintLayout() const
{
    const int werte[] = {m_nAnzahlSpalten, m_nSpaltenBreite, m_nCharSizeX,     m_nCharSizeY,   m_nDruckBreite,
                         m_bExtendedCell,  m_bFixeSpAufJederSeite, m_bSchraegDruck, m_nAnzSpaltenWh, m_bRestrictToPage};
    for (std::size_t i = 0; i < kDruckLayout.size(); ++i) {
        AnsichtSchreibenZahl(m_strAbschnitt, Schluessel(kDruckLayout[i]), werte[i]);
    }
}

void CGridEinstellungen::DeletePrintLayout() const
{
    for (const std::string_view key : kDruckLayout) AnsichtEntfernen(m_strAbschnitt, Schluessel(key));
}
