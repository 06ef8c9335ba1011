#pragma once
// CScreenSet: a saved arrangement of windows (a named list of descriptor
// copies with their placement), kept as a window group or as the automatic
// set of a working mode, stored as "0s" and "Fe" records. CFensterFenGru,
// the window-groups descriptor, owns the sets.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/fenster.h"
#include "document/fenster_statisch.h"

class CScreenSet : public CElement0 {
public:
    // Flag bits.
    static constexpr std::uint8_t kAutomatisch = 0x01;     // letter 'S'
    static constexpr std::uint8_t kNichtSpeichern = 0x02;  // not written to the data file
    static constexpr std::uint8_t kMarkeD = 0x04;          // letter 'D'

    // Pass flags of ApplyFenster and ApplyAll.
    static constexpr int kSammeln = 1;
    static constexpr int kWiederherstellen = 2;
    static constexpr int kOffenLoeschen = 4;
    static constexpr int kNurAktive = 8;     // the active entry and the pending start window
    static constexpr int kOhneAktive = 16;   // every entry but the active one

    CScreenSet() = default;
    CScreenSet(const CScreenSet& andere);
    CScreenSet& operator=(const CScreenSet& andere);
    void Copy(const CScreenSet& andere);

    // The name; with option 1 text 1613.1, ": " and the name.
    [[nodiscard]] std::string GetTitel(int option = 0) const;

    // "0s" and its "Fe" records; nothing for a set that is not stored.
    void WriteRecords(CAsciZeilen& zeilen);

    // The entry of the type and name (for type "Sd" also of the kind);
    // appended when there is none and `anlegen` is set, else null.
    CFenster* FindEntry(std::uint16_t typ, char art, std::string_view name, bool anlegen);

    // One pass of collecting or restoring over one live descriptor, and
    // over every live descriptor.
    void ApplyFenster(CFenster* fenster, int flags);
    void ApplyAll(int flags);

    [[nodiscard]] std::string WriteFlagLetters() const;
    void ReadFlagLetters(std::string_view letters);

    std::string m_strBeschreibung;
    std::vector<CFenster> m_aEintraege;
    std::uint8_t m_nFlags = 0;
    char m_cModus = ' ';
    std::int32_t m_nKnopf = 0;  // window-group button 1 to 9, 0 none
    std::int32_t m_nId = 0;
};

class CFensterFenGru : public CStatischesFenster {
public:
    // FindSet options.
    static constexpr int kNurModus = 1;
    static constexpr int kNichtAnlegen = 2;

    CFensterFenGru();

    void ReadMainRecord(std::string_view line) override;

    CScreenSet* FindSet(std::string_view name, std::string_view beschreibung, int optionen);
    CScreenSet* FindSetByButton(int nummer, int optionen);
    // The automatic set of the mode (the settings object's mode bits).
    CScreenSet* GetModusSet(int modus);
    // The working mode changed from `alterModus`; returns 1 when windows of
    // the new mode were reopened.
    int SwitchModus(int alterModus, int optionen);
    // Applies the group of that name (created when there is none): the
    // windows are closed and the group's windows open, its active one last.
    // The group becomes the current one.
    void Anzeigen(std::string_view name);
    // The group applied last; null when there is none.
    [[nodiscard]] const CScreenSet* GetAktuelleGruppe() const;
    // Creates the default groups ("Diagnose", "Stundenplan", "Info1" to
    // "Info4") where they are missing, numbers them while no stored group
    // uses buttons and fills those without entries.
    void AnlegenStandard();
    // AddFenster option bits.
    static constexpr int kKaskadeNeu = 0x01;
    static constexpr int kEintrag = 0x02;
    static constexpr int kFormat = 0x08;
    static constexpr int kVarianteSetzen = 0x10;
    static constexpr int kStammMaske = 0x20;
    // Adds a copy of the descriptor (kEintrag) at the cascade position, or
    // names the set from the suffix and description (without kEintrag).
    // With kFormat or kStammMaske the descriptor is the timetable format or
    // master-data mask named by the kind's first three letters and the
    // suffix; nothing is added when there is none.
    void AddFenster(CScreenSet& set, const CFenster* fenster, int optionen, std::string_view suffix,
                    std::string_view beschreibung, char art);
    // The group of that name (created when missing) is not stored any more:
    // it leaves the list and the data file.
    void Loeschen(std::string_view name);
    // Saves the open windows into the group: 0 for a group that is not
    // stored; a blank mode letter takes the current mode's. 1 when saved,
    // 0 also when the window-groups window joins arrangements (it stays
    // open then).
    int SpeichernIn(CScreenSet& set);
    // Gives the group the button number (0 to 9); every other listed group
    // with that number loses it. False when nothing changed but the group
    // (the list need not be filled again); a number above 9 is refused
    // (true: the list shows the old number again).
    bool SetzeKnopf(CScreenSet& set, int nummer);
    // The groups the window lists: not automatic, stored, of the current
    // working mode, in array order (indexes into m_aSets).
    [[nodiscard]] std::vector<std::size_t> GelisteteSets() const;
    // Moves the listed group at list position `von` so that it follows
    // the group at list position `nach - 1` (to the front for `nach` 0).
    void VerschiebeGelistet(std::size_t von, std::size_t nach);
    // Empties the sets, the pending start window and the flags.
    void Reset();
    void Grundstellung() override;
    // Switch: the window-groups window joins arrangements.
    void SpaltenTauschen(IFensterSpalten& spalten) override;

    std::vector<CScreenSet> m_aSets;
    // The pending start window the header records name.
    std::uint16_t m_nStartTyp = FensterTyp("  ");
    char m_cStartArt = ' ';
    std::string m_strStartName;
    bool m_bSelbstAufnehmen = false;  // the window-groups window joins arrangements
    bool m_bRestoring = false;
    bool m_bKnoepfe = false;  // window-group buttons in use
    bool m_bModusWechsel = false;
    std::string m_strAktuelleGruppe;  // the name of the group applied last

protected:
    void FillFields(Worte& worte, Texte& texte) const override;
    [[nodiscard]] bool IstGrundstellung() const override;
};

// The window-groups descriptor (one of the static descriptors).
CFensterFenGru& TheFensterFenGru();

// "0s": a new set appended to the window groups (its name made unique);
// "Fe": an entry of the last set (ignored while there is none).
void ReadScreenSetRecord(std::string_view line);
void ReadFeRecord(std::string_view line);

// The set with the database id; null when none.
CScreenSet* FindScreenSetById(std::int32_t id);

// Whether a window of the descriptor's type may be reopened in the current
// mode; the shell registers its window-type table. Without one every window
// may.
using FensterErlaubtFn = bool (*)(const CFenster& fenster);
void SetFensterErlaubtFn(FensterErlaubtFn fn);

// Reopens the windows whose open flag came set from the data file: a
// temporary set collects them, then the two restore passes run over it (the
// active window and the start window the header records name last).
void AktiveFensterOeffnen();

// Finds the timetable format (`maske` false) or master-data mask of the
// kind by name for the default groups; the timetable display and the masks
// register it. Without one nothing is found.
using FensterGruppenSucheFn = CFenster* (*)(char art, std::string_view name, bool maske);
void SetFensterGruppenSuche(FensterGruppenSucheFn fn);

// Writes the records of the next window group from `position` on; false
// when every set is written.
bool WriteScreenSetRecords(int& position, CAsciZeilen& zeilen);
