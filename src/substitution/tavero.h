#pragma once
// CTavero: the substitution manager. It owns the absences, the events and
// the substitutions of the school year, numbers them, finds them by number
// and keeps the program-wide current absence, event and substitution.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/datum.h"
#include "substitution/vtrzustand.h"

class CAbsenz;
struct CAbsenzTag;
class CDiagItemList;
struct CAufsichtEintrag;
class CKlausur;
class CUntElementeEintrag;
class CAbsZeitraum;
class CStpElVtr;
class CVeranstaltung;
class CVertretung;
class CVerlegung;
class CKalTag;
class CElement;
class CUnt;
struct CWertKorr;

class CTavero {
public:
    // m_Flags2: a period switch of a day change is under way; a file is
    // being read; an import with diagnosis runs.
    static constexpr std::uint8_t kPeriodenWechsel = 0x01;
    // m_Flags1: the day lists are to be rebuilt.
    static constexpr std::uint8_t kListenNeu = 0x01;
    // m_Flags4: a room has a dislocation mark; a lesson-free day has a
    // reason with the letter Z; Delete leaves the substitution check out.
    static constexpr std::uint8_t kRaumVerlegung = 0x01;
    static constexpr std::uint8_t kOhneVtrCheck = 0x02;
    static constexpr std::uint8_t kZaehlFreiTage = 0x08;
    static constexpr std::uint8_t kFlags4Bit4 = 0x10;
    // m_Flags1 bit 5 (not in Light mode) and bit 6 (Light mode).
    static constexpr std::uint8_t kFlags1Bit5 = 0x20;
    static constexpr std::uint8_t kFlags1Light = 0x40;
    // m_Flags2 bit 5, cleared by Reset.
    static constexpr std::uint8_t kFlags2Bit5 = 0x20;
    static constexpr std::uint8_t kLaden = 0x04;
    static constexpr std::uint8_t kImport = 0x08;
    // m_Flags2 bit 4: the import with diagnosis found a conflict.
    static constexpr std::uint8_t kImportKonflikt = 0x10;
    // m_Flags5 bit 2: a school-year change does not read the substitution
    // import file again.
    static constexpr std::uint8_t kKeinSchuljahrImport = 0x04;
    // m_Flags3: Reset does nothing while set.
    static constexpr std::uint8_t kResetSperre = 0x04;
    // m_Flags6 bits 2 and 3, set for the Austrian vocational school.
    static constexpr std::uint8_t kFlags6Oesterreich = 0x04 | 0x08;
    // m_Flags3: the thorough check (duplicates, rooms and the global checks
    // for all periods); the absence header's long names of teachers,
    // classes, rooms; the header printed with a frame ("Ausdruck mit
    // Rahmen"), which leaves ten characters less per header line.
    static constexpr std::uint8_t kGruendlich = 0x02;
    static constexpr std::uint8_t kKopfLangLehrer = 0x08;
    static constexpr std::uint8_t kKopfLangKlassen = 0x10;
    static constexpr std::uint8_t kKopfLangRaeume = 0x20;
    static constexpr std::uint8_t kKopfSchmaler = 0x40;
    // m_Flags3: the day texts are printed with a frame.
    static constexpr std::uint8_t kTagTextRahmen = 0x80;
    // m_Flags6: the substitution subject is entered automatically.
    static constexpr std::uint8_t kFachAutomatisch = 0x04;
    // m_Flags2: the last CheckVtr changed something.
    static constexpr std::uint8_t kVtrGeprueftGeaendert = 0x02;
    // The option byte of the settings (CVtrEinstellungen::m_nOptionen, kept
    // with the data file): an absence reason is obligatory for teachers;
    // absence lists refill on their next activation.
    static constexpr std::uint8_t kGrundPflicht = 0x08;
    static constexpr std::uint8_t kAbsenzenNeuFuellen = 0x10;
    // m_Flags1 as set up.
    static constexpr std::uint8_t kFlags1Standard = 0x1E;
    // Reset option: the school year or the time grid changed.
    static constexpr int kResetNeu = 0x01;
    // GetAbsenz / GetVeranstaltung option: report a missing number (10018);
    // GetAbsenz: look up by absence-range number.
    static constexpr int kMelden = 0x01;
    static constexpr int kNachZeitraum = 0x08;
    // GetAbsenzAm option: absences of an absence range count too.
    static constexpr int kMitZeitraum = 0x01;
    // The ranking factors of teacher proposals: "Bereitschaft",
    // "Freisetzung", "hat Klasse", "hat Fach", "Sperre-Faktor",
    // "Merker-Faktor", "Zähler-Faktor".
    static constexpr std::array<std::int16_t, 7> kStandardGewichte{90, 70, 10, 10, 10, 30, 10};
    // ParseStatKzPunkte reads at most this many fields.
    static constexpr int kStatKzFelder = 9;

    CTavero();
    ~CTavero();
    CTavero(const CTavero&) = delete;
    CTavero& operator=(const CTavero&) = delete;

    // Deletes every absence, event and substitution; without `behalten`
    // also the weights and the statistics codes. The highest numbers, the
    // flags and the substitution mode stay.
    void DeleteAll(bool behalten = false);
    // Prepares reading a file (or re-initialises after a change of school
    // year or time grid with kResetNeu): nothing while the reset lock is
    // set; during an import with diagnosis the records are kept; otherwise
    // everything goes, the calendar is built again and the loading mark set.
    void Reset(int option);
    // The default weights and settings.
    void SetDefaults();
    // The letters and points of m_StatKzText ("X=20;a=-45").
    void ParseStatKzPunkte();
    // Enters or leaves the substitution mode.
    void SetVtrModus(bool an);
    // The working copy of a substitution, made (and kept here) when missing;
    // null for null.
    CVertretung* GetVtrKopie(const CVertretung* vertretung);
    // The teachers' value corrections of the substitution planning: made
    // empty by Rebuild, deleted by DeleteAll (unless kept) and by a reset
    // for a new school year. Null while there is none.
    [[nodiscard]] std::vector<CWertKorr>* GetWertKorr() { return m_pWertKorr.get(); }
    // The absence numbered 0 that stands for no absence; never in the list.
    CAbsenz& GetDefaultAbsenz();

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
    // Takes a read event over.
    CVeranstaltung& AddVeranstaltung(std::unique_ptr<CVeranstaltung> veranstaltung);
    // The events in the order of their sort numbers (equal ones keep
    // their order).
    void SortiereVeranstaltungen();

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
    // Relinks every substitution after a load (before Rebuild).
    void LinkVertretungen();
    // The counting range of the counting period m_nZaehlZeitraum around the
    // calendar's current day: the day, its week (first to seventh weekday),
    // its month, or the school year.
    void GetZaehlBereich(int& von, int& bis) const;
    // The current day left the day counted last (mode 0: any other day, 1:
    // another week, 2: another month): the counters of all teachers are
    // reset. The day and the counting range are remembered.
    void CheckZaehlerTag();
    // Resets the substitution counters of a teacher (null: of all): they
    // are counted again when next asked for.
    void ResetZaehler(CElement* lehrer)
    {
        (void)lehrer;
        m_bZaehlerVeraltet = true;
    }
    // Sets the counting range (day numbers); the counters are counted again.
    void SetZaehlBereich(int von, int bis);
    // Whether the counters were reset since the last call; the answer is
    // given once.
    bool ZaehlerVeraltet();

    // The move list.
    [[nodiscard]] CVerlegung* GetVerlegung(int nummer, int option = 0) const;
    CVerlegung& AddVerlegung(std::unique_ptr<CVerlegung> verlegung);
    [[nodiscard]] const std::vector<std::unique_ptr<CVerlegung>>& GetVerlegungen() const { return m_apVerlegungen; }
    // Every change of substitutions raises the counter; masks refill when it
    // moved since their last fill.
    void Geaendert() { ++m_nAenderung; }

    // The next absence or event number (the counter rises).
    int NeueAbsenzNr();
    int NeueVANr();
    // The event counter falls back by one (an unused number is returned).
    void VANrZurueck();

    // By number; null when there is none (kMelden shows 10018). A missing
    // event is written to the log.
    [[nodiscard]] CAbsenz* GetAbsenz(int nummer, int option = 0) const;
    [[nodiscard]] CVeranstaltung* GetVeranstaltung(int nummer, int option = 0) const;
    [[nodiscard]] CAbsZeitraum* GetAbsZeitraum(int nummer, int option = 0) const;
    // A range appended as it is.
    CAbsZeitraum& AddZeitraum(std::unique_ptr<CAbsZeitraum> zeitraum);
    [[nodiscard]] const std::vector<std::unique_ptr<CAbsZeitraum>>& GetZeitraeume() const { return m_Zeitraeume; }
    // The first range not deleted of the owner, element, day and period;
    // GetZeitraum: of the element, day and period, deleted or not.
    [[nodiscard]] CAbsZeitraum* FindZeitraum(const CUnt* unt, const CElement* element, int tag, int stunde) const;
    [[nodiscard]] CAbsZeitraum* GetZeitraum(const CElement* element, int tag, int stunde) const;

    // ---- The elements' substitution data (tavero_elemente.cpp) ----
    // The record of the element (a student's is its class's), made when
    // missing; null only for null.
    CStpElVtr* GetStpElVtr(CElement* element);
    CStpElVtr& NewStpElVtr(CElement& element);
    [[nodiscard]] CStpElVtr* FindStpElVtr(const CElement* element) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CStpElVtr>>& GetStpElVtrListe() const { return m_StpElVtr; }
    // The element's active absence covering the day and period; absences of
    // an absence range only with kMitZeitraum.
    [[nodiscard]] CAbsenz* GetAbsenzAm(const CElement* element, int tag, int stunde, int optionen = 0) const;
    // The element has an active absence or a substitution (as planned or
    // substituting teacher, class or room) between the two day numbers.
    [[nodiscard]] bool HatVertretung(const CElement& element, int vonTag, int bisTag) const;
    // The element's active absence covering the whole day (one of several
    // days, or a single day from the first to the last period); none of a
    // range.
    [[nodiscard]] CAbsenz* GetTagesAbsenz(const CElement* element, int tag) const;
    // The day's short date, " / " and the label of the period on its
    // weekday (empty when the weekday has no such period).
    [[nodiscard]] static std::string TagStundeText(int tag, int stunde);
    // Bit kZaehlFreiTage of m_Flags4: a day of the school year whose reason
    // for being free has the letter Z.
    void CheckTagesMarken();
    // The day entry of the absence of that number on the day; null when
    // either is missing.
    [[nodiscard]] CAbsenzTag* GetAbsenzTag(int nummer, int tag) const;
    // Every active absence builds its day entries over its own days
    // (CAbsenz::kTageRefresh refreshes them); a deleted one has none.
    void BuildAbsenzTage(int optionen);
    // The last absence that has a number but no element; null when none.
    [[nodiscard]] CAbsenz* FindOffeneAbsenz() const;
    // The first event without number that is not deleted; null when none.
    [[nodiscard]] CVeranstaltung* FindOffeneVeranstaltung() const;

    // ---- The consistency check (tavero_pruefung.cpp) ----
    // After a load: absences beyond number 9999 are numbered afresh (not in
    // database mode), unnumbered and duplicate numbers get new ones, every
    // absence is checked (CAbsenz::CheckNachLaden) and joins its event.
    // More than three absences without reason end with one box that counts
    // them. Non-zero when an absence was found faulty; nothing under the
    // reset lock.
    int CheckAbsenzen();
    // Another active absence has the absence's number.
    [[nodiscard]] bool IstNummerDoppelt(const CAbsenz& absenz) const;
    // Checks and repairs the substitutions of a day range (of the period at
    // the index, -1 for all): with an index, or in the thorough mode, first
    // every substitution and absence range; then the substitutes (and, for
    // a single day or all periods, the class cancellations) of every day of
    // the range inside the school year. Non-zero when something changed;
    // the result is kept in kVtrGeprueftGeaendert of m_Flags2.
    int CheckVtr(int vonTag, int bisTag, int periode = 0);
    // Validates every substitution: a period beyond the time grid, a
    // free-standing one without its lesson, one of a teacher's absence that
    // belongs to none, one made for an absence range that is gone.
    int CheckVtrLoeschen();
    // Dissolves the absence ranges without lesson, absence or substitution.
    int CheckZeitraeume();
    // Substitution rooms used by others are taken away.
    int CheckVtrRaeume();
    // Of equal substitutions the later one is marked deleted and leaves its
    // day entries; nothing is freed.
    void RemoveDoppelteVtr();
    // The substitutes of the day's absences; nothing for a day checked
    // already (unless thorough). Sets the day's checked bit.
    int CheckTagVtr(CKalTag* tag);
    // The class cancellations of the day's absences.
    int CheckTagKlassen(CKalTag* tag);
    // The day entry's substitutions inside its periods become unconfirmed;
    // the refresh confirms those the entry still needs; CheckVertreter
    // deletes the rest.
    void MarkVertretungen(CAbsenzTag& eintrag);
    // (absenz_vertretungen.cpp) The entry gets the records it still lacks
    // (ErgaenzeVertretungen); its records that carry the absence's number
    // are confirmed.
    void RefreshAbsenzTag(CAbsenzTag& eintrag);
    // Every lesson the absent teacher holds in the entry's periods on a
    // school day gets its record, open (no substitute; the lesson's classes
    // and room as they were planned), counted as substitution and marked as
    // caused by a teacher's absence; a record
    // of the lesson and teacher there is taken instead of a new one. Each
    // carries the absence's number and belongs to the entry. The number of
    // records made.
    int ErgaenzeVertretungen(CAbsenzTag& eintrag);
    // Records that left their absence: one that belongs to no absence any
    // more and still waits for its substitute, as the absence made it, is
    // removed; a planner's choice stays for the check.
    void OffeneOhneAbsenzEntfernen(const std::vector<CVertretung*>& vertretungen);
    int CheckVertreter(CAbsenzTag& eintrag);
    // The entry's class cancellations whose classes are no longer all
    // absent stop being cancellations; thorough: equal ones are dissolved.
    int CheckKlassen(CAbsenzTag& eintrag);
    // 1 when not all classes of the cancellation are absent any more (the
    // cancellation mark is cleared); the absences found join its numbers.
    int CheckKlassenAbsent(CVertretung& vertretung);
    // The absence entries of the substitution's day whose element and
    // periods it concerns take it, and it takes their numbers; the count.
    int FindAbsenzTage(CVertretung& vertretung);
    // The substitution is marked deleted and leaves every day entry.
    void VtrEntfernen(CVertretung& vertretung);
    // The absence range of the substitution's lesson, day and period.
    [[nodiscard]] CAbsZeitraum* FindVtrZeitraum(const CVertretung& vertretung) const;
    // The range's first substitution exists and has no absence; the range
    // has a substitution.
    [[nodiscard]] bool ZeitraumVtrOhneAbsenz(const CAbsZeitraum& zeitraum) const;
    [[nodiscard]] bool HatZeitraumVtr(const CAbsZeitraum& zeitraum) const;

    // ---- Substitutions other modules make (tavero_einsaetze.cpp) ----
    // A free-standing record of the slot not deleted, whose substitute and
    // substitution room are the given ones where given; null when none.
    [[nodiscard]] CVertretung* FindSondereinsatz(int stunde, const CElement* vertreter, const CElement* raum,
                                                 const CElement* fach, const CElement* klasse, int tag) const;
    // A special duty of the substitute in the room, unless one is there
    // (null then, and without a calendar day).
    CVertretung* NeuerSondereinsatz(int stunde, CElement* vertreter, CElement* raum, CElement* fach, CElement* klasse,
                                    int tag);
    // A room booking of the web import: mode 0 makes a booking duty per
    // period, mode 1 tests: 1 the teacher is absent, 2 the room is in use.
    // A booking outside the school year or the time grid is refused: mode
    // 0 makes nothing, mode 1 gives 2.
    struct CBuchung {
        int m_nTag = 0;  // day number
        int m_nStundeVon = 0;
        int m_nStundeBis = 0;
        CElement* m_pLehrer = nullptr;
        CElement* m_pRaum = nullptr;
        CElement* m_pFach = nullptr;
        std::string m_strText;
    };
    static constexpr int kBuchungAnlegen = 0;
    static constexpr int kBuchungPruefen = 1;
    int PruefeBuchung(const CBuchung& buchung, int modus);
    // A supervision record of the corridor for the teacher (or the
    // supervision entry's teacher when `aufsicht` is given); null without
    // corridor or calendar day.
    CVertretung* NeueAufsichtsVtr(CElement* gang, CElement* lehrer, int tag, int stunde,
                                  const CAufsichtEintrag* aufsicht = nullptr);
    // A free-standing copy of the record with the room as its substitution
    // room; null without calendar day.
    CVertretung* KopiereVtrMitRaum(const CVertretung& vertretung, CElement* raum);
    // The planning dialog gives the record a substitution room (several
    // marked rows: each of them); an occupied room asks RaumKonflikt.
    void SetzeRaum(CVertretung& vertretung, CElement* raum);
    void SetzeRaumMarkierte(CElement* raum);
    // A record for the lesson's coupling entry at the slot, with what the
    // change record (classes, subject, teacher, room) names, for a view of
    // the kind letter. Null without calendar day or when the new substitute
    // is not free (nothing is left behind).
    CVertretung* NeueVtrFuerUnterricht(int tag, int stunde, CUnt* unt, const CUntElementeEintrag* eintrag,
                                       const CUntElementeEintrag& aenderung, char art);
    // The room window changed the room of the lesson's room row (index from
    // 0) at the week slot to `raum` (null: taken away): on the current day
    // every teacher whose coupling line uses the row has the change as a
    // room substitution, his record of the lesson there taking the room.
    void RaumAenderung(CUnt& unt, int raumZeile, int slot, CElement* raum);
    // The room is occupied at the record's slot: Yes lets it be used twice;
    // No gives every lesson of the room there a record without room.
    void RaumKonflikt(CVertretung& vertretung, CUnt* unt, CElement* raum);
    // The lesson magnifier: the texts of its current row (teacher, subject,
    // classes, room) and what the view shows: its kind letter, its own
    // element (or null), the element of its frame, and the slot of its
    // state query.
    struct CLupenZeile {
        std::string m_strLehrer;
        std::string m_strFach;
        std::string m_strKlassen;
        std::string m_strRaum;
    };
    struct CLupenSicht {
        char m_cArt = 0;
        CElement* m_pElement = nullptr;
        CElement* m_pRahmenElement = nullptr;
        CElement* m_pFensterElement = nullptr;  // the current element of the magnifier's window
        int m_nTag = 0;
        int m_nStunde = 0;
    };
    // The row makes the change record; names of the view's own kind that
    // no element has are created first (with the right to create elements
    // of that kind in database mode), the teacher "?" never.
    void LupenZeileLesen(const CLupenZeile& zeile, const CLupenSicht& sicht, CUntElementeEintrag& aenderung);
    // A record for the lesson at the day and period from the row; null when
    // the row names no teacher or the record cannot be made.
    CVertretung* VtrAusLupe(CUnt* unt, int tag, int stunde, const CLupenZeile& zeile, const CLupenSicht& sicht);
    // The own day entries of the free-standing records made here: each
    // record has one on its calendar day, holding it alone.
    [[nodiscard]] const std::vector<std::unique_ptr<CAbsenzTag>>& GetEigeneTage() const { return m_EigeneTage; }
    // After the calendar was built again: the own day entries join their
    // new days; those whose day is gone go.
    void EigeneTageAnhaengen();

    // ---- Exams (tavero_klausur.cpp) ----
    // The supervision duty of the teacher at the exam's period; nothing
    // without exam.
    CVertretung* NeuerKlausurEinsatz(int stunde, CElement* lehrer, CElement* raum, CElement* fach, CKlausur* klausur);
    // The duties of the exam's slot: made once, a deleted one restored;
    // absent supervisors are reported (20018) and left out, substituting
    // ones (10075) lose their substitutions. The number made or restored.
    int SondereinsaetzeFuerKlausur(CKlausur& klausur, int slot);
    [[nodiscard]] CVertretung* FindKlausurVtr(int stunde, const CKlausur& klausur) const;
    // The duties of the exams chosen in the exam planning window, with a
    // box that counts exams and duties.
    void KlausurenUebernehmen();
    // Dissolves the exam's duties; the substitute's absence goes only when
    // it is a range absence covering the exam's day alone.
    void LoescheKlausurVtr(int klausurNr);
    // A course slot of the exam results: its teacher's lessons there are
    // cancelled (a class without teacher: the teacher of the subject for
    // the class).
    struct CKursSlot {
        int m_nTag = 0;
        int m_nStunde = 0;
        CUnt* m_pUnt = nullptr;
        CElement* m_pKlasse = nullptr;
        CElement* m_pLehrer = nullptr;
    };
    void KursEntfall(const CKursSlot& slot);

    // ---- Import with diagnosis (tavero_import.cpp) ----
    // 1 when the absence is not to be imported: no element, an equal one
    // exists, or it overlaps one (added to the diagnosis).
    int PruefeImportAbsenz(const CAbsenz* absenz);
    [[nodiscard]] int IstVertretungVorhanden(const CVertretung& vertretung) const;
    [[nodiscard]] int IstAbsBereichVorhanden(const CAbsZeitraum& zeitraum) const;
    [[nodiscard]] int IstVeranstaltungVorhanden(const CVeranstaltung& veranstaltung) const;
    void AddImportDiag(const CAbsenz& absenz);
    void ClearImportMarks();
    void DeaktiviereImport();
    // The diagnosis of the running import; null outside one.
    [[nodiscard]] CDiagItemList* GetImportDiag() const { return m_pImportDiag.get(); }
    std::unique_ptr<CDiagItemList>& ImportDiag() { return m_pImportDiag; }

    // One entry of the substitution planning's context menu; id 0 is a
    // separator.
    struct SMenuePunkt {
        int id = 0;
        std::string text;
        bool operator==(const SMenuePunkt&) const = default;
    };
    // The context menu of the calendar grid, the planning dialog, the main
    // frame and the mask grids in the substitution mode; its commands go to
    // the main frame. Empty in the info display.
    [[nodiscard]] static std::vector<SMenuePunkt> ContextMenu(bool infoModus);

    // ---- Around a load and the planning (tavero_planung.cpp) ----
    // After every load: the default absence, the absences' day entries,
    // elements and events, the highest absence number, the substitution
    // masks, the marks of counted free days.
    void Rebuild();
    // When a screen set is restored: the standard windows of the planning.
    void OeffneFenster();
    // After an undo or an import of course planning: the loading mark goes,
    // the lists are rebuilt and checked over the school year.
    void AfterRead();
    // When the planning starts on a loaded file: the list kind, the
    // statistics codes, the weights, and the period of the current day.
    void InitPlanung();
    // The substitutions of the periods whose data changed are checked, of
    // the whole school year when all changed; the marks are cleared.
    // Non-zero when a check changed something.
    int CheckPerioden();

    CAbsenz* m_pAktAbsenz = nullptr;               // the program's current absence
    CVeranstaltung* m_pAktVeranstaltung = nullptr;  // the program's current event
    CVertretung* m_pAktVertretung = nullptr;        // the program's current substitution
    // Set by the open proposal grid of substitutions: refreshes it (the
    // substitution mask calls it when its current record changed).
    std::function<void()> m_fnVorschlag;
    void VorschlagAktualisieren() const
    {
        if (m_fnVorschlag) m_fnVorschlag();
    }
    CAbsZeitraum* m_pAktZeitraum = nullptr;         // the absence range read last
    // The substitutions of the marked rows of a substitution mask.
    std::vector<CVertretung*> m_apMarkiert;
    // Counting range and printed-list range (day numbers).
    int m_nZaehlVon = 0;
    int m_nZaehlBis = 0;
    int m_nZaehlTag = 0;  // the day CheckZaehlerTag saw last
    int m_nListeVon = 0;
    int m_nListeBis = 0;
    int m_nAenderung = 0;
    int m_nVtrZaehler = 0;    // highest substitution number
    int m_nMaxAbsenz = 0;
    int m_nMaxZeitraum = 0;   // highest absence-range number
    int m_nVAZaehler = 0;     // highest event number
    int m_nMaxVerlegung = 0;  // highest move number
    // Period of the substitution counters: 0 day, 1 week, 2 month, 3 year.
    int m_nZaehlZeitraum = 1;
    bool m_bVtrModus = false;
    bool m_bLoeschen = false;  // DeleteAll runs
    bool m_bZaehlerVeraltet = false;  // the counters were reset since ZaehlerVeraltet asked
    char m_cListArt = 0;  // kind of the elements whose substitution lists are shown
    std::array<std::int16_t, 7> m_Gewichte = kStandardGewichte;
    std::string m_StatKzText;
    std::vector<char> m_StatKzBuchst;
    std::vector<std::int32_t> m_StatKzPunkte;
    // Read absence number to the number given here, during an import.
    std::unordered_map<int, int> m_Umnummerung;
    std::vector<std::string> m_Texte;
    std::uint8_t m_Flags1 = kFlags1Standard;
    std::uint8_t m_Flags2 = 0;
    std::uint8_t m_Flags3 = 0;
    std::uint8_t m_Flags4 = 0;
    std::uint8_t m_Flags5 = 0;
    std::uint8_t m_Flags6 = 0;
    // Absences without reason one CheckAbsenzen run found.
    int m_nPruefung = 0;
    // Size of the absence header of the printed day lists, in percent.
    int m_nAbsKopf1 = 100;
    // Size of the day texts of the printed day lists, in percent.
    int m_nAbsKopf2 = 0;
    // Settings of the proposal views; the second is the maximum counter
    // per teacher.
    std::array<std::int16_t, 4> m_Vorschlag{3, 10, 9, 99};
    // The substitution-state query of the planning; emptied with the data.
    CVtrZustand m_Zustand;

private:
    std::unique_ptr<std::vector<CWertKorr>> m_pWertKorr;
    std::unique_ptr<CAbsenz> m_pDefaultAbsenz;
    std::vector<std::unique_ptr<CVertretung>> m_VtrKopien;
    std::vector<std::unique_ptr<CAbsenz>> m_apAbsenzen;
    std::vector<std::unique_ptr<CVeranstaltung>> m_apVeranstaltungen;
    std::vector<std::unique_ptr<CVertretung>> m_apVertretungen;
    std::vector<std::unique_ptr<CAbsZeitraum>> m_Zeitraeume;
    std::vector<std::unique_ptr<CVerlegung>> m_apVerlegungen;
    std::vector<std::unique_ptr<CStpElVtr>> m_StpElVtr;
    std::vector<std::unique_ptr<CAbsenzTag>> m_EigeneTage;
    std::unique_ptr<CDiagItemList> m_pImportDiag;

    // The new free-standing record gets its own day entry; false without
    // calendar day (the record is then left out of the list again).
    bool EigenerTag(CVertretung& vertretung);
    [[nodiscard]] bool HatEigenenTag(const CVertretung& vertretung) const;
    void EigeneTageLeeren();
};

// The program's substitution manager.
CTavero& TheTavero();
