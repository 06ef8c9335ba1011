#pragma once
// CBandMatrix: the course band matrix without its window: the courses of
// the selected class or grade as rows, the model's course bands as columns,
// one flag word per cell (member, shared teacher, shared student, band
// condition, placed times), the courses' open weekly periods, the cell
// texts and colours, and the editing operations on the bands (adding and
// removing courses with undo, new, deleted, fixed, renamed, divided, joined
// and split bands). The window maps its grid rows and columns onto the
// indexes used here (course row r = grid row 5 + r, band b = grid column 8 + b).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CKla;
class CKurs;
class CStudent;
class CUndoStapel;
class CUnt;
class CUntFolg;

class CBandMatrix {
public:
    // Cell flags.
    static constexpr std::uint16_t kMitglied = 0x001;          // the course's lesson is in the band
    static constexpr std::uint16_t kLehrerKonflikt = 0x100;    // a teacher in common with a member
    static constexpr std::uint16_t kStudentKonflikt = 0x200;   // a student in common with a member
    static constexpr std::uint16_t kBedingung = 0x400;         // a band condition would be broken
    static constexpr std::uint16_t kZeitKonflikt = 0x800;      // the placed times do not fit

    // Colours (COLORREF, 0x00BBGGRR); kKeineFarbe: the cell is not coloured.
    static constexpr std::uint32_t kKeineFarbe = 0xFFFFFFFF;
    static constexpr std::uint32_t kFarbeMitglied = 0xFF8080;
    static constexpr std::uint32_t kFarbeKonflikt = 0xC0C0FF;
    static constexpr std::uint32_t kFarbeBedingung = 0x00FFFF;
    static constexpr std::uint32_t kFarbeMoeglich = 0x00AA00;
    static constexpr std::uint32_t kFarbeZeit = 0xC4FFC4;
    static constexpr std::uint32_t kFarbeFixiert = 0xDCDCDC;

    // Band sorting ("BandSort").
    static constexpr int kSortKeine = 0;
    static constexpr int kSortStundenAuf = 0x100;
    static constexpr int kSortStundenAb = 0x200;
    static constexpr int kSortName = 0x400;

    // BandAktion actions and flags.
    static constexpr int kHinzu = 1;
    static constexpr int kEntfernen = 2;
    static constexpr int kLoeschen = 3;
    static constexpr int kNeu = 4;
    static constexpr int kUmschalten = 5;
    static constexpr int kFixieren = 6;
    static constexpr int kSerie = 0x01;  // part of a series: no refill, no modified flag

    // ---- filling (bandmatrix_kern.cpp) ----
    // The courses of the class (when one is selected) or of the grade,
    // sorted by the subject's list position.
    void FillKurse();
    // The model's bands (not deleted, kind '2') of the class or grade, in
    // the list's order or sorted by the band sorting; each one re-checked.
    void FillBaender();
    // The cell flags and the courses' open periods (also into the courses).
    void Berechne();

    [[nodiscard]] int KursAnzahl() const { return static_cast<int>(m_apKurse.size()); }
    [[nodiscard]] int BandAnzahl() const { return static_cast<int>(m_apBaender.size()); }
    [[nodiscard]] CKurs* GetKurs(int kurs) const;
    [[nodiscard]] CUntFolg* GetBand(int band) const;
    [[nodiscard]] std::uint16_t Flags(int kurs, int band) const;
    // The course's weekly periods minus those of every listed band holding it.
    [[nodiscard]] int Offen(int kurs) const;
    [[nodiscard]] int BandStundenSumme() const { return m_nBandStunden; }
    // "X" for a member, else empty.
    [[nodiscard]] std::string ZellenText(int kurs, int band) const;
    [[nodiscard]] std::uint32_t ZellenFarbe(int kurs, int band) const;
    // Heading row 0: the band's number from 1, "*" behind a fixed band.
    [[nodiscard]] std::string BandNummerText(int band) const;
    // False for a row "Nur offene WSt" hides.
    [[nodiscard]] bool ZeileSichtbar(int kurs) const;
    // Moves band `von` to the position `nach` in the list and in the
    // settings object's list of lesson sequences; false when refused
    // (band sorting on, or a band not found).
    bool BandVerschieben(int von, int nach);

    // ---- operations (bandmatrix_aktionen.cpp) ----
    // 0 done, -1 refused or nothing to do.
    int BandAktion(int kurs, int band, int aktion, int flags);
    // Divides the band: it keeps `stunden` periods, a new band with the
    // same members gets the rest. The new band.
    CUntFolg* TeileBand(CUntFolg& band, int stunden);
    // Divides the band through the division dialog: a new band of
    // `stunden` periods; with `kopien` every member lesson gives it a part
    // of `stunden` periods split off, else it takes the same members.
    // Null when the band is not divisible so.
    CUntFolg* Bandteilung(int band, int stunden, bool kopien);
    // Joins bands with the same members; the number joined.
    int JoinBaender();
    // The in-cell edits of a band's heading: true when taken.
    bool SetBandStunden(int band, int stunden);
    bool SetBandName(int band, std::string_view name);
    // Splits each of the bands by its lessons' first classes; the number split.
    int BandNachKlassen(const std::vector<int>& baender);
    // Appends the bands' names to their member lessons' texts.
    void BandnamenInText(const std::vector<int>& baender);

    // ---- settings and state ----
    CKla* m_pKlasse = nullptr;  // the selected class; not owned
    int m_nJahrgang = 0;        // the selected grade (class none)
    int m_nBandSort = kSortStundenAb;
    bool m_bNurOffene = false;  // "Nur offene WSt"
    bool m_bZeitPruefung = false;  // test the placed times (flag 0x800)
    CUndoStapel* m_pUndo = nullptr;  // the window descriptor's; not owned
    bool m_bGeaendert = false;       // an operation set the document modified

private:
    [[nodiscard]] std::uint16_t BerechneFlags(const CUnt& unt, const CKurs& kurs, const CUntFolg& band,
                                              int offen) const;
    [[nodiscard]] bool ZeitKonflikt(const CUnt& unt, const CUntFolg& band, int offen) const;
    int KursHinzu(int kurs, CUntFolg& band, int flags);
    int KursEntfernen(int kurs, CUntFolg& band, int flags);
    void NachAenderung(CUntFolg& band, int flags);
    void Neu();

    std::vector<CKurs*> m_apKurse;
    std::vector<CUntFolg*> m_apBaender;
    std::vector<std::uint16_t> m_aFlags;  // kurs * bands + band
    std::vector<int> m_aOffen;
    int m_nBandStunden = 0;
};

// The band's common time slots: the placed slots of its first member that
// every other member holds too, less the slots of lessons of other bands
// sharing a member, cut to the band's weekly periods.
std::vector<int> BandZeiten(const CUntFolg& band);
// The students of the band's lessons' student lists, each once: of the
// class when one is given; with a grade above 0 those without a class or of
// a class of the grade.
std::vector<CStudent*> BandStudenten(const CUntFolg& band, const CKla* klasse, int jahrgang);
// The students of the class (else of the grade) that no lesson of the band lists.
std::vector<CStudent*> BandOhneStudenten(const CUntFolg& band, const CKla* klasse, int jahrgang);
// The name of a band divided off `name`: "_1" appended unless it already
// ends in "_" and digits.
std::string TeilBandName(std::string_view name);
