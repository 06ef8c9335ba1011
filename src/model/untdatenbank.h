#pragma once
// What the model asks of the database layer: whether the program works in
// database mode and synchronises, a block of new lesson numbers with their
// change counters from the lesson table, the queueing of changed lessons,
// elements, aliases, students and the other stored objects (CDb::UpdateDb),
// and the user's right to create or edit (CDbTabUser::CheckEdit). The
// database layer derives from CUntDbDienst and registers its object with
// SetUntDbDienst while it is connected; without one the program works on the
// data file and every call here has no effect.
//
// The reserve of numbers lives here: CUnt::AssignNr takes the reserved
// numbers one by one and asks for a new block of five when none is left.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class CBandBed;
class CElement0;
class CUnt;

// One reserved lesson number with its change counter.
struct ReservierteUntNummer {
    std::int32_t nummer = 0;
    std::int32_t zaehler = 0;
};

class CUntDbDienst {
public:
    // CDb::UpdateDb action code and modes for lessons.
    static constexpr int kAktionUnt = 200;
    static constexpr int kModusAendern = 1;
    static constexpr int kModusNeu = 2;
    static constexpr int kModusLoeschen = 4;

    virtual ~CUntDbDienst() = default;

    [[nodiscard]] virtual bool IsDbModus() const = 0;
    // Synchronisation with the database is on.
    [[nodiscard]] virtual bool IsSynchron() const = 0;
    // Fills every entry with a new lesson number and its change counter,
    // reserved in the lesson table; false when the database refused.
    virtual bool ReserviereNummern(std::span<ReservierteUntNummer> nummern) = 0;
    // A new key of the table of the action code (an absence's or an
    // event's number), reserved in the database for this user, so that no
    // other user is given it; 0 when the database gave none.
    virtual std::int32_t NeueNummer(int aktion)
    {
        (void)aktion;
        return 0;
    }
    // Queues one lesson change for the database.
    virtual int UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen) = 0;
    // Writes the common-data block (0: every block) of the school's
    // settings; the rows written.
    virtual int WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block)
    {
        (void)ersterZaehler, (void)block;
        return 0;
    }
    // Queues one change of any other stored object (element, alias, student,
    // lesson group, ...) for the database.
    // Brackets one user action (a code such as 36, entering the teaching
    // qualifications) whose changes the database keeps together; 0 when the
    // database refuses the action (it may need exclusive use).
    virtual int BeginAktion(int aktion, int a, int b) { return (void)aktion, (void)a, (void)b, 1; }
    virtual void EndAktion(int aktion, int a, int b) { (void)aktion, (void)a, (void)b; }
    virtual int UpdateDbObjekt(CElement0& objekt, int aktion, int unterCode, int modus, int optionen)
    {
        (void)objekt, (void)aktion, (void)unterCode, (void)modus, (void)optionen;
        return 0;
    }
    // Queues a change of a band condition (action 9): changed, new or
    // deleted.
    virtual int UpdateDbBandBed(CBandBed& bedingung, int modus)
    {
        (void)bedingung, (void)modus;
        return 0;
    }
    // Queues a change of a whole list (the elements of a kind letter), such as
    // a new order after a sort.
    virtual int UpdateDbListe(char art, int aktion, int modus, int optionen)
    {
        (void)art, (void)aktion, (void)modus, (void)optionen;
        return 0;
    }
    // Queues a change of one calendar day (its marks, free periods, reason,
    // note or day texts), named by its day number.
    virtual int UpdateDbTag(int tag, int aktion, int unterCode, int modus, int optionen)
    {
        (void)tag, (void)aktion, (void)unterCode, (void)modus, (void)optionen;
        return 0;
    }
    // Queues a change of an exam (action 19), named by its number; sub-code
    // 59 its supervisions.
    virtual int UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus)
    {
        (void)nummer, (void)aktion, (void)unterCode, (void)modus;
        return 0;
    }
    // 0 when the current user may not create or edit the object (or objects
    // of the kind or action code `art` when `objekt` is null).
    virtual int CheckEdit(const CElement0* objekt, int art, int unterArt, int modus)
    {
        (void)objekt, (void)art, (void)unterArt, (void)modus;
        return 1;
    }
    // The same with the flags of the check (bit 0 the view, bit 1 the edit
    // rights, bit 7 no message) and its mode (bit 0: only a test, the
    // current right stays).
    virtual int CheckEditModus(const CElement0* objekt, int art, int unterArt, int flags, int modus)
    {
        (void)modus;
        return CheckEdit(objekt, art, unterArt, flags);
    }
    // 0 when the current user may not edit the lesson.
    virtual int CheckEditUnt(const CUnt& unt, int art, int unterArt, int modus)
    {
        (void)unt, (void)art, (void)unterArt, (void)modus;
        return 1;
    }
    // Takes the right `recht` as the user's current activity; 0 (after the
    // message) while the group lacks nothing but another user's activity
    // excludes it. Flag bit 0: a test, the right is not published.
    virtual int CheckRecht(int recht, int unter, int flags)
    {
        (void)flags;
        return HatRecht(recht, unter, 1);
    }
    // Forgets the access right a window checked when it opened (its window
    // closes).
    virtual void ResetRecht() {}
    // Registers a listener (a window descriptor) with the table of the
    // action code; 1 when it was newly registered, with the table's change
    // counter in `zaehler` (reset there); 0 when it was registered already.
    virtual int QueueElement(const void* hoerer, int& zaehler, int aktion)
    {
        (void)hoerer, (void)zaehler, (void)aktion;
        return 0;
    }

    // 0 when the current user may not work in the period with this
    // database key.
    virtual int HatPeriodenRecht(int periodeDbNr)
    {
        (void)periodeDbNr;
        return 1;
    }
    // 0 when the current user lacks the right `recht` (sub-right `unter`).
    // The flags in `modus`: bit 0 the view rights, bit 1 the edit rights,
    // bit 7 (0x80) no message; without bit 7 a refusal is shown.
    virtual int HatRecht(int recht, int unter, int modus)
    {
        (void)recht, (void)unter, (void)modus;
        return 1;
    }
    // 0 (after the message naming them) when other users work on the same
    // school, school year and version; the flag shows the message.
    virtual int CheckAlleinBenutzer(int recht, int unter, int flag)
    {
        (void)recht, (void)unter, (void)flag;
        return 1;
    }
    // The full load of a login runs: the elements' links come from the
    // database's ids, not from the names.
    [[nodiscard]] virtual bool IsDbLaden() const { return false; }
    // The most characters the database keeps of the text of the mask field
    // (field id); 0 when it keeps any length.
    [[nodiscard]] virtual std::size_t TextGrenze(int feldId) const
    {
        (void)feldId;
        return 0;
    }
};

// The registered service, or null.
CUntDbDienst* GetUntDbDienst();
// Registers the service (null unregisters it) and empties the reserve.
void SetUntDbDienst(CUntDbDienst* dienst);
// True while a service is registered and reports database mode.
bool IsUntDbModus();
// True while a registered service runs the full load of a login.
bool IsUntDbLaden();
// In database mode: false, after a message naming the field and the limit,
// when the text is longer than the database keeps of the mask field
// (`feldId`, headed `feldName`). Always true outside database mode.
bool DbTextPasst(int feldId, std::string_view feldName, std::string_view text);

// The next reserved number, reserving a block of five first when none is
// left; `nehmen` takes it out of the reserve. False without database mode
// or when the database refused.
bool NaechsteUntNummer(ReservierteUntNummer& nummer, bool nehmen);

// A new key of the table of the action code, reserved in the database for
// this user; 0 without database mode or when the database gave none.
std::int32_t NeueDbNummer(int aktion);

// The model's entry to the database queue. Every call is forwarded to the
// registered service in database mode and has no effect (result 0) otherwise.
class CDb {
public:
    // Action codes.
    static constexpr int kAktionFormat = 10;   // timetable formats
    static constexpr int kAktionMaske = 11;    // mask definitions
    static constexpr int kAktionAlias = 7;
    static constexpr int kAktionUntGruppe = 8;
    static constexpr int kAktionAbsenz = 14;
    static constexpr int kAktionAbsenzZeit = 15;
    static constexpr int kAktionLehrplan = 16;
    static constexpr int kAktionVertretung = 17;
    static constexpr int kAktionBandBed = 9;  // a band condition
    static constexpr int kAktionKalTag = 18;  // a calendar day; sub-code 58 its day texts
    static constexpr int kAktionStudent = 103;
    static constexpr int kAktionElement = 150;
    static constexpr int kAktionUnt = CUntDbDienst::kAktionUnt;
    // Sub-codes.
    static constexpr int kUnterLehrplanWert = 57;
    static constexpr int kUnterStudentKurse = 170;
    static constexpr int kUnterUntElemente = 201;
    // Modes.
    static constexpr int kModusAendern = CUntDbDienst::kModusAendern;
    static constexpr int kModusNeu = CUntDbDienst::kModusNeu;
    static constexpr int kModusLoeschen = CUntDbDienst::kModusLoeschen;
    // The list's order changed: its sort numbers are written again.
    static constexpr int kModusUmreihen = 8;
    // Option: the lesson is a period copy.
    static constexpr int kOptionPeriodenKopie = 0x8000;

    // Queues a lesson change.
    static int UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen);
    // Queues a change of an element, alias, student or other object. A change
    // (mode 1) of an element without element number is queued as a new
    // entry; a code without table queues nothing.
    static int UpdateDb(CElement0& objekt, int aktion, int unterCode, int modus, int optionen);
    // Queues a change of a band condition (action 9).
    static int UpdateDb(CBandBed& bedingung, int modus);
    // Queues a change of the calendar day.
    static int UpdateDbTag(int tag, int aktion, int unterCode, int modus, int optionen);
    // Queues a change of an exam.
    static int UpdateDbKlausur(int nummer, int aktion, int modus) { return UpdateDbKlausur(nummer, aktion, 0, modus); }
    static int UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus);
    // Queues a change of the whole list of a kind letter.
    static int UpdateDbListe(char art, int aktion, int modus, int optionen);
    // Registers a window as a listener of the table of the action code
    // (database mode only): 1 when newly registered, else 0.
    static int QueueElement(const void* hoerer, int& zaehler, int aktion);
    // The bracket of a user action; nothing outside database mode. 0 when
    // the database refuses the action (always 1 outside database mode).
    static int BeginAktion(int aktion, int a, int b);
    static void EndAktion(int aktion, int a, int b);
    // The numeric action code of an element kind letter; 0 for other letters.
    [[nodiscard]] static constexpr int GetArtNr(char art);
};

constexpr int CDb::GetArtNr(char art)
{
    switch (art) {
        case 'F': return 1;
        case 'G': return 2;
        case 'I': return 3;
        case '=': return 4;
        case 'H': return 5;
        case 'M': return 6;
        case 'W': return 13;
        case 'S': return 16;
        case 'E': return 22;
        case 'C': return 23;
        case 'K': return 100;
        case 'L': return 101;
        case 'R': return 102;
        case 'T': return 103;
        case 'U': return 200;
        default: return 0;
    }
}

// The user rights of the database mode.
class CDbTabUser {
public:
    // 0 when the current user may not create or edit `objekt` (or, with a
    // null object, objects of the kind or action code `art`); 1 outside
    // database mode. `flags` bit 1 (kModusNeu) asks the edit rights and
    // first, in both modes, the department check of an object of kind K,
    // L, R or T; bit 0 the view rights. `modus` bit 0: only a test.
    static int CheckEdit(const CElement0* objekt, int art, int unterArt, int flags, int modus = 0);
    // The same for a lesson (its department check with flags bit 1).
    static int CheckEdit(const CUnt& unt, int art, int unterArt, int flags);
    // Forgets the current access right; nothing outside database mode.
    static void ResetRecht();

    // 0 when the current user lacks the right; 1 outside database mode.
    // HatRecht's `modus` holds the flags of the test: bit 0 the view
    // rights, bit 1 the edit rights, bit 7 (0x80) quiet - 0x80, 0x81 and
    // 0x82 test without a word, any mode without bit 7 (the default 2
    // too) shows the refusal. CheckRecht takes the right as the user's
    // current activity and shows a refusal.
    static int HatRecht(int recht, int unter = 0, int modus = 2);
    static int CheckRecht(int recht, int unter = 0, int flags = 0);
    // The exclusive-use check of an action; 1 outside database mode.
    static int CheckAlleinBenutzer(int recht, int unter, int flag);
};
