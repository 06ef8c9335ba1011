#pragma once
// The running log of the automatic optimisation and its heartbeat.
// ListDialogAddLine adds a line to the log window of the optimisation that
// runs; it is called many times a second from the long calculation and, at
// most every 200 ms, lets waiting window messages run, holds the
// calculation while the user has paused it, and hands the running second to
// the optimisation's status view. Called with an empty text and flag 2 it
// does only that.
//
// The log window (a list box) lives in the interface, the running, pause
// and dispatch state in the optimisation, the message pump in the
// interface; each registers itself here. Without a window a call does
// nothing; without a pump nothing is dispatched and a pause is not held.

#include <cstdint>
#include <functional>
#include <string_view>

// The list box of the log window.
class IListDialog {
public:
    virtual ~IListDialog() = default;
    [[nodiscard]] virtual int GetCount() const = 0;
    virtual void DeleteString(int index) = 0;
    virtual void AddString(std::string_view text) = 0;
    [[nodiscard]] virtual int GetTopIndex() const = 0;
    virtual void SetTopIndex(int index) = 0;
};

// What the tick asks of the running optimisation.
class IOptTakt {
public:
    virtual ~IOptTakt() = default;
    [[nodiscard]] virtual bool Laeuft() const { return false; }
    // The pause bit of the optimisation's state flags.
    [[nodiscard]] virtual bool Pausiert() const { return false; }
    // The optimisation's dispatch switch holds "X": no dispatching while it
    // runs (a pause still dispatches, so that it can be lifted).
    [[nodiscard]] virtual bool OhneDispatch() const { return false; }
    // The whole running second for the status view's time text.
    virtual void Sekunde(std::uint32_t /*sekunde*/) {}
};

// Flags of ListDialogAddLine.
inline constexpr int kListeEinmalProSekunde = 1;  // only when 1000 ms passed since the last line
inline constexpr int kListeNurTakt = 2;           // never a line
inline constexpr int kListeJede31 = 4;            // of consecutive calls only every 31st runs
inline constexpr int kListeOhneZeile8 = 8;
inline constexpr int kListeOhneZeile16 = 16;

// The process-wide state of the log function; one instance serves the
// program, tests make their own with a clock of their own.
class CListDialogTakt {
public:
    // Milliseconds on a 32-bit clock that wraps.
    using Uhr = std::function<std::uint32_t()>;
    // Dispatches waiting messages; with `warten` (in a pause) it may wait a
    // moment for one. False when the application is quitting.
    using Pumpe = std::function<bool(bool warten)>;

    explicit CListDialogTakt(Uhr uhr = {});

    void AddLine(IListDialog* fenster, std::string_view text, int key, int flags);

    void SetPumpe(Pumpe pumpe) { m_Pumpe = std::move(pumpe); }
    void SetOptTakt(IOptTakt* takt) { m_pOpt = takt; }

private:
    void Dispatch();

    Uhr m_Uhr;
    Pumpe m_Pumpe;
    IOptTakt* m_pOpt = nullptr;
    int m_nZaehler30 = 0;
    std::uint32_t m_nLetzteSekunde = 0xFFFFFFFFU;
    std::uint32_t m_nLetzterAufruf = 0;
    std::uint32_t m_nLetztesPumpen = 0;
    std::uint32_t m_nLetzteZeile = 0;
    int m_nLetzterKey = -1;
};

CListDialogTakt& TheListDialogTakt();

// Registers the log window of the running optimisation (null: none);
// returns the one registered before.
IListDialog* SetListDialog(IListDialog* dialog);
IListDialog* GetListDialog();

// Adds the line to the window (see CListDialogTakt), with the program's
// state.
void ListDialogAddLine(IListDialog* fenster, std::string_view text, int key, int flags);
// The same for the registered log window.
void ListDialogAddLine(std::string_view text, int key = 0, int flags = 0);
