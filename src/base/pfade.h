#pragma once
// Where the program's files lie on Linux, and how a file is replaced. The Windows folder and the user's
// application-data folder "kv-Horix" are one folder here, the config folder;
// a drive root such as "c:\" stands for it too. Stored paths may use
// backslashes; they are read as separators.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// What the start-up reads from the platform. main() fills it from the running
// process; tests fill it by hand.
struct CPlattformAngaben {
    std::filesystem::path programmDatei;  // the running executable, full path
    std::filesystem::path konfigOrdner;   // the Windows folder and "kv-Horix"
    std::filesystem::path arbeitsOrdner;  // the working folder
    std::filesystem::path tempOrdner;     // where private temporary folders are made
    std::string benutzer;                 // the login name, "" when unknown
    bool frischeEinstellungen = false;    // start with fresh, empty settings

    [[nodiscard]] std::filesystem::path ProgrammOrdner() const { return programmDatei.parent_path(); }

    // The values of this process: /proc/self/exe, KonfigOrdner(), the current
    // directory, the temporary folder, BenutzerName() and
    // HORIX_FRESH_SETTINGS=1. Creates nothing.
    static CPlattformAngaben Aktuell();
};

// $HORIX_CONFIG_DIR, else $XDG_CONFIG_HOME/kv-Horix, else ~/.config/kv-Horix.
std::filesystem::path KonfigOrdner();

// The login name of the user (password database, else $USER); "" when unknown.
std::string BenutzerName();

// A stored folder or file path as a Linux path: backslashes become slashes and
// a drive letter with its root ("c:\") becomes the config folder.
std::filesystem::path GespeicherterPfad(std::string_view gespeichert, const std::filesystem::path& konfigOrdner);

// As GespeicherterPfad, but a bare file name (no folder, no drive) names a
// file in `ordnerFuerName`: the Windows folder for the settings files, the
// working folder for files that are opened by name.
std::filesystem::path GespeicherteDatei(std::string_view gespeichert, const std::filesystem::path& konfigOrdner,
                                        const std::filesystem::path& ordnerFuerName);

// The settings folder: the config folder, made sure to exist together with
// its subfolder "2007"; the program folder when it cannot be created.
std::filesystem::path GetDatenOrdner(const CPlattformAngaben& plattform);

// Replaces the file's whole content in one step: the bytes go to a new file
// of a unique name in the same folder, which is renamed over the target only
// when it is complete and on disk. A symbolic link is followed, so the file it
// names is replaced; an existing file keeps its permissions. False on any
// error; the target is then unchanged.
bool DateiErsetzen(const std::filesystem::path& ziel, std::string_view inhalt);
// As above; `fehler` tells why it failed (cleared on success). The new
// directory entry is synced too, and a failure of that sync is a failure of
// the replace: the new content is in place then, but not known to be on disk.
bool DateiErsetzen(const std::filesystem::path& ziel, std::string_view inhalt, std::error_code& fehler);

// Removes the temporary files that DateiErsetzen left beside `ziel` in a
// process that no longer runs (a crash or a kill during the write). Files of
// running processes stay.
void VerwaisteErsatzDateienEntfernen(const std::filesystem::path& ziel);

// True while the process runs (under any user).
[[nodiscard]] bool ProzessLaeuft(long pid);

// A full disk for tests: while set, the writes of DateiErsetzen take only
// `frei` more bytes in all and then fail with ENOSPC. std::nullopt ends it.
void SetFreierPlatzFuerTests(std::optional<std::uint64_t> frei);

// An exclusive lock on a folder for as long as the object lives, so that
// processes that change a file in it by reading, changing and replacing it
// take turns. Where the file system refuses the lock, the object holds none.
class COrdnerSperre {
public:
    explicit COrdnerSperre(const std::filesystem::path& ordner);
    ~COrdnerSperre();
    COrdnerSperre(const COrdnerSperre&) = delete;
    COrdnerSperre& operator=(const COrdnerSperre&) = delete;

private:
    int m_fd = -1;
};

// The version year text: the name of the settings folder's year subfolder.
inline constexpr std::string_view kVersionsJahr = "2007";

// A folder only this user can enter (mode 0700), made unique below `basis`
// and removed with everything in it when the object ends. Empty path when it
// could not be made.
class CPrivaterOrdner {
public:
    explicit CPrivaterOrdner(const std::filesystem::path& basis);
    ~CPrivaterOrdner();
    CPrivaterOrdner(const CPrivaterOrdner&) = delete;
    CPrivaterOrdner& operator=(const CPrivaterOrdner&) = delete;

    [[nodiscard]] const std::filesystem::path& Pfad() const { return m_Pfad; }

private:
    std::filesystem::path m_Pfad;
};
