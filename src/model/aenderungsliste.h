#pragma once
// The change list: every value the user changes in a data mask or a
// substitution view, and every deletion or creation of certain objects, is
// one entry (CAenderung), oldest first. The newest changes can be taken
// back (Undo); substitution changes are also written to the log file. A
// recording of a substitution object (and of a curriculum value) first
// queues its database update, whether or not the list records; changed
// elements and lessons the database session finds by itself. The list has
// no stored form; it is emptied when the substitution data are
// re-initialised and when the active period changes.
//
// Taking back an entry stores a field value into an element, a lesson or a
// substitution object through the masks and the substitution planning,
// which live in higher layers and register IAenderungsDienste.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/feld.h"
#include "model/untstd.h"

class CElement;
class CUnt;

// What the change list needs of the masks, the substitution planning and
// the shell. Every operation has the answer of a program without them.
class IAenderungsDienste {
public:
    virtual ~IAenderungsDienste() = default;
    // Validates the edited text and stores it into the element (the mask
    // field's StoreEdit).
    virtual void StoreElementFeld(CElement& element, const CFeld& feld) { (void)element, (void)feld; }
    // Stores the edited field into the lesson (SetUntFeldWert); with
    // `folgeperioden` 1 also into its copies in the following periods, with
    // 2 not, without asking; with 0 as a store decides.
    virtual void StoreUntFeld(CUnt& unt, const CFeld& feld, int folgeperioden)
    {
        (void)unt, (void)feld, (void)folgeperioden;
    }
    // The absence, substitution or event of the number takes the edited
    // field; false when there is none of that number.
    virtual bool StoreAbsenzFeld(int nummer, char art, const CFeld& feld)
    {
        return (void)nummer, (void)art, (void)feld, false;
    }
    virtual bool StoreVtrFeld(int nummer, const CFeld& feld) { return (void)nummer, (void)feld, false; }
    virtual bool StoreVeranstaltungFeld(int nummer, const CFeld& feld) { return (void)nummer, (void)feld, false; }
    // Resets the assignment of the substitution; false when there is none.
    virtual bool ResetVtrZuordnung(int nummer) { return (void)nummer, false; }
    // The absence time range of the number is inserted again (`einfuegen`)
    // or deleted; false when there is none.
    virtual bool ZeitraumZuruecknehmen(int nummer, bool einfuegen) { return (void)nummer, (void)einfuegen, false; }
    // Queues the change of a substitution object (absence, substitution,
    // time range) of the number for the database.
    virtual void UpdateDbVtr(int nummer, int aktion, int unterCode, int modus)
    {
        (void)nummer, (void)aktion, (void)unterCode, (void)modus;
    }
    // The display name of a mask field id (the field-definition table).
    [[nodiscard]] virtual std::string FeldName(int feldId) const { return (void)feldId, std::string(); }
    // The views manager's refresh state after an undo (two counters 0, two
    // flags 1).
    virtual void AnsichtenNachUndo() {}
    // Shows the change-list dialog modally: the one the interface
    // registered with SetAenderungsDialog, nothing without one.
    virtual void ShowDialog();
    // The data file is being read.
    [[nodiscard]] virtual bool DokumentWirdGelesen() const { return false; }
};

// The interface's change-list dialog (null: none); returns the one before.
using AenderungsDialogFn = void (*)();
AenderungsDialogFn SetAenderungsDialog(AenderungsDialogFn fn);

// Registers the services (null: none); returns the ones registered before.
IAenderungsDienste* SetAenderungsDienste(IAenderungsDienste* dienste);
// The registered services, or those of a program without masks and
// substitution planning.
IAenderungsDienste& GetAenderungsDienste();

// One recorded change.
class CAenderung {
public:
    // The field id of a flag change (created or deleted).
    static constexpr std::int32_t kFlagFeld = -1;
    // The field id of an element's short name: after the change the element
    // bears the new name.
    static constexpr std::int32_t kKurznameFeld = 12001;
    // The field id of a lesson's placements changed by hand (a lesson moved
    // in a timetable): only the placements are stored back.
    static constexpr std::int32_t kStundenFeld = -2;

    virtual ~CAenderung() = default;

    // Takes the change back by storing the old value again; false when the
    // changed object no longer exists or, for a lower-case kind, when the
    // key is 0. A lesson change also puts the lesson's placements back as
    // they were before it (and keeps those it had until then for the redo).
    [[nodiscard]] bool Rueckgaengig();
    // Makes the change again after it was taken back (Bearbeiten ›
    // Wiederholen): the new value is stored again and a lesson takes the
    // placements back that it had before the undo; false as for
    // Rueckgaengig and for the changes that cannot be repeated (flag changes
    // and the reset of a substitution's assignment).
    [[nodiscard]] bool Wiederholen();
    // "Vtr-Aen", the two kind characters, then " / " name (or key) " / "
    // field name " : " old value " = " new value.
    [[nodiscard]] std::string LogText() const;

    // Upper case: the element kind letter; 'a' absence, 'u' lesson, 'v'
    // substitution, 'w' event, 'x' absence time range; blank when new.
    char m_cArt = ' ';
    char m_cArt2 = ' ';        // for 'a' the kind letter of the absent element
    std::string m_strName;     // short name of an element
    std::int32_t m_nKey = 0;   // number of the changed object; 0 for elements
    std::int32_t m_nFeldId = 0;  // mask field id; kFlagFeld for a flag change
    std::string m_strAlt;
    std::string m_strNeu;
    // A lesson field: the lesson's placements before the change and after
    // it (the state the undo found); m_bMitStd when recorded.
    bool m_bMitStd = false;
    int m_nZeile = 0;  // the coupling line (from 0) the field was stored into
    // A lesson field: 1 the change went into the lesson's copies in the
    // following periods too, 2 it did not, 0 nobody was asked. Undo and
    // redo do the same without asking again.
    int m_nFolgeperioden = 0;
    std::vector<CUntStd> m_aStdVorher;
    std::vector<CUntStd> m_aStdNachher;
    // Taken back and made again together with the entry before it (the
    // lessons of one move).
    bool m_bMitVorigem = false;

private:
    // Stores `alt` over `neu` into the changed object (the undo when
    // `zurueck`, else the redo).
    [[nodiscard]] bool Speichern(bool zurueck);
};

class CAenderungsListe {
public:
    // Field id of a substitution whose assignment an undo resets instead.
    static constexpr std::int32_t kFeldVtrZuordnung = 12457;

    // Recording: unless an undo is running, appends an entry.
    // A mask field of an element (document modified).
    void AddElementFeld(CElement& element, const CFeld& feld);
    // A mask field of a lesson (document modified).
    void AddUntFeld(CUnt& unt, const CFeld& feld);
    // The answer (1 yes, 2 no) whether the newest change of the lesson's
    // field went into the following periods; nothing when the newest entry
    // is another.
    void SetFolgeperioden(const CUnt& unt, std::int32_t feldId, int antwort);
    // A field of absence `nummer` of an element of kind `art` (logged,
    // document modified).
    void AddAbsenzFeld(int nummer, char art, const CFeld& feld);
    // A field of substitution `nummer` (queued only while the data file is
    // not read; logged, document modified).
    void AddVtrAenderung(int nummer, const CFeld& feld);
    // The same from the field id and the two texts (always queued).
    void AddVtrAenderungText(int nummer, std::int32_t feldId, std::string_view alt, std::string_view neu);
    // An element deleted (flag set) or restored.
    void AddElementFlag(bool flag, CElement& element);
    // A lesson deleted (flag set) or restored.
    void AddUntFlag(bool flag, CUnt& unt);
    // An absence time range deleted (flag set) or restored.
    void AddZeitraum(bool flag, int nummer);
    // The placements of lessons changed by hand as one step: each lesson
    // with the placements it had before; those it has now are the ones a
    // redo makes again (document modified).
    void AddStunden(const std::vector<std::pair<CUnt*, std::vector<CUntStd>>>& vorher);

    // Deletes every entry and every entry waiting for a redo (not while an
    // undo runs).
    void Clear();
    // Takes back the n newest steps (an entry with the entries recorded
    // together with it); false for an empty list. The entries taken back
    // wait for a redo until a new change is recorded.
    bool Undo(int anzahl);
    // Makes the n steps taken back last again; false when none waits.
    bool Redo(int anzahl);
    // Shows the change-list dialog; false for an empty list.
    bool ShowDialog();

    [[nodiscard]] const std::vector<std::unique_ptr<CAenderung>>& GetEintraege() const { return m_apEintraege; }
    [[nodiscard]] const std::vector<std::unique_ptr<CAenderung>>& GetWiederholbare() const { return m_apWiederholen; }
    [[nodiscard]] bool IsReplay() const { return m_bReplay; }

private:
    void Append(std::unique_ptr<CAenderung> eintrag);
    void AddFlag(char art, std::string_view name, std::int32_t key, bool flag);

    std::vector<std::unique_ptr<CAenderung>> m_apEintraege;  // oldest first
    std::vector<std::unique_ptr<CAenderung>> m_apWiederholen;  // taken back, the last taken back last
    bool m_bReplay = false;  // on while an undo takes entries back
};

// The program's change list.
CAenderungsListe& TheAenderungsListe();
