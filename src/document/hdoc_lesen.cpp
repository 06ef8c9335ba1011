// CHDoc: reading a data file. The first line decides the format: a second
// character '0' is the old format, whose lines go to the old-format reader
// as the file's bytes; otherwise the line must begin "AA01 kv-Horix" and
// every line, the first included, goes to the data-file reader as UTF-8.

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/fixfeld.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/altformatlesen.h"
#include "document/datendatei.h"
#include "document/detail/hdocdienste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/datenfehlermeldung.h"
#include "model/lesezustand.h"
#include "model/namensindex.h"
#include "model/periodendatei.h"
#include "model/zeitraster.h"

namespace {

constexpr std::string_view kKopf = "AA01 kv-Horix";
constexpr int kLetzteAlteVersion = 98;
constexpr int kMinVersion = 99;
constexpr int kMaxVersion = 2100;
constexpr int kKeineDatenDatei = 10004;  // "Datei falsch - keine kv-Horix-Datei"

// The file version of an old-format header: the digits in columns 15-18, up
// to a '.'; other characters are passed over.
int AlteVersion(std::string_view zeile)
{
    int version = 0;
    for (std::size_t i = 15; i <= 18 && i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == '.') break;
        if (c >= '0' && c <= '9') version = version * 10 + (c - '0');
    }
    return version;
}

// Columns [von, von + breite) of the line, as far as it reaches.
std::string_view Spalten(std::string_view zeile, std::size_t von, std::size_t breite)
{
    return von < zeile.size() ? zeile.substr(von, breite) : std::string_view{};
}

// Ends the raw reading and the password flag however the read ends.
class CLeseAbschluss {
public:
    CLeseAbschluss(CHDoc& doc, bool& altPasswort) : m_Doc(doc), m_bAltPasswort(altPasswort) {}
    ~CLeseAbschluss()
    {
        m_Doc.SetRohLesen(false);
        m_bAltPasswort = false;
    }
    CLeseAbschluss(const CLeseAbschluss&) = delete;
    CLeseAbschluss& operator=(const CLeseAbschluss&) = delete;

private:
    CHDoc& m_Doc;
    bool& m_bAltPasswort;
};

}  // namespace

void CHDoc::ResetLoadState()
{
    m_bAltFormat = false;
    SetDruckTexteDefault();
    ArbeitsZeitraster() = TheZeitraster();
}

void CHDoc::Serialize(CAsciArchiv& archiv)
{
    WriteLogLine("CHDoc::Serialize() 10");
    m_bTitelGesetzt = false;
    const bool laden = archiv.IsLoading();
    {
        const CLeseAbschluss abschluss(*this, m_bAltPasswort);
        if (laden) {
            ResetLoadState();
            // Line 1 comes as bytes: the header check decides the format.
            SetRohLesen(true);
        }
        WriteLogLine("CHDoc::Serialize() 20");
        {
            // The lines name their elements by short name; the lists only
            // grow while they are read.
            std::optional<CNamensIndexZeit> namensIndex;
            if (laden) namensIndex.emplace();
            CAsciDoc::Serialize(archiv);
        }
        // A file without a line (empty, or nothing but line ends) has no
        // header either: it is no data file, and nothing is opened.
        if (laden && GetZeilenGelesen() == 0 && !m_bLeseFehler) {
            DatenFehlerMeldung(kKeineDatenDatei, 0);
            m_bLeseFehler = true;
        }
        // The file may end inside a period block.
        if (IPeriodenDatei* perioden = GetPeriodenDatei(); laden && perioden != nullptr) perioden->LeseEnde();
        WriteLogLine("CHDoc::Serialize() 30");
        if (laden && GetZeilenGelesen() > 1) {
            SetLoading(true);  // for the post-load processing
            if (!m_bNurDaten) s_bBereit = !m_bAltPasswort;
            if (TheDaten().m_nDatenVersion < CDaten::kAktuellesFormat || !TheLeseZustand().m_bNeuAufgebaut) {
                WriteLogLine("CHDoc::Serialize() 32");
                RebuildAfterRead(*this);
                WriteLogLine("CHDoc::Serialize() 34");
            }
            if (m_bFortschritt) HDocUmgebung().FortschrittSetzen(-1, LinguaText(40094));
            KvsulGelesen();
            m_bTitelGesetzt = false;
        }
    }
    WriteLogLine("CHDoc::Serialize() 40");
    SetLoading(false);
}

int CHDoc::ReadLine(const std::string& zeile)
{
    if (m_bLeseFehler) return -1;
    if (m_bFortschritt) HDocUmgebung().FortschrittSetzen(static_cast<std::int64_t>(GetBytesGelesen()), {});
    const bool roh = IsRohLesen();
    if (GetZeilenGelesen() == 1) {
        const int ergebnis = CheckFileHeader(zeile);
        if (ergebnis != 0) return ergebnis;
    }
    if (TheDaten().m_nDatenVersion > kLetzteAlteVersion) {
        if (roh) {
            ReadDataLine(*this, Dekodieren(zeile));
        } else {
            ReadDataLine(*this, zeile);
        }
        return 0;
    }
    AltFormatZeile(zeile);
    return 0;
}

void CHDoc::AltFormatZeile(const std::string& zeile)
{
    if (m_bAltPasswort) return;
    ReadAltFormatLine(*this, zeile);
    // "B8" records 18 to 27 carry the old program's password.
    constexpr int kErstePasswortZeile = 18;
    constexpr int kLetztePasswortZeile = 27;
    if (!zeile.starts_with("B8")) return;
    const int nr = TextToInt(Spalten(zeile, 2, 2));
    if (nr < kErstePasswortZeile || nr > kLetztePasswortZeile) return;
    ShowMeldung(10034);
    m_bAltPasswort = true;
}

int CHDoc::CheckFileHeader(const std::string& zeile)
{
    // A new read: nothing of a former file's reader state survives.
    ResetDataReader();
    TheDaten().m_nDatenVersion = 0;
    if (zeile.size() > 1 && zeile[1] == '0') {
        m_bAltFormat = true;
        TheDaten().m_nDatenVersion = AlteVersion(zeile);
    } else {
        m_bAltFormat = false;
        if (!zeile.starts_with(kKopf)) {
            DatenFehlerMeldung(kKeineDatenDatei, 0);
            m_bLeseFehler = true;
            return -1;
        }
        TheDaten().m_nDatenVersion = std::clamp(TextToInt(Spalten(zeile, 17, 4)), kMinVersion, kMaxVersion);
    }
    // Only the old format's reader takes the file's bytes.
    SetRohLesen(TheDaten().m_nDatenVersion <= kLetzteAlteVersion);
    return 0;
}
