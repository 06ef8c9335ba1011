#pragma once
// CTavero: the substitution manager. It owns the absences, the events and
// the substitutions of the school year, numbers them, finds them by number
// and keeps the program-wide current absence, event and substitution.
//
// Gap: computing substitutions from absences, the per-element substitution
// data, the absence time ranges and the data-file records of substitution
// planning come with its own subsystem; here is what the lists of the
// masks need.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/datum.h"

class CAbsenz;
class CVeranstaltung;
class CVertretung;
class CElement;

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

    // A new substitution record of the day and period, numbered and
    // appended; marked new.
    CVertretung& NeueVertretung(const CDatum& tag, int stunde);
    // A record appended as it is (numbered when it has no number).
    CVertretung& AddVertretung(std::unique_ptr<CVertretung> vertretung);
    // A copy of the record for the same lesson and period, marked as a
    // split copy, numbered and appended after the list's records.
    CVertretung& Teilen(const CVertretung& vertretung);
    [[nodiscard]] const std::vector<std::unique_ptr<CVertretung>>& GetVertretungen() const
    {
        return m_apVertretungen;
    }
    [[nodiscard]] CVertretung* GetVertretung(int nummer, int option = 0) const;
    // Resets the substitution counters of a teacher.
    // Gap: the counter records come with the substitution accounts.
    void ResetZaehler(CElement* lehrer) { (void)lehrer; }
    // Every change of substitutions raises the counter; masks refill when it
    // moved since their last fill.
    void Geaendert() { ++m_nAenderungsZaehler; }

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
    CVertretung* m_pAktVertretung = nullptr;        // the program's current substitution
    // The substitutions of the marked rows of a substitution mask.
    std::vector<CVertretung*> m_apMarkiert;
    int m_nAenderungsZaehler = 0;
    int m_nVtrZaehler = 0;
    std::uint8_t m_nOptionen = 0;                  // the option byte of substitution planning
    int m_nAbsenzZaehler = 0;
    int m_nVAZaehler = 0;

private:
    std::vector<std::unique_ptr<CAbsenz>> m_apAbsenzen;
    std::vector<std::unique_ptr<CVeranstaltung>> m_apVeranstaltungen;
    std::vector<std::unique_ptr<CVertretung>> m_apVertretungen;
};

// The program's substitution manager.
CTavero& TheTavero();
