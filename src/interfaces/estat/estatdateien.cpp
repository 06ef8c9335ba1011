#include "interfaces/estat/estatdateien.h"

#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "base/dateifehler.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"

namespace fs = std::filesystem;

namespace estatdateien {
namespace {

constexpr std::size_t kPuffer = 16384;
constexpr std::size_t kMaxName = 255;
// The largest entry unpacked: a statistics package is a few megabytes, an
// entry far larger is no package (and would fill the disk).
constexpr std::uint64_t kMaxEintragMb = 256;
constexpr std::uint64_t kMaxEintrag = kMaxEintragMb * 1024 * 1024;
// What the whole archive may unpack to: many entries below the entry limit
// would fill the disk as well.
constexpr std::uint64_t kMaxArchivMb = 512;
constexpr std::uint64_t kMaxArchiv = kMaxArchivMb * 1024 * 1024;
// "Das zip-Archiv ... entpackt zu mehr als ... MB".
constexpr int kTextArchivZuGross = 90850;
constexpr int kTexte = 90272;
enum TextZeile {
    kKeinArchiv = 1,
    kKeinXml = 2,
    kNichtAngelegt = 3,
    kUnsicher = 5,
    kNichtErstellt = 6,
    kNichtLesbar = 7,
    kEintragDefekt = 8,
    kEintragZuGross = 11,
};

struct CUnzSchliessen {
    void operator()(void* archiv) const { unzClose(archiv); }
};
using CUnzArchiv = std::unique_ptr<void, CUnzSchliessen>;

void Meldung(int zeile) { ShowMeldungKurz(-(kTexte * 100 + zeile), MB_OK | MB_ICONEXCLAMATION); }

// The message of a file that cannot be written or read, with its cause.
void DateiMeldung(int zeile, const fs::path& datei, std::error_code fehler)
{
    ShowMeldungText(FormatLinguaText(kTexte, zeile, datei.string().c_str()) + ": " +
                        FileErrorText(DateiFehlerUrsache(fehler)),
                    MB_OK | MB_ICONEXCLAMATION);
}

bool EndetMitXml(std::string_view name)
{
    if (name.size() < 3) return false;
    const std::string_view ende = name.substr(name.size() - 3);
    return std::tolower(static_cast<unsigned char>(ende[0])) == 'x' &&
           std::tolower(static_cast<unsigned char>(ende[1])) == 'm' &&
           std::tolower(static_cast<unsigned char>(ende[2])) == 'l';
}

// The name with backslashes as separators too.
std::string MitSchraegstrich(std::string_view name)
{
    std::string text(name);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    return text;
}

// Copies the current entry of the archive into the file in blocks, through
// a temporary file beside it that replaces the file at the end: 0,
// kKeinSpeicher, kEintragFehler (a damaged entry), kZuGross (more
// than kMaxEintrag bytes; nothing is written), kArchivZuGross (more than
// `rest` bytes, what the archive may still unpack; nothing is written) or
// kZielFehler (the file cannot be written, the cause in `fehler`). `rest`
// loses the bytes written.
constexpr int kZuGross = -10;
constexpr int kZielFehler = -11;
constexpr int kArchivZuGross = -12;
int EintragKopieren(void* archiv, const fs::path& ziel, std::uint64_t& rest, std::error_code& fehler)
{
    std::vector<char> puffer;
    try {
        puffer.resize(kPuffer);
    } catch (const std::bad_alloc&) {
        return kKeinSpeicher;
    }
    if (unzOpenCurrentFile(archiv) != UNZ_OK) return kEintragFehler;
    const fs::path temp = ziel.parent_path() / ("." + ziel.filename().string() + ".tmp");
    std::error_code egal;
    std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
    const auto abbrechen = [&](int ergebnis) {
        unzCloseCurrentFile(archiv);
        aus.close();
        fs::remove(temp, egal);
        return ergebnis;
    };
    if (!aus) {
        fehler = std::make_error_code(std::errc::permission_denied);
        return abbrechen(kZielFehler);
    }
    std::uint64_t summe = 0;
    int gelesen = 0;
    while ((gelesen = unzReadCurrentFile(archiv, puffer.data(), static_cast<unsigned>(puffer.size()))) > 0) {
        summe += static_cast<std::uint64_t>(gelesen);
        if (summe > kMaxEintrag) return abbrechen(kZuGross);
        if (summe > rest) return abbrechen(kArchivZuGross);
        if (!aus.write(puffer.data(), gelesen)) {
            fehler = std::make_error_code(std::errc::no_space_on_device);
            return abbrechen(kZielFehler);
        }
    }
    // A damaged entry fails its check when it is closed.
    if (unzCloseCurrentFile(archiv) != UNZ_OK || gelesen < 0) {
        aus.close();
        fs::remove(temp, egal);
        return kEintragFehler;
    }
    aus.close();
    if (!aus) {
        fehler = std::make_error_code(std::errc::io_error);
        fs::remove(temp, egal);
        return kZielFehler;
    }
    fs::rename(temp, ziel, fehler);
    if (fehler) {
        fs::remove(temp, egal);
        return kZielFehler;
    }
    rest -= summe;
    return 0;
}

// What the archive's entries say they unpack to, all together.
std::uint64_t AngegebeneGroesse(void* archiv)
{
    std::uint64_t summe = 0;
    for (int status = unzGoToFirstFile(archiv); status == UNZ_OK; status = unzGoToNextFile(archiv)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(archiv, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        summe += info.uncompressed_size;
        if (summe > kMaxArchiv) break;
    }
    return summe;
}

void ArchivZuGrossMeldung(const fs::path& archiv)
{
    ShowMeldungText(FormatLinguaText(kTextArchivZuGross, 1, archiv.filename().string().c_str(),
                                     static_cast<int>(kMaxArchivMb)),
                    MB_OK | MB_ICONEXCLAMATION);
}

// The whole file, or false with the cause.
bool DateiLesen(const fs::path& datei, std::string& inhalt, std::error_code& fehler)
{
    errno = 0;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        fehler = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return false;
    }
    std::array<char, kPuffer> puffer{};
    while (ein.read(puffer.data(), puffer.size()) || ein.gcount() > 0) {
        inhalt.append(puffer.data(), static_cast<std::size_t>(ein.gcount()));
    }
    if (ein.bad()) {
        fehler = std::make_error_code(std::errc::io_error);
        return false;
    }
    fehler.clear();
    return true;
}

// The entry's date: the source file's last change, local time, as the
// archive's DOS date.
zip_fileinfo EintragInfo(const fs::path& quelle)
{
    zip_fileinfo info{};
    struct stat angaben {};
    const std::time_t zeit = ::stat(quelle.c_str(), &angaben) == 0 ? angaben.st_mtime : std::time(nullptr);
    std::tm tm{};
    if (localtime_r(&zeit, &tm) == nullptr || tm.tm_year < 80) return info;
    info.dosDate = static_cast<uLong>(tm.tm_year - 80) << 25 | static_cast<uLong>(tm.tm_mon + 1) << 21 |
                   static_cast<uLong>(tm.tm_mday) << 16 | static_cast<uLong>(tm.tm_hour) << 11 |
                   static_cast<uLong>(tm.tm_min) << 5 | static_cast<uLong>(tm.tm_sec / 2);
    return info;
}

}  // namespace
}  // namespace estatdateien

bool EStatEintragSicher(std::string_view name)
{
    const std::string pfad = estatdateien::MitSchraegstrich(name);
    if (pfad.empty() || pfad.front() == '/') return false;
    // "c:" and every other drive.
    if (pfad.size() >= 2 && pfad[1] == ':') return false;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        const std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
        if (pfad.compare(anfang, ende - anfang, "..") == 0) return false;
        anfang = ende + 1;
    }
    return true;
}

int UnzipXmlDatei(const fs::path& archiv, fs::path& xml)
{
    using namespace estatdateien;
    CUnzArchiv zip(unzOpen64(archiv.c_str()));
    if (zip == nullptr) {
        Meldung(kKeinArchiv);
        return kArchivFehler;
    }
    const fs::path ordner = archiv.parent_path();
    // An archive that says it unpacks to more than the limit is not opened
    // up at all; one whose entries lie about their sizes stops at the limit
    // and takes back what it wrote.
    if (AngegebeneGroesse(zip.get()) > kMaxArchiv) {
        ArchivZuGrossMeldung(archiv);
        return kZuVielInhalt;
    }
    std::uint64_t rest = kMaxArchiv;
    std::vector<fs::path> geschrieben;
    const auto zuruecknehmen = [&geschrieben] {
        std::error_code egal;
        for (const fs::path& datei : geschrieben) fs::remove(datei, egal);
    };
    fs::path gefunden;
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        std::array<char, kMaxName + 1> name{};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
            ShowMeldungText(FormatLinguaText(kTexte, kEintragDefekt, ""), MB_OK | MB_ICONEXCLAMATION);
            return kEintragFehler;
        }
        const std::string eintrag(name.data());
        // A folder entry holds no data.
        if (!eintrag.empty() && (eintrag.back() == '/' || eintrag.back() == '\\')) continue;
        if (!EStatEintragSicher(eintrag)) {
            ShowMeldungText(FormatLinguaText(kTexte, kUnsicher, eintrag.c_str()), MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        const fs::path ziel = ordner / MitSchraegstrich(eintrag);
        std::error_code fehler;
        switch (EintragKopieren(zip.get(), ziel, rest, fehler)) {
        case 0: geschrieben.push_back(ziel); break;
        case kArchivZuGross:
            zuruecknehmen();
            ArchivZuGrossMeldung(archiv);
            return kZuVielInhalt;
        case kKeinSpeicher: return kKeinSpeicher;
        case kZielFehler: DateiMeldung(kNichtErstellt, ziel, fehler); return kEintragFehler;
        case kZuGross:
            ShowMeldungText(FormatLinguaText(kTexte, kEintragZuGross, eintrag.c_str(),
                                             static_cast<int>(kMaxEintragMb)),
                            MB_OK | MB_ICONEXCLAMATION);
            return kEintragFehler;
        default:
            ShowMeldungText(FormatLinguaText(kTexte, kEintragDefekt, eintrag.c_str()), MB_OK | MB_ICONEXCLAMATION);
            return kEintragFehler;
        }
        if (gefunden.empty() && EndetMitXml(eintrag)) gefunden = ziel;
    }
    zip.reset();
    if (gefunden.empty()) {
        Meldung(kKeinXml);
    } else {
        xml = gefunden;
    }
    return 0;
}

int ZipDatei(const fs::path& archiv, const fs::path& quelle, std::string_view eintrag)
{
    using namespace estatdateien;
    const fs::path temp = archiv.parent_path() / ("." + archiv.filename().string() + ".tmp");
    zipFile zip = zipOpen64(temp.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        Meldung(kNichtAngelegt);
        return kArchivFehler;
    }
    std::error_code fehler;
    const auto verwerfen = [&](int ergebnis) {
        zipClose(zip, "");
        fs::remove(temp, fehler);
        return ergebnis;
    };
    std::string inhalt;
    if (!DateiLesen(quelle, inhalt, fehler)) {
        DateiMeldung(kNichtLesbar, quelle, fehler);
        return verwerfen(kQuelleFehler);
    }
    const zip_fileinfo info = EintragInfo(quelle);
    if (zipOpenNewFileInZip64(zip, std::string(eintrag).c_str(), &info, nullptr, 0, nullptr, 0, "", Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 1) != ZIP_OK) {
        Meldung(kNichtAngelegt);
        return verwerfen(kEintragFehler);
    }
    for (std::size_t pos = 0; pos < inhalt.size(); pos += kPuffer) {
        const std::size_t laenge = std::min(kPuffer, inhalt.size() - pos);
        if (zipWriteInFileInZip(zip, inhalt.data() + pos, static_cast<unsigned>(laenge)) != ZIP_OK) {
            Meldung(kNichtAngelegt);
            return verwerfen(kEintragFehler);
        }
    }
    if (zipCloseFileInZip(zip) != ZIP_OK || zipClose(zip, "") != ZIP_OK) {
        fs::remove(temp, fehler);
        Meldung(kNichtAngelegt);
        return kArchivFehler;
    }
    fs::rename(temp, archiv, fehler);
    if (fehler) {
        fs::remove(temp, fehler);
        Meldung(kNichtAngelegt);
        return kArchivFehler;
    }
    return 0;
}

fs::path GetFreierDateiname(const fs::path& pfad)
{
    std::error_code fehler;
    if (!fs::exists(pfad, fehler)) return pfad;
    // The dot of the extension, in the file name only.
    const std::string text = pfad.string();
    const std::size_t schraeg = text.find_last_of('/');
    std::size_t punkt = text.find_last_of('.');
    if (punkt != std::string::npos && schraeg != std::string::npos && punkt < schraeg) punkt = std::string::npos;
    for (int zaehler = 1;; ++zaehler) {
        std::array<char, 16> nummer{};
        std::snprintf(nummer.data(), nummer.size(), "_%03d", zaehler);
        const fs::path kandidat = punkt == std::string::npos
                                      ? fs::path(text + nummer.data())
                                      : fs::path(text.substr(0, punkt) + nummer.data() + text.substr(punkt));
        if (!fs::exists(kandidat, fehler)) return kandidat;
    }
}

int CopyDateiInOrdner(const fs::path& quelle, const fs::path& ordner, fs::path& ziel, bool freierName)
{
    std::error_code fehler;
    ziel.clear();
    if (!fs::is_regular_file(quelle, fehler)) return dateifehler::kNichtGefunden;
    ziel = ordner / quelle.filename();
    if (freierName) {
        ziel = GetFreierDateiname(ziel);
    } else if (fs::equivalent(quelle, ziel, fehler)) {
        // A file already in its place is not copied onto itself.
        return 0;
    }
    std::string inhalt;
    if (!estatdateien::DateiLesen(quelle, inhalt, fehler) || !DateiErsetzen(ziel, inhalt, fehler)) {
        return DateiFehlerUrsache(fehler);
    }
    return 0;
}
