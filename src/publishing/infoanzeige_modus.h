#pragma once
// CInfoModus: the state of the Info display (a read-only information
// screen chosen on the command line) and its watch of the data file: the
// file is reloaded at the first check after its last write time changed.

#include <cstdint>
#include <filesystem>
#include <string>

class CInfoModus {
public:
    // From the command line: the screen set "Info" + letter and the session
    // name; `info` sets the Info flag.
    void Einrichten(bool info, std::string abschnitt, std::string session);

    // Checks the data file's last write time: nothing when it cannot be
    // read or equals the time seen last; otherwise the time is seen and its
    // text rebuilt; the first time seen is recorded, and a later different
    // time answers true (the file is to be closed and opened again).
    bool CheckFile(const std::filesystem::path& datei);
    // The same with the time given (seconds since the epoch; nothing when
    // none could be read).
    bool CheckZeit(std::int64_t zeit, bool lesbar);
    // Clears the flag and the recorded time; the section stays.
    void Stop();

    // Seconds between two checks: "info"/"ReloadTime", 10 by default, at
    // least 1.
    [[nodiscard]] static int ReloadSekunden();
    // "%d.%d.%d %d:%d" of a time in local time.
    [[nodiscard]] static std::string ZeitText(std::int64_t zeit);

    [[nodiscard]] bool IsInfo() const { return m_bInfo; }
    [[nodiscard]] const std::string& Abschnitt() const { return m_strAbschnitt; }
    [[nodiscard]] const std::string& Session() const { return m_strSession; }
    [[nodiscard]] const std::string& Zeit() const { return m_strZeit; }

private:
    bool m_bInfo = false;
    std::string m_strAbschnitt;
    std::string m_strSession;
    std::string m_strZeit;
    std::int64_t m_nDateiZeit = 0;   // recorded at the first check
    std::int64_t m_nZuletzt = 0;     // the time the last check saw
};
