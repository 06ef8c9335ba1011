#pragma once
// CTavero: the substitution manager. It owns the absences and the events
// of the school year, numbers them, finds them by number and keeps the
// program-wide current absence and event.
//
// Gap: the substitutions, the per-element substitution data, the absence
// time ranges and the data-file records of substitution planning come with
// its own subsystem; here is what the absence and event lists need.

#include <cstdint>
#include <memory>
#include <vector>

class CAbsenz;
class CVeranstaltung;

class CTavero {
public:
    // Bit of the option byte: absences lists refill on their next
    // activation.
    static constexpr std::uint8_t kAbsenzenNeuFuellen = 0x10;
    // GetAbsenz / GetVeranstaltung option: report a missing number (10018).
    static constexpr int kMelden = 1;

    CTavero();
    ~CTavero();
    CTavero(const CTavero&) = delete;
    CTavero& operator=(const CTavero&) = delete;

    // Deletes every absence and event.
    void DeleteAll();

    [[nodiscard]] const std::vector<std::unique_ptr<CAbsenz>>& GetAbsenzen() const { return m_apAbsenzen; }
    [[nodiscard]] const std::vector<std::unique_ptr<CVeranstaltung>>& GetVeranstaltungen() const
    {
        return m_apVeranstaltungen;
    }

    // A new absence for input, registered in the list and numbered: both
    // dates the calendar's current day, periods 1 to the periods per day,
    // marked new.
    CAbsenz& CAbsenzNeu();
    // An absence appended to the list as it is.
    CAbsenz& AddAbsenz(std::unique_ptr<CAbsenz> absenz);
    // A new event with the same defaults (not numbered).
    CVeranstaltung& NeueVeranstaltung();

    // The next absence or event number (the counter rises).
    int NeueAbsenzNr();
    int NeueVANr();
    // The event counter falls back by one (an unused number is returned).
    void VANrZurueck();

    // By number; null when there is none (kMelden shows 10018).
    [[nodiscard]] CAbsenz* GetAbsenz(int nummer, int option = 0) const;
    [[nodiscard]] CVeranstaltung* GetVeranstaltung(int nummer, int option = 0) const;
    // The last absence that has a number but no element; null when none.
    [[nodiscard]] CAbsenz* FindOffeneAbsenz() const;
    // The first event without number that is not deleted; null when none.
    [[nodiscard]] CVeranstaltung* FindOffeneVeranstaltung() const;

    // Checks and repairs the substitutions of a day range.
    // Gap: there are no substitutions yet; nothing to repair.
    void CheckVtr(int vonTag, int bisTag) { (void)vonTag, (void)bisTag; }

    CAbsenz* m_pAktAbsenz = nullptr;               // the program's current absence
    CVeranstaltung* m_pAktVeranstaltung = nullptr;  // the program's current event
    std::uint8_t m_nOptionen = 0;                  // the option byte of substitution planning
    int m_nAbsenzZaehler = 0;
    int m_nVAZaehler = 0;

private:
    std::vector<std::unique_ptr<CAbsenz>> m_apAbsenzen;
    std::vector<std::unique_ptr<CVeranstaltung>> m_apVeranstaltungen;
};

// The program's substitution manager.
CTavero& TheTavero();
