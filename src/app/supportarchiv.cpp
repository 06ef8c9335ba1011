#include "app/supportarchiv.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "base/happ.h"
#include "base/land.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/textformat.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "interfaces/estat/estatordner.h"
#include "model/bundesland.h"

namespace {

constexpr std::size_t kSupportPuffer = 16384;
constexpr std::size_t kSupportDruckerMax = 256;
constexpr std::size_t kSupportBenutzerMax = 80;
constexpr std::string_view kSupportGrid = "Vsflex8L.ocx";
constexpr std::string_view kSupportGridId = "{0F026C11-5A66-4C2B-87B5-88DDEBAE72A1}";
constexpr std::string_view kSupportMaske = "*****";

// Keys whose values never leave the machine: the mail log-in's password,
// the web server profile's password digest, the check-string salt and
// plain password keys.
constexpr std::array<std::string_view, 6> kGeheimeSchluessel{"AuthPw", "pw", "CheckSalt", "Password", "Passwort", "Pwd"};

bool SupportGleichOhneGross(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ka = static_cast<unsigned char>(a[i]);
        const auto kb = static_cast<unsigned char>(b[i]);
        if (ka != kb && !(ka < 128 && kb < 128 && std::tolower(ka) == std::tolower(kb))) return false;
    }
    return true;
}

std::string_view SupportOhneRand(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IstGeheimerSchluessel(std::string_view schluessel)
{
    for (const std::string_view geheim : kGeheimeSchluessel) {
        if (SupportGleichOhneGross(schluessel, geheim)) return true;
    }
    return false;
}

// A line without its end ("\r\n", "\n" or nothing), masked when it sets a
// secret key to a value.
std::string SupportZeileMaskieren(std::string_view zeile)
{
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::string(zeile);
    const std::string_view schluessel = SupportOhneRand(zeile.substr(0, gleich));
    if (schluessel.empty() || schluessel.front() == ';' || schluessel.front() == '[') return std::string(zeile);
    if (!IstGeheimerSchluessel(schluessel)) return std::string(zeile);
    std::string_view wert = zeile.substr(gleich + 1);
    if (!wert.empty() && wert.back() == '\r') wert.remove_suffix(1);
    if (SupportOhneRand(wert).empty()) return std::string(zeile);
    std::string ergebnis(zeile.substr(0, gleich + 1));
    ergebnis += kSupportMaske;
    if (!zeile.empty() && zeile.back() == '\r') ergebnis += '\r';
    return ergebnis;
}

// The three numbers of a kernel release ("6.1.0-18-amd64" gives 6, 1, 0).
std::array<int, 3> ReleaseZahlen(std::string_view release)
{
    std::array<int, 3> zahlen{};
    std::size_t pos = 0;
    for (int& zahl : zahlen) {
        int wert = 0;
        bool ziffer = false;
        while (pos < release.size() && release[pos] >= '0' && release[pos] <= '9') {
            wert = wert * 10 + (release[pos] - '0');
            ziffer = true;
            ++pos;
        }
        if (!ziffer) break;
        zahl = wert;
        if (pos >= release.size() || release[pos] != '.') break;
        ++pos;
    }
    return zahlen;
}

// The distribution's name from /etc/os-release (PRETTY_NAME), else "".
std::string SystemName()
{
    std::ifstream datei("/etc/os-release");
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (!zeile.starts_with("PRETTY_NAME=")) continue;
        std::string wert = zeile.substr(12);
        if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'')) wert = wert.substr(1, wert.size() - 2);
        return wert;
    }
    return {};
}

std::string DateiDatum(const std::filesystem::path& pfad)
{
    struct stat angaben {};
    if (::stat(pfad.c_str(), &angaben) != 0) return {};
    std::tm tm{};
    localtime_r(&angaben.st_mtime, &tm);
    std::array<char, 32> puffer{};
    std::strftime(puffer.data(), puffer.size(), "%d.%m.%Y", &tm);
    return puffer.data();
}

bool SupportDateiDa(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

int ZipEintragOeffnen(zipFile zip, const std::string& name)
{
    zip_fileinfo info{};
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    info.tmz_date.tm_sec = static_cast<uInt>(tm.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(tm.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(tm.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(tm.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(tm.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(tm.tm_year + 1900);
    return zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, "", Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 1);
}

}  // namespace

std::string EinstellungenMaskieren(std::string_view inhalt)
{
    std::string ergebnis;
    ergebnis.reserve(inhalt.size());
    while (!inhalt.empty()) {
        const std::size_t ende = inhalt.find('\n');
        const std::string_view zeile = inhalt.substr(0, ende);
        ergebnis += SupportZeileMaskieren(zeile);
        if (ende == std::string_view::npos) break;
        ergebnis += '\n';
        inhalt.remove_prefix(ende + 1);
    }
    return ergebnis;
}

int AddTextToZip(void* zip, std::string_view name, std::string_view text)
{
    auto* datei = static_cast<zipFile>(zip);
    if (ZipEintragOeffnen(datei, std::string(name)) != ZIP_OK) return -1;
    int ergebnis = ZIP_OK;
    if (!text.empty()) ergebnis = zipWriteInFileInZip(datei, text.data(), static_cast<unsigned>(text.size()));
    if (zipCloseFileInZip(datei) != ZIP_OK || ergebnis < 0) return -1;
    return ergebnis;
}

int AddFileToZip(void* zip, const std::filesystem::path& pfad, bool maskieren)
{
    // Stored paths may use backslashes; either separator names the folder.
    const std::string text = pfad.string();
    const std::size_t trenner = text.find_last_of("\\/");
    if (trenner == std::string::npos || trenner + 1 == text.size()) return -5;
    const std::string name = text.substr(trenner + 1);
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return -4;
    std::string inhalt;
    std::vector<char> puffer(kSupportPuffer);
    while (datei) {
        datei.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        inhalt.append(puffer.data(), static_cast<std::size_t>(datei.gcount()));
    }
    if (datei.bad()) return -1;
    if (maskieren) inhalt = EinstellungenMaskieren(inhalt);
    auto* ziel = static_cast<zipFile>(zip);
    if (ZipEintragOeffnen(ziel, name) != ZIP_OK) return -3;
    int ergebnis = 0;
    for (std::size_t pos = 0; pos < inhalt.size() && ergebnis >= 0; pos += kSupportPuffer) {
        const std::size_t laenge = std::min(kSupportPuffer, inhalt.size() - pos);
        ergebnis = zipWriteInFileInZip(ziel, inhalt.data() + pos, static_cast<unsigned>(laenge));
    }
    if (zipCloseFileInZip(ziel) != ZIP_OK || ergebnis < 0) return -1;
    return ergebnis;
}

std::string SupportText(const CSupportAngaben& a)
{
    std::string t;
    const auto zeile = [&t](std::string_view text) {
        t += text;
        t += "\r\n";
    };
    zeile("Support Information");
    zeile("");
    zeile("kv-Horix 2007 " + a.buildDatum);
    zeile("");
    // The system's version: the kernel's numbers, platform 0 and its
    // version text; then the distribution's name.
    const std::array<int, 3> zahlen = ReleaseZahlen(a.systemRelease);
    zeile(FormatText("OS:\t%d %d %d %d %s", zahlen[0], zahlen[1], zahlen[2], 0, a.systemVersion.c_str()));
    zeile("OS:\tLinux " + a.systemName);
    zeile("Printer:\t" + a.drucker.substr(0, kSupportDruckerMax));
    if (!a.benutzer.empty()) zeile("User:\t" + a.benutzer.substr(0, kSupportBenutzerMax));
    // The grid is built into the program: the program file stands for the
    // registered control.
    std::string grid = "Grid:\t" + std::string(kSupportGrid) + ", " + std::string(kSupportGridId);
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(a.programmDatei, fehler);
    if (!a.programmDatei.empty() && !fehler) {
        zeile(grid + ", " + a.programmDatei.string());
        zeile(std::string(kSupportGrid) + FormatText(":\t%d, ", static_cast<int>(groesse)) +
              DateiDatum(a.programmDatei));
    } else {
        zeile(grid + " not found" + a.programmDatei.string() + "!");
    }
    zeile("");
    zeile("Helpfile:\t" + a.hilfeDatei.string());
    zeile("kvn file:\t" + a.datenDatei.string());
    zeile("horix.ini:\t" + a.profil.string());
    zeile("toolbar.ini:\t" + a.toolbars.string());
    zeile("views.ini:\t" + a.views.string());
    return t;
}

std::vector<std::filesystem::path> SupportDateienVorInfo(const CSupportAngaben& a)
{
    std::vector<std::filesystem::path> dateien;
    dateien.push_back(a.datenDatei);
    const std::string profil = a.profil.string();
    dateien.push_back(profil.find_first_of("\\/") == std::string::npos ? a.konfigOrdner / a.profil : a.profil);
    dateien.push_back(a.toolbars);
    dateien.push_back(a.views);
    return dateien;
}

std::vector<std::filesystem::path> SupportDateienNachInfo(const CSupportAngaben& a)
{
    std::vector<std::filesystem::path> dateien;
    if (SupportDateiDa(a.logDatei)) dateien.push_back(a.logDatei);
    if (a.land == "DE" && a.bundesland == "BAWU" && !a.estatOrdner.empty()) {
        for (const char* name : {"estat.ini", "estat.log", "Studenten.dat", "UntStudenten.dat"}) {
            const std::filesystem::path pfad = a.estatOrdner / name;
            if (SupportDateiDa(pfad)) dateien.push_back(pfad);
        }
    }
    return dateien;
}

int CreateSupportArchive(const std::filesystem::path& zipPfad, const CSupportAngaben& angaben)
{
    std::filesystem::path temp = zipPfad;
    temp.replace_filename("." + zipPfad.filename().string() + FormatText(".%d.tmp", static_cast<int>(::getpid())));
    zipFile zip = zipOpen64(temp.string().c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return -1;
    int ergebnis = 0;
    // A file that cannot be added is left out; the archive holds the rest.
    const std::vector<std::filesystem::path> vorher = SupportDateienVorInfo(angaben);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i].empty()) continue;
        ergebnis = AddFileToZip(zip, vorher[i], i > 0);
    }
    ergebnis = AddTextToZip(zip, "Info.txt", SupportText(angaben));
    for (const std::filesystem::path& datei : SupportDateienNachInfo(angaben)) ergebnis = AddFileToZip(zip, datei);
    std::error_code fehler;
    if (zipClose(zip, "") != ZIP_OK) {
        std::filesystem::remove(temp, fehler);
        return -1;
    }
    std::filesystem::rename(temp, zipPfad, fehler);
    if (fehler) {
        std::filesystem::remove(temp, fehler);
        return -1;
    }
    return ergebnis;
}

CSupportAngaben SupportAngabenSammeln()
{
    CSupportAngaben a;
    a.datenDatei = CHDoc::GetLetzteDatei();
    if (const CHApp* app = CHApp::Get()) {
        a.profil = app->ProfilDatei();
        a.toolbars = app->ToolbarDatei();
        a.views = app->AnsichtDatei();
        a.konfigOrdner = app->Plattform().konfigOrdner;
        a.programmDatei = app->Plattform().programmDatei;
        a.benutzer = app->Plattform().benutzer;
        a.hilfeDatei = std::filesystem::path(a.programmDatei).replace_extension(".HLP");
    }
    a.logDatei = GetLogDatei();
    a.land = GetLandKz();
    a.bundesland = GetBundeslandKz();
    // The E-Stat files go with the archive only in Baden-Wuerttemberg.
    if (a.land == "DE" && a.bundesland == "BAWU") a.estatOrdner = GetEStatDatenOrdner();
    const char* drucker = std::getenv("PRINTER");
    a.drucker = drucker != nullptr ? drucker : "";
    a.buildDatum = CHApp::BuildDate();
    utsname system{};
    if (::uname(&system) == 0) {
        a.systemRelease = system.release;
        a.systemVersion = system.version;
    }
    a.systemName = SystemName();
    return a;
}

std::string SupportFrage()
{
    std::string text;
    for (int zeile = 1; zeile <= 5; ++zeile) text += LinguaText(49800, zeile);
    return text + "\n\n" + LinguaText(49801, 1);
}

int SupportDatenBefehl(const std::function<std::filesystem::path()>& dateiWaehlen)
{
    if (ShowMeldungText(SupportFrage(), MB_OKCANCEL) != IDOK) return 0;
    const std::filesystem::path ziel = dateiWaehlen();
    if (ziel.empty()) return 0;
    return CreateSupportArchive(ziel, SupportAngabenSammeln());
}
