#include "excel/common/excelpaket.h"

#include "excel/common/excelfehler.h"
#include "excel/common/excelexporte.h"
#include "excel/common/exceltexte.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

namespace fs = std::filesystem;

namespace {

bool GleicherTeilName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

[[noreturn]] void LeseFehler(const fs::path& pfad, int grund, std::initializer_list<std::string_view> werte = {})
{
    const int zeile = grund == 1 ? 1 : 2;  // a missing file cannot be opened, the others not be read
    throw CExcelFehler(kExcelFehlerOeffnen,
                       ExcelTextMit(kExcelTextFehler, zeile, {pfad.string(), ExcelTextMit(kExcelTextGrund, grund, werte)}));
}

[[noreturn]] void SchreibFehler(const fs::path& pfad, int nummer)
{
    throw CExcelFehler(kExcelFehlerSpeichern,
                       ExcelTextMit(kExcelTextFehler, 4, {pfad.string(), std::strerror(nummer != 0 ? nummer : EIO)}));
}

struct SUnzSchliessen {
    void operator()(void* datei) const { unzClose(datei); }
};

// A file descriptor closed with its owner.
class CExcelFd {
public:
    explicit CExcelFd(int fd) : m_fd(fd) {}
    CExcelFd(const CExcelFd&) = delete;
    CExcelFd& operator=(const CExcelFd&) = delete;
    ~CExcelFd()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    [[nodiscard]] int Get() const { return m_fd; }
    bool Schliessen()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The temporary file beside `ziel`, created empty under a name nobody uses.
fs::path ExcelTempDatei(const fs::path& ziel)
{
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path temp = ziel.parent_path() / ("." + ziel.filename().string() + "." + std::to_string(::getpid()) +
                                                    "-" + std::to_string(versuch) + "-" +
                                                    std::to_string(zufall() % 1000000u) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return temp;
        }
        if (errno != EEXIST) SchreibFehler(ziel, errno);
    }
    SchreibFehler(ziel, EEXIST);
}

// The file that writing replaces: a symbolic link is followed, a bare name
// lies in the working folder.
fs::path ExcelZielDatei(const fs::path& angabe)
{
    std::error_code ec;
    fs::path ziel = angabe;
    if (fs::is_symlink(ziel, ec)) {
        ziel = fs::weakly_canonical(ziel, ec);
        if (ec) SchreibFehler(angabe, ec.value());
    }
    if (!ziel.has_parent_path()) ziel = fs::path(".") / ziel;
    return ziel;
}

std::uint32_t DosDatumJetzt()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return static_cast<std::uint32_t>(((tm.tm_year - 80) << 25) | ((tm.tm_mon + 1) << 21) | (tm.tm_mday << 16) |
                                      (tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

}  // namespace

CExcelPaket CExcelPaket::Lesen(const fs::path& pfad)
{
    const std::unique_ptr<void, SUnzSchliessen> zip(unzOpen64(pfad.c_str()));
    if (!zip) LeseFehler(pfad, 1);
    CExcelPaket paket;
    std::uint64_t gesamt = 0;
    int stand = unzGoToFirstFile(zip.get());
    for (; stand == UNZ_OK; stand = unzGoToNextFile(zip.get())) {
        if (paket.m_Teile.size() >= kMaxTeile) LeseFehler(pfad, 8, {std::to_string(kMaxTeile)});
        unz_file_info64 info{};
        std::array<char, 1024> name{};
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= name.size()) {
            LeseFehler(pfad, 7, {name.data()});
        }
        STeil teil;
        teil.name = name.data();
        teil.dosDatum = static_cast<std::uint32_t>(info.dosDate);
        if ((info.flag & 1u) != 0) LeseFehler(pfad, 9, {teil.name});
        if (info.uncompressed_size > kMaxTeilGroesse) {
            LeseFehler(pfad, 4, {teil.name, std::to_string(kMaxTeilGroesse / (1024 * 1024))});
        }
        gesamt += info.uncompressed_size;
        if (gesamt > kMaxGesamtGroesse) LeseFehler(pfad, 11, {std::to_string(kMaxGesamtGroesse / (1024 * 1024))});
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) LeseFehler(pfad, 7, {teil.name});
        teil.inhalt.resize(static_cast<std::size_t>(info.uncompressed_size));
        // One byte more than announced tells a part that is longer than its entry says.
        std::string rest(1, '\0');
        const int gelesen = teil.inhalt.empty() ? 0
                                                : unzReadCurrentFile(zip.get(), teil.inhalt.data(),
                                                                     static_cast<unsigned>(teil.inhalt.size()));
        const int mehr = unzReadCurrentFile(zip.get(), rest.data(), 1);
        const int geschlossen = unzCloseCurrentFile(zip.get());
        if (gelesen != static_cast<int>(teil.inhalt.size()) || mehr != 0 || geschlossen != UNZ_OK) {
            LeseFehler(pfad, 7, {teil.name});
        }
        paket.m_Teile.push_back(std::move(teil));
    }
    if (stand != UNZ_END_OF_LIST_OF_FILE) LeseFehler(pfad, 7, {pfad.filename().string()});
    return paket;
}

CExcelPaket::STeil* CExcelPaket::Finden(std::string_view name)
{
    const auto it = std::find_if(m_Teile.begin(), m_Teile.end(),
                                 [name](const STeil& teil) { return GleicherTeilName(teil.name, name); });
    return it == m_Teile.end() ? nullptr : &*it;
}

const CExcelPaket::STeil* CExcelPaket::Finden(std::string_view name) const
{
    return const_cast<CExcelPaket*>(this)->Finden(name);
}

const std::string* CExcelPaket::Inhalt(std::string_view name) const
{
    const STeil* teil = Finden(name);
    return teil != nullptr ? &teil->inhalt : nullptr;
}

void CExcelPaket::Setzen(std::string_view name, std::string inhalt)
{
    if (STeil* teil = Finden(name)) {
        teil->inhalt = std::move(inhalt);
        teil->dosDatum = DosDatumJetzt();
        return;
    }
    m_Teile.push_back({std::string(name), std::move(inhalt), DosDatumJetzt()});
}

void CExcelPaket::Entfernen(std::string_view name)
{
    std::erase_if(m_Teile, [name](const STeil& teil) { return GleicherTeilName(teil.name, name); });
}

std::vector<std::string> CExcelPaket::Namen() const
{
    std::vector<std::string> namen;
    namen.reserve(m_Teile.size());
    for (const STeil& teil : m_Teile) namen.push_back(teil.name);
    return namen;
}

void CExcelPaket::Schreiben(const fs::path& angabe) const
{
    const fs::path ziel = ExcelZielDatei(angabe);
    const fs::path temp = ExcelTempDatei(ziel);
    const auto aufgeben = [&](int nummer) {
        ::unlink(temp.c_str());
        SchreibFehler(angabe, nummer);
    };
    zipFile zip = zipOpen64(temp.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) aufgeben(errno);
    bool ok = true;
    for (const STeil& teil : m_Teile) {
        zip_fileinfo info{};
        info.dosDate = teil.dosDatum;
        ok = zipOpenNewFileInZip64(zip, teil.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        if (ok && !teil.inhalt.empty()) {
            ok = zipWriteInFileInZip(zip, teil.inhalt.data(), static_cast<unsigned>(teil.inhalt.size())) == ZIP_OK;
        }
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
        if (!ok) break;
    }
    const int nummerVorher = errno;
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok) aufgeben(nummerVorher);

    // On disk with the old file's permissions before it replaces the old file.
    CExcelFd datei(::open(temp.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat alt {};
    if (datei.Get() < 0) aufgeben(errno);
    if (::stat(ziel.c_str(), &alt) == 0 && ::fchmod(datei.Get(), alt.st_mode & 07777) != 0) aufgeben(errno);
    if (::fsync(datei.Get()) != 0 || !datei.Schliessen()) aufgeben(errno);
    if (::rename(temp.c_str(), ziel.c_str()) != 0) aufgeben(errno);
    const CExcelFd ordner(::open(ziel.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.Get() >= 0 && ::fsync(ordner.Get()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        SchreibFehler(angabe, errno);
    }
}
