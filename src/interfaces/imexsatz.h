#pragma once
// CImExSatz: the one neutral record every import and export passes through.
// The fields, lookup modes and options are the record's core
// (CImExSatzKern, model/imexsatzkern.h), which the model reads and writes.
// An export lets the record walk the model list of its kind; at each step
// the record holds the entity's data as numbered text fields, which the
// worker formats into its file. An import fills the fields from a line and
// lets the record find or create the model object, which takes the fields
// over. Every stored field begins with a mode letter that tells the import
// how to merge it: 'R' replace, 'D' delete, 'A' append, 'N' only into an
// empty text.
//
// The record also keeps the state of an import pass (the lesson being
// assembled, the lists to rebuild) and commits it once at the end.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/imexsatzkern.h"

class CDatum;
class CElement;
class CElListe;
class CUnt;
class CUntListe;

// Kinds of the interchange record.
inline constexpr int kImExRaum = 1;
inline constexpr int kImExFach = 2;
inline constexpr int kImExLehrer = 3;
inline constexpr int kImExKlasse = 4;
inline constexpr int kImExUntZeile = 5;
inline constexpr int kImExAbteilung = 6;
inline constexpr int kImExGang = 8;
inline constexpr int kImExGruppe = 9;
inline constexpr int kImExStudent = 10;
inline constexpr int kImExStunde = 11;
inline constexpr int kImExAlias = 12;
inline constexpr int kImExLehrbefaehigung = 15;
inline constexpr int kImExFerien = 16;
inline constexpr int kImExSchule = 17;
inline constexpr int kImExStTafel = 18;
inline constexpr int kImExZeitraster = 19;
inline constexpr int kImExAbsenz = 21;
inline constexpr int kImExVertretung = 22;
inline constexpr int kImExPeriode = 23;
inline constexpr int kImExKurswahl = 24;
inline constexpr int kImExZeitwunschLehrer = 25;
inline constexpr int kImExZeitwunschFach = 28;
inline constexpr int kImExUntFolg = 29;
inline constexpr int kImExBandBed = 30;
inline constexpr int kImExKlausur = 31;
inline constexpr int kImExEreignis = 32;

class CImExSatz : public CImExSatzKern {
public:
    // Options (bits of the options word).
    static constexpr int kOptZeileGanz = 0x1;       // lessons: a coupling line of several classes as one record
    static constexpr int kOptSchuelerListe = 0x2;   // lesson import: a course without student list gets one
    static constexpr int kOptNurKlassenAlias = 0x4; // aliases: only class aliases
    static constexpr int kOptErsteZeile = 0x8;      // placements: those of the first line and class only
    static constexpr int kOptListen = 0x10;         // lessons and sequences: several values as one list
    static constexpr int kOptAliasErgaenzen = 0x200; // alias import: add the classes to an existing alias
    static constexpr int kOpt12Stunden = 0x1000;    // time grid: a 12-hour clock
    static constexpr int kOptOhneZeit = 0x4000;     // placements: a line without any gives one record too
    static constexpr int kOptNormalisiert = 0x20;  // element import: retry with the normalised name
    static constexpr int kOptNichtAnlegen = 0x40;  // element import: never create

    // Positions.
    static constexpr int kVorAnfang = -1;
    static constexpr int kEnde = -100;
    // The step of the class position that passes a whole coupling line.
    static constexpr int kZeileGanz = 1000;

    // Kind 0 (CImExSatzLeer), auto-commit on.
    CImExSatz();
    explicit CImExSatz(int art);
    // CImExSatzOpt: auxiliary records made inside an import use auto-commit 0.
    CImExSatz(int art, int autoCommit);
    // With auto-commit the pending import changes are committed.
    virtual ~CImExSatz();
    CImExSatz(const CImExSatz&) = delete;
    CImExSatz& operator=(const CImExSatz&) = delete;

    // Copies kind, line, fields, lookup modes, options, list pointers,
    // positions, lesson and entity pointers; the copy commits nothing.
    void CopyTo(CImExSatz& ziel) const;

    // ---- Kind, line, fields ----
    [[nodiscard]] int GetSatzArt(int ganz) const override;
    [[nodiscard]] CElement* HilfsElement(int art, std::string_view name, int wie) override;
    // A new pass: commits a changed kind (auto-commit), sets kind word,
    // list pointer and field count, and moves before the first entity.
    virtual int SetSatzArt(int art);
    [[nodiscard]] virtual bool IsValid() const;
    [[nodiscard]] virtual int GetFeldAnzahl() const;
    virtual void Reset();
    // Empties every field (the count stays) and the three element pointers,
    // unless the fields are kept.
    virtual void ClearFelder();
    // Field 2's flag letters hold 'I'.
    [[nodiscard]] virtual bool IsFlagI() const;
    // Ends an import pass: the open lesson is finished and the changed
    // lists are rebuilt once.
    virtual void CommitKind();
    // Forgets the pending changes without rebuilding.
    virtual void ClearPending();
    // FindElement; a found element writes itself into the record. 1 when
    // found, else 0.
    virtual int LoadElement(std::string_view schluessel, int modus);
    // The element of the record's list named by the key in the lookup mode
    // (0 short name, 1 foreign key, 2 alias); an empty key uses the line and
    // its kind. Null when none or without a kind.
    [[nodiscard]] virtual CElement* FindElement(std::string_view schluessel, int modus);
    // The element of the short name, created when missing (options 0x20 and
    // 0x40): 0 found, 1 not.
    virtual int FindOrCreateElement(std::string_view name, CElement*& element);
    // The element the line names, found or created, reads the fields
    // (`readFields`): 0 imported, 1 nothing to import.
    virtual int ImportElement(CElement*& element, int readFields);
    virtual void ResetPos();
    // The records the kind's walk yields (0 for an empty walk or a kind
    // without a walk); the walk starts anew afterwards.
    virtual int Count();
    // Deletes the element or lesson the line names: 0 done (and for kinds
    // that delete nothing), -6 nothing found, -7 the delete was refused.
    virtual int DeleteEntity();
    // The lesson the key names in the line kind (1 foreign key, 2 alias,
    // 0 number), else a new lesson: 0 found or made.
    virtual int FindOrCreateUnterricht(std::string_view schluessel, CUnt*& unt);
    // A lesson record (kind 5, key "-1") of one period for the teacher,
    // class and subject: its import makes the lesson.
    CUnt* KursAnlegen(std::string_view lehrer, std::string_view klasse, std::string_view fach) override;

    // ---- Walks, export fills and imports per kind ----
    // True once the walk has passed its end.
    [[nodiscard]] virtual bool IsEnd() const { return m_nPos == kEnde; }
    virtual int ExportElement();
    virtual void FinishUnterricht(CUnt*& unt);
    virtual int ImportUnterricht(CUnt*& unt);
    virtual int ExportUnterricht();
    virtual int ImportAlias();
    virtual int ExportAlias();
    virtual int ImportFerien();
    virtual int ExportFerien();
    virtual int ImportGruppe();
    virtual int ExportGruppe();
    virtual int ExportSchuldaten();
    virtual int ImportSchuldaten();
    // Imports nothing: 0 for a valid record, else 1.
    virtual int ImportOhne();
    virtual int ExportZeitraster();
    virtual int ExportAbsenz();
    virtual int ExportVertretung();
    virtual int ExportPeriode();
    virtual int ImportUntFolg();
    virtual int ExportUntFolg();
    virtual int ExportBandBed();
    virtual int ImportBandBed();
    virtual int ExportKlausur();
    virtual int ImportKlausur();
    // Events are written by the interfaces that export them.
    virtual int ExportEreignis();

    // The kind's next step: 0 moved to an entity, 1 at the end.
    int NextStep();

    void SetStartPos(int position, int sub1, int sub3);
    [[nodiscard]] int GetGesichertePeriode() const { return m_nGesichertePeriode; }
    void SetGesichertePeriode(int periode) { m_nGesichertePeriode = periode; }
    // The lesson named by the key in the lookup mode (0 number, 1 foreign
    // key, 2 alias); null for none or an empty key.
    [[nodiscard]] static CUnt* FindUnterricht(std::string_view schluessel, int modus);

    // Marks the walk as past its end.
    void SetEnde() { m_nPos = kEnde; }
    [[nodiscard]] int GetPos() const { return m_nPos; }
    // The placement walk stands on a coupling line without placements
    // (option kOptOhneZeit): the record holds the lesson, no placement.
    [[nodiscard]] bool IsOhneZeit() const;
    void SetFelderBehalten(int behalten) { m_bFelderBehalten = behalten; }
    [[nodiscard]] CElListe* GetElListe() const { return m_pElListe; }
    [[nodiscard]] bool IsGeaendert() const { return m_bGeaendert != 0; }

    // Free for the interface code; ClearFelder nulls them.
    std::array<CElement*, 3> m_apElemente{};
    // The entity whose data the record holds.
    void* m_pAktuell = nullptr;

private:
    // Marks the walk's end: 1.
    int WalkEnde();
    int NextElement();
    int NextUnterricht();
    int NextUntZeile();
    // Moves to the index: 0, or the end (1) at `anzahl`.
    int PosSetzen(int index, int anzahl);
    // The next element of the list of the kind letter that is not deleted.
    int NextImListe(char art);
    int NextGruppe();
    int NextAlias();
    int NextFerien();
    int NextZeitraster();
    int NextAbsenz();
    int NextVertretung();
    int NextPeriode();
    int NextUntFolg();
    int NextBandBed();
    int NextKlausur();
    int NextEreignis();
    // The lesson at the walk's position, or null.
    [[nodiscard]] CUnt* UntAnPos() const;

    int m_nArt = 0;
    CElListe* m_pElListe = nullptr;
    CUntListe* m_pUntListe = nullptr;
    int m_bGeaendert = 0;
    int m_nPos = kVorAnfang;
    bool m_bElListeGeaendert = false;
    bool m_bUntListeGeaendert = false;
    int m_bAutoCommit = 1;
    bool m_bBandBedGeaendert = false;
    int m_nGesichertePeriode = -1;
    std::string m_strUntSchluessel;
    int m_bFelderBehalten = 0;
};

// Export entries collected per element before they are written.
struct CImExPosten {
    CImExPosten(CElement* element, int wert1, int wert2, std::string text)
        : m_pElement(element), m_nWert1(wert1), m_nWert2(wert2), m_strText(std::move(text))
    {
    }
    CElement* m_pElement;  // not owned
    int m_nWert1;
    int m_nWert2;
    std::string m_strText;
    int m_nWert3 = 0;  // free; an export may keep the entry's kind here
    std::string m_strText2;
    CUnt* m_pUnt = nullptr;  // not owned; the lesson of an entry of lessons
};

struct CImExGruppe {
    explicit CImExGruppe(CElement* element) : m_pElement(element) {}
    CElement* m_pElement;  // not owned
    std::vector<CImExPosten> m_aPosten;
};
