#pragma once
// CFensterPlanung: the descriptor of the planning windows (planning dialog
// "Pd", planning timetable "Ps", planning dialog of the minute timetable
// "Pm"). It remembers what survives closing the window: the current lesson
// or band, the current cell, zooms, period and minute range, what the cells
// show and the display switches. Its main "0D" record carries the settings
// in fixed columns and fields 1, 2 and 13, followed by the window's font
// ("Ft"); the display options live in the views settings file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"
#include "document/fenster_statisch.h"

class CPDlg;
class CUnt;

class CFensterPlanung : public CStatischesFenster {
public:
    // Window kinds.
    static constexpr int kPlanungsDialog = 0x10000;
    static constexpr int kPlanungsStp = 0x20000;
    static constexpr int kMinutenDialog = 0x800000;

    // Bits of m_nPlanFlags.
    static constexpr std::uint8_t kDialogArt = 0x01;       // a dialog kind (not the planning timetable)
    static constexpr std::uint8_t kVorne = 0x02;           // the window stays in front (option 6)
    static constexpr std::uint8_t kOhneUntFarben = 0x04;   // lesson colours not used for cells (option 13)
    static constexpr std::uint8_t kZeilenKuerzen = 0x08;   // cut rows below the lesson block (option 14)
    static constexpr std::uint8_t kOhneMarken = 0x10;      // cell marks off ("fieldmarks" = 0)
    static constexpr std::uint8_t kBandHalten = 0x20;      // band mode kept (option 16)
    static constexpr std::uint8_t kKlassenSchueler = 0x40;  // class rows show their student count (option 17)
    static constexpr std::uint8_t kUntSchueler = 0x80;     // lesson rows show their student count (option 18)

    // Row kinds whose cells show a chosen text (m_aZeilenBuchstaben).
    enum ZeilenArt : std::uint8_t { kZeileKlasse, kZeileLehrer, kZeileRaum, kZeileStudent };

    // The zoom range everywhere: settings, dialog and data file.
    static constexpr int kZoomMin = 20;
    static constexpr int kZoomMax = 200;
    // The number of values of the option string.
    static constexpr int kOptionen = 18;

    // What the data file keeps of a window.
    struct Einstellungen {
        int nAktSpalte = 5;      // grid column of the current cell
        int nAktZeile = 3;       // grid row of the current cell
        int nSpaltenZoom = 100;  // percent
        int nZeilenZoom = 100;   // percent
        bool bUntHalten = false;  // opening keeps the stored lesson
        bool bSatzFlag = false;  // the record's one-character flag
        std::string strBand;     // short name of the band planned in band mode
        int nErstePeriode = 0;   // first period of each day shown (0: from the first)
        int nLetztePeriode = 0;  // last period of each day shown (0: no limit)
        int nErsteMinute = 0;    // minute range of the day in minute mode (0, 0: whole day)
        int nLetzteMinute = 0;
        // Cell texts of class, teacher, room and student rows: 'K', 'L',
        // 'R', 'F', 'U' or 0 for the marks.
        std::array<char, 4> aZeilenBuchstaben{};
        bool bStudentenAus = false;  // student rows are not shown (option 5)
        int nRaumStunden = 0;        // the room window's choice of hours (option 15)
        bool operator==(const Einstellungen&) const = default;
    };

    // The type code ("Pd", "Ps" or "Pm") gives the kind; the letter is the
    // one the reader routes records by.
    CFensterPlanung(std::string_view typ, char buchstabe);
    ~CFensterPlanung() override;
    CFensterPlanung(const CFensterPlanung&) = delete;
    CFensterPlanung& operator=(const CFensterPlanung&) = delete;

    // The kind of the type code.
    [[nodiscard]] int GetArt() const { return m_nArt; }
    [[nodiscard]] bool IstDialogArt() const { return (m_nPlanFlags & kDialogArt) != 0; }
    [[nodiscard]] bool HatFlag(std::uint8_t bit) const { return (m_nPlanFlags & bit) != 0; }
    void SetFlag(std::uint8_t bit, bool an);

    // Clears the own fields and sets the window defaults of the kind:
    // position 60, 10; size 550 x 550 and panes 125, 300, 100 for the
    // dialog kinds, 200 x 410 and 70, 200, 100 for the planning timetable;
    // current column 5, row 3, both zooms 100; flag bit 0 for the dialog
    // kinds.
    void SetDefaults(int art);

    // Stores the lesson number and looks it up: a number not found gives
    // the first lesson of the list, a missing or suspended one the next
    // lesson that is not suspended. The number follows the chosen lesson and
    // is returned.
    int SetLesson(int nummer);
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }

    // The display options of the views settings file: section
    // "ScheduleDlg", key "Dialog" (dialog kinds) or "TimeTable", 18 values
    // joined by '~'; Light mode forces the column zoom to 200; the program
    // profile's "fieldmarks" = 0 switches the cell marks off.
    void LoadSettings();
    void SaveSettings() const;
    // The option string of the 18 values.
    [[nodiscard]] std::string OptionText() const;
    void SetOptionText(std::string_view text);

    // The grids open on this descriptor; a grid registers itself while it
    // lives.
    void AddGrid(CPDlg* grid);
    void RemoveGrid(const CPDlg* grid);
    [[nodiscard]] const std::vector<CPDlg*>& GetGrids() const { return m_apGrids; }

    // Brings the current lesson up to date after reading: without one (or
    // with number 0) the first lesson of the list; a deleted or suspended
    // one is replaced by walking the list from the start, where every lesson
    // not deleted becomes current in turn and the walk ends at the first
    // active one.
    void AfterRead() override;
    // What a write runs first, the data file's and the database's: a window
    // beyond its basic state takes its current lesson again (AfterRead); one
    // in its basic state stays in it.
    void VorDemSchreiben();

    void ReadMainRecord(std::string_view line) override;
    // An "Ft" line read after the window's main record.
    void ReadSchrift(std::string_view line) { m_Schrift.ReadRecord(line); }
    void WriteRecords(CAsciZeilen& zeilen) override;
    void Grundstellung() override;

    // 'P' for the planning dialog, 'Q' for the minute planning dialog, 'S'
    // for the planning timetable.
    [[nodiscard]] char SatzBuchstabe() const;

    Einstellungen m_Einstellungen;
    std::uint8_t m_nPlanFlags = 0;
    CSchrift m_Schrift;  // the window's font

protected:
    [[nodiscard]] bool IstGrundstellung() const override;
    void FillFields(Worte& worte, Texte& texte) const override;

private:
    int m_nArt = kPlanungsDialog;
    CUnt* m_pUnt = nullptr;  // the current lesson; not owned
    std::vector<CPDlg*> m_apGrids;
};

// The three descriptors; null before the window list is built.
CFensterPlanung* FindPlanungsFenster(int art);
