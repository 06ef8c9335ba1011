#pragma once
// One writer per data file. The writer holds an exclusive flock lock on a
// companion file beside the data file, ".<name>.lock", never on the data
// file itself: a save puts a new file (a new inode) in place of the data
// file, which would carry no lock, while the companion stays the same file
// for as long as the writer holds it, across every save. The kernel lets the
// lock go when its holder ends, however it ends (a kill -9 included), so a
// companion left behind blocks nobody.
//
// The holder removes the companion when it lets go, and when the program is
// ended by SIGTERM or SIGINT (sperrsignale.h). A taker therefore checks
// after locking that the file it locked is still the companion of that name
// and takes the new one otherwise; a test for another holder uses a shared
// lock, creates nothing and removes nothing.
//
// The holder writes its process number into the companion. A taker that
// finds a number there took over the lock of a program that ended without
// letting go (killed or crashed) and says so through VerwaistVon.

#include <filesystem>

class CSchreibSperre {
public:
    enum class Ergebnis {
        Gehalten,    // this object holds the lock now
        Belegt,      // another holder keeps it
        OhneSperre,  // the file system keeps no locks: nobody can hold one
    };

    CSchreibSperre() = default;
    ~CSchreibSperre() { Freigeben(); }
    CSchreibSperre(const CSchreibSperre&) = delete;
    CSchreibSperre& operator=(const CSchreibSperre&) = delete;
    CSchreibSperre(CSchreibSperre&& andere) noexcept;
    CSchreibSperre& operator=(CSchreibSperre&& andere) noexcept;

    // Takes the lock of the data file `datei`, letting go one held before.
    // A lock another holder keeps is tried again for a moment (another
    // program's test holds it only that long) before Belegt is the answer.
    Ergebnis Nehmen(const std::filesystem::path& datei);
    // Removes the companion and lets the lock go.
    void Freigeben();
    [[nodiscard]] bool IsGehalten() const { return m_fd >= 0; }
    // True when this object holds the lock of the data file `datei`.
    [[nodiscard]] bool GehoertZu(const std::filesystem::path& datei) const;
    // The data file the lock is held for.
    [[nodiscard]] const std::filesystem::path& Datei() const { return m_Datei; }
    // The process number of the ended program whose companion the last
    // Nehmen took over; 0 when the companion was new or left clean.
    [[nodiscard]] long VerwaistVon() const { return m_nVerwaistVon; }

private:
    int m_fd = -1;
    int m_nSignalSlot = -1;
    long m_nVerwaistVon = 0;
    std::filesystem::path m_Datei;
    std::filesystem::path m_Sperre;
};

// The companion of the data file: ".<name>.lock" in the folder of the file a
// symbolic link names.
[[nodiscard]] std::filesystem::path SperrDatei(const std::filesystem::path& datei);

// True when another holder (another program, or another object of this one)
// keeps the lock of the data file. Takes and creates nothing.
[[nodiscard]] bool IstSchreibGesperrt(const std::filesystem::path& datei);
