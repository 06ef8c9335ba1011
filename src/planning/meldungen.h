#pragma once
// CMeldungen: the collection of automatic messages, the findings about the
// school data that the program gathers while a data file is read, while the
// planning structures are prepared and while lessons are recalculated.
// Producers report by text number; the collection drops repeated and
// irrelevant reports, counts errors and warnings and keeps the entries for
// the message list. The school's collection (TheMeldungen, a part of the
// current school) is reached through a forwarder registered with the
// model's automatic messages.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/automeldungen.h"

class CElement;
class CFa;
class CUnt;
class IMeldFenster;

// One message line and the elements whose names follow it.
struct CMeldEintrag {
    std::string m_strText;
    std::vector<CElement*> m_apElemente;  // each at most once; not owned
};

class CMeldungen final : public IAutoMeldungen {
public:
    // Report flags; only the low byte is kept with an entry.
    static constexpr int kGezaehlt = 0x01;     // numbered; an error, or a warning with 0x02
    static constexpr int kHinweis = 0x02;      // a warning instead of an error
    static constexpr int kEinmal = 0x04;       // a key is reported at most once per run
    static constexpr int kSofort = 0x08;       // outside loading and checking: a message box instead
    static constexpr int kNurBeimLaden = 0x10;  // dropped outside loading and checking
    static constexpr int kZweimal = 0x20;      // a key at most twice per run
    static constexpr int kDreimal = 0x40;      // a key at most three times per run
    static constexpr int kNichtAT = 0x80;      // dropped for a school in Austria
    static constexpr int kOhneTest = 0x200;    // the caller made the suppression test already

    // 1 when the report must be dropped, else 0 (the key is counted
    // against its repetition limit).
    int IsSuppressed(int key, int flags);
    // 1 when the pair was reported in this run; otherwise records it and
    // returns 0.
    int IsReported(int key, std::string_view text);
    // Empties the collection, sets the heading text number and clears the
    // message mark of every lesson of the lesson list.
    void Clear(int ueberschrift);
    // Appends an entry; 1 when one was appended (not after a drop, not for
    // an empty text).
    int Add(std::string_view text, int flags);

    void AddById(int key, int flags) override;
    void AddIdText(int key, std::string_view text, int flags) override;
    void AddIdTexts(int key, std::string_view text1, std::string_view text2, int flags) override;
    void AddUnt(int key, CUnt* unt, std::span<CElement* const> elemente, int flags) override;
    void AddPlanung(int key, CUnt& unt, CFa* fach) override;

    // The modal message list (mode 1 OK and "Abbrechen", 0 OK alone);
    // afterwards the collection is cleared. Returns 1 for OK, 2 for
    // "Abbrechen", 1 when nothing was shown (batch runs, file messages the
    // user did not ask for, nothing to show outside a check).
    int Show(int modus);
    // The automatic diagnosis before an optimisation: prepares the
    // planning structures again (for each period whose word is not 0, or
    // for the active period) and shows what they reported; false when the
    // user chose "Abbrechen". Options bit 0: show only when there is
    // something to show.
    bool Check(int optionen, std::span<const std::uint16_t> perioden = {});
    // Recalculates the classes and lessons and prepares the planning
    // structures again; what the examinations find is reported here.
    void Recalc();
    // Before a data file is read: the collection is cleared under heading
    // 11557 and collects while the file loads.
    void LadenBeginnen();
    // After the load: the collection stops collecting; true when the load
    // reported entries.
    bool LadenBeenden();

    // Opens the non-modal message window (a window open before closes and
    // clears the collection) and keeps it.
    void OpenWindow();
    // Message 0x8010 of the message window: the collection is cleared with
    // its heading and the open window goes. The partial optimisation calls
    // it when its frame closes.
    void FensterSchliessen();
    // The producer refreshes the open window after adding entries.
    void FensterFuellen();
    // The open window, or null; the window sets and clears it.
    IMeldFenster* m_pFenster = nullptr;

    [[nodiscard]] const std::vector<CMeldEintrag>& GetEintraege() const { return m_aEintraege; }
    [[nodiscard]] const std::vector<std::uint16_t>& GetFlags() const { return m_aFlags; }
    [[nodiscard]] int GetFehler() const { return m_nFehler; }
    [[nodiscard]] int GetWarnungen() const { return m_nWarnungen; }
    [[nodiscard]] int GetUeberschrift() const { return m_nUeberschrift; }

    // 1 while a data file is read and until its messages were shown.
    int m_bLaden = 0;
    // 1 while the automatic diagnosis examines the data.
    int m_bPruefen = 0;
    // 1 while the list is shown by Check or after a file load.
    int m_bBoxAktiv = 0;

private:
    // Adds the line of each key with dropped repetitions; the list is then
    // shown.
    void WeitereMelden();
    [[nodiscard]] bool Gesammelt() const { return m_bLaden != 0 || m_bPruefen != 0; }

    std::vector<CMeldEintrag> m_aEintraege;
    std::vector<std::uint16_t> m_aFlags;       // the low byte of each entry's flags
    std::vector<std::uint16_t> m_aSchluessel;  // keys that passed a repetition limit
    // Reports a repetition limit dropped, by key in the order first dropped:
    // the list names them in one line each, so that none goes unseen.
    std::vector<std::pair<int, int>> m_aWeitere;
    std::vector<int> m_aGemeldetNr;            // reported (number, text) pairs
    std::vector<std::string> m_astrGemeldet;
    int m_nFehler = 0;
    int m_nWarnungen = 0;
    int m_nUeberschrift = 0;
    int m_bUnterdrueckt = 0;  // the last IsSuppressed test dropped its report
};

// The program's collection.
CMeldungen& TheMeldungen();

// The message list dialog: shows the collection modally and returns 1 (OK)
// or 2 ("Abbrechen"). The interface registers it; until then a stand-in
// answers: while errors exist OK is disabled, so a list with OK and
// "Abbrechen" can only be cancelled.
using MeldungenDialogFn = int (*)(CMeldungen& meldungen, int modus);
// Registers the dialog (null: the stand-in); returns the one before.
MeldungenDialogFn SetMeldungenDialog(MeldungenDialogFn dialog);

// The short form of the message box for one-line notices and questions
// outside the collection: the text of `nr` with the text of `nr2` as its one
// extra part, in a box of the style; returns the button (0 in batch runs).
int ShowMeldungNr(int nr, int nr2, unsigned style);

// Heading of the data analysis ("Daten - Analyse").
inline constexpr int kMeldungenAnalyse = 11557;
