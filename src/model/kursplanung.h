#pragma once
// CKursPlanung: what the course planning keeps with the data file: its
// settings (eight values), the course optimisation's settings (ten values)
// and the selection of a grade and a class ("AA53" fields 1 and 2, "AA56").
// The course planning owns their meaning; until it exists this record holds
// them so that a file keeps them from read to save.

#include <array>
#include <atomic>
#include <string>
#include <string_view>

class CKla;
class CUntFolg;

// The course optimisation's values that outlive one run: the running and
// cancel flags (the worker and the interface thread both reach them), the
// ideal search's counter, the merging direction and the repair countdown
// with the improvement load of the band forming.
struct CKursOptLaufwerte {
    CKursOptLaufwerte() = default;
    // A copy takes the values as they stand.
    CKursOptLaufwerte(const CKursOptLaufwerte& andere) { *this = andere; }
    CKursOptLaufwerte& operator=(const CKursOptLaufwerte& andere)
    {
        m_bLaeuft = andere.m_bLaeuft.load();
        m_bAbbruch = andere.m_bAbbruch.load();
        m_nSuchZaehler = andere.m_nSuchZaehler;
        m_nRichtung = andere.m_nRichtung;
        m_nReparatur = andere.m_nReparatur;
        m_nReparaturStart = andere.m_nReparaturStart;
        m_nVerbesserungsLast = andere.m_nVerbesserungsLast;
        return *this;
    }
    std::atomic<bool> m_bLaeuft{false};
    std::atomic<bool> m_bAbbruch{false};
    int m_nSuchZaehler = 0;       // 0..99
    int m_nRichtung = 1;          // merging direction, 1 at program start
    int m_nReparatur = 0;         // repair countdown
    int m_nReparaturStart = 0;    // its start value
    int m_nVerbesserungsLast = 0;  // improvement load
    // Back to the program-start values (for a new document's tests).
    void Reset()
    {
        m_bLaeuft = false;
        m_bAbbruch = false;
        m_nSuchZaehler = 0;
        m_nRichtung = 1;
        m_nReparatur = 0;
        m_nReparaturStart = 0;
        m_nVerbesserungsLast = 0;
    }
};

class CKursPlanung {
public:
    // The selected grade; 0 = all.
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang; }
    void SetJahrgang(int jahrgang) { m_nJahrgang = jahrgang; }
    // The selected class while it still has course students (the course
    // mark of the class); null otherwise.
    [[nodiscard]] CKla* GetKlasse() const;
    // The selected class whatever its mark; null when none is selected or
    // it has left the class list.
    [[nodiscard]] CKla* GetKlasseElement() const;
    // The short name the selection is kept under: the selected class's
    // name, else the stored name while a class has it, else empty.
    [[nodiscard]] std::string GetKlassenName() const;
    // Stores the name; a name that is not empty is looked up in the class
    // list (nothing is created) and its class, or null, becomes the
    // selected class. An empty name leaves the selected class as it is.
    void SetKlasse(std::string_view name);
    // Stores the name only; the class is looked up by ResolveKlasse (the
    // data file's header comes before its classes).
    void SelectKlasse(std::string_view name) { m_strKlasse.assign(name); }
    // Makes the class (or none) the selected class; the name stays.
    void SetKlasseElement(CKla* klasse) { m_pKlasse = klasse; }
    // After a data file is read: the stored name is looked up again.
    void ResolveKlasse();
    // On document close: no class, no grade, and the course lists built
    // from the closing document's lessons are emptied.
    void Clear();

    // The program's current course band (a band matrix's current column);
    // null when none.
    [[nodiscard]] CUntFolg* GetAktBand() const { return m_pAktBand; }
    void SetAktBand(CUntFolg* band) { m_pAktBand = band; }
    // The timetable check: course cells and collisions also test the
    // placed time slots (the course planning's collision switch).
    [[nodiscard]] static bool IsZeitPruefung();

    // The course planning's settings. The third value is stored twice in
    // the file (as items 3 and 8).
    std::array<int, 7> m_aPlanung{};
    // The course optimisation's settings.
    std::array<int, 10> m_aOptimierung{};
    // The course optimisation's run values.
    CKursOptLaufwerte m_OptLauf;

private:
    int m_nJahrgang = 0;
    std::string m_strKlasse;
    CKla* m_pKlasse = nullptr;  // not owned; checked against the class list
    CUntFolg* m_pAktBand = nullptr;  // not owned; bands live until the document closes
};

// The one course planning of the program.
CKursPlanung& TheKursPlanung();
