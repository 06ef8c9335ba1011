#include "base/logdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/happ.h"
#include "base/inidatei.h"
#include "base/programm.h"

namespace {

constexpr std::string_view kSchalterDatei = "horix.ini";
constexpr std::string_view kLogName = "horix.log";

bool LoggingAn()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr && app->m_bLogging != 0;
}

std::filesystem::path LogDateiDesModus(int nModus, const CPlattformAngaben& plattform, const CIniDatei& schalter)
{
    switch (nModus) {
    case 1:
        return plattform.arbeitsOrdner / kLogName;
    case 2:
        return GespeicherteDatei("c:\\horix.log", plattform.konfigOrdner, plattform.arbeitsOrdner);
    case 3:
        // The executable has no extension to replace: the log lies beside it
        // with ".log" appended.
        if (plattform.programmDatei.empty()) return {};
        return plattform.programmDatei.string() + ".log";
    case 4:
        return GespeicherteDatei(schalter.GetString("Settings", "LogFile", kLogName), plattform.konfigOrdner,
                                 plattform.arbeitsOrdner);
    default:
        return {};
    }
}

}  // namespace

void WriteLogLine(std::string_view text)
{
    const std::string& datei = GetLogDatei();
    if (!LoggingAn() || datei.empty()) return;
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        std::string zeile(text);
        zeile += "\r\n";
        std::string_view rest = zeile;
        while (!rest.empty()) {
            const ssize_t n = ::write(fd, rest.data(), rest.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ::close(fd);  // also releases the lock
}

void SetupLogFile(int nModus, const CPlattformAngaben& plattform)
{
    if (!LoggingAn()) return;
    const CIniDatei schalter(plattform.konfigOrdner / kSchalterDatei);
    TheProgramm().SetLogDatei(LogDateiDesModus(nModus, plattform, schalter).string());
    const std::string& datei = GetLogDatei();
    if (datei.empty()) return;
    if (schalter.GetInt("Settings", "DelLogFile", 1) == 1) {
        std::error_code ignoriert;
        std::filesystem::remove(datei, ignoriert);
    }
    WriteLogLine(std::string(CHApp::ProgramTitle()) + " " + CHApp::BuildDate());
    const char* drucker = std::getenv("PRINTER");
    WriteLogLine(drucker != nullptr ? drucker : "");
}

const std::string& GetLogDatei() { return TheProgramm().LogDatei(); }
