#pragma once
// CZeitbereichLast: the load of every teacher and class in every validity
// range, and the balancing that gives each wholly unplaced lesson with
// alternative validity ranges the alternative in which its elements carry
// the least load. The placement uses the counters while it tries another
// alternative for a lesson it cannot place.

#include <cstdint>
#include <unordered_map>

class CElement;
class CUnt;
class CZeitbereich;

class CZeitbereichLast {
public:
    struct Paar {
        int m_nLast = 0;         // weekly periods of the element's lessons in force in the range
        int m_nGespeichert = 0;  // the load when Save ran
    };

    // State flags.
    static constexpr std::uint8_t kZurueckgesetzt = 0x01;
    static constexpr std::uint8_t kVersuch = 0x02;
    static constexpr std::uint8_t kVersuchEnde = 0x04;

    // Reset modes.
    static constexpr int kLoeschen = 0x01;
    static constexpr int kAufbauen = 0x02;

    CZeitbereichLast() = default;
    ~CZeitbereichLast() { Reset(kLoeschen); }
    CZeitbereichLast(const CZeitbereichLast&) = delete;
    CZeitbereichLast& operator=(const CZeitbereichLast&) = delete;

    // Clears the trial; mode 1 deletes every counter, mode 2 deletes them
    // and builds them anew from the lessons in force in each range.
    void Reset(int modus);
    // The element's counter pair for the range; with `anlegen` a missing one
    // is created at 0, otherwise null.
    Paar* Counter(const CElement* element, const CZeitbereich* bereich, bool anlegen);
    void Save();
    void Restore();
    // The lesson's weekly periods move from the old range's load of each of
    // its elements to the new range's.
    void MoveLoad(const CUnt& unt, const CZeitbereich* neu, const CZeitbereich* alt);
    // Every wholly unplaced lesson with alternatives takes the alternative
    // whose loads deviate least from their average.
    void Balance();

    CUnt* m_pVersuch = nullptr;  // the lesson whose alternatives the placement tries
    int m_nVersucheJe = 0;       // attempts summed before an alternative is judged
    int m_nVersuche = 0;
    int m_nSumme = 0;
    int m_nBesterSchluessel = 0;
    const CZeitbereich* m_pBester = nullptr;
    int m_nBesteSumme = -1;
    std::uint8_t m_nZustand = 0;

private:
    std::unordered_map<const CElement*, std::unordered_map<const CZeitbereich*, Paar>> m_Zaehler;
};

// The load counters of the current optimiser context (optimiser/optkontext.h).
CZeitbereichLast& TheZeitbereichLast();
