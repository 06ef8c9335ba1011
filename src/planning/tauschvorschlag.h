#pragma once
// Swap proposals for one placed hour: rings of moves inside the timetable
// of the lesson's first class, found in the score matrix of the optimiser's
// column evaluation (m(x, y): the penalty of the lesson at slot x when it
// stands at y; m(x, x) where it stands now). A pair moves s0 to s1 and s1
// back; a ring of three s0 to s1 to s2 and back to s0. The search starts at
// one slot only, keeps at most fifteen proposals, flagged ones (a move needs
// a room change) last and otherwise by gain from high to low.
//
// CTauschVorschlaege holds the proposals of one lesson and what the dialog
// shows of them: the grid rows with their texts and colours, the selected
// proposal and its marks in its own move preview (what the timetable views
// draw while it is the one shown), and the swap itself. Everything here is Qt-free; the dialog
// (planning/ui/tauschvorschlagdlg.h) draws it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/verschiebung.h"

class CBewMatrix;
class CKla;
class CPDlgBewertung;
class CSpaltenBewertung;
class CUnt;

struct CTauschVorschlag {
    static constexpr std::uint8_t kDoppelRing = 0x40;  // two rings of three (s0-s2, s3-s5)
    static constexpr std::uint8_t kSuchFlag = 0x10;    // set by the search: a move needs a room change

    int nGewinn = 0;
    std::array<int, 6> aRing{};  // slots; 0 ends the ring
    std::uint8_t nFlags = 0;
    int nErsteZeile = 0;  // grid rows, written by the fill
    int nLetzteZeile = 0;
};

// The ring kinds of a computation.
inline constexpr int kTauschZweier = 1;
inline constexpr int kTauschDreier = 2;
inline constexpr int kTauschBeide = 4;

// The search modes of a ring kind: 2 pairs, 3 rings of three, 0 both.
[[nodiscard]] int TauschSuchModus(int ringArt);

// The search over the matrix from the start slot (at most 15 proposals).
[[nodiscard]] std::vector<CTauschVorschlag> SucheTauschVorschlaege(const CBewMatrix& m, int start, int modus);

// One row of the proposals grid.
struct CTauschVorschlagZeile {
    std::array<std::string, 8> aText;
    bool bSumme = false;
    std::uint32_t nGewinnFarbe = 0xFFFFFF;  // colour of column 7
};

class CTauschVorschlaege {
public:
    static constexpr int kMaxVorschlaege = 15;
    static constexpr int kKopfZeilen = 2;
    // Colour table entries (0x00BBGGRR).
    static constexpr std::uint32_t kFarbeGruen = 0x00FF00;
    static constexpr std::uint32_t kFarbeHellrot = 0x8080FF;
    static constexpr std::uint32_t kFarbeBlassrot = 0xD2D2FF;
    static constexpr std::uint32_t kFarbeHinten = 0xFFFFFF;
    // The message of a swap that cannot be carried out.
    static constexpr int kMeldungNichtTauschbar = 10057;
    // Document hints.
    static constexpr unsigned kHintMarkenLoeschen = 16;
    static constexpr unsigned kHintMarken = 0x2010;
    static constexpr unsigned kHintPlanung = 0x2000;

    // The proposals evaluate in their planning window's context.
    explicit CTauschVorschlaege(CPDlgBewertung& auswertung);
    ~CTauschVorschlaege();
    CTauschVorschlaege(const CTauschVorschlaege&) = delete;
    CTauschVorschlaege& operator=(const CTauschVorschlaege&) = delete;

    // The two heading rows.
    [[nodiscard]] static std::array<std::array<std::string, 8>, 2> Kopf();

    // The lesson, its class and the start slot (school numbering).
    void SetUnt(CUnt* unt, int start);
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    [[nodiscard]] CKla* GetKlasse() const { return m_pKlasse; }
    [[nodiscard]] int GetStart() const { return m_nStart; }
    bool m_bDoppel = false;  // double-hour swaps ("Doppelstunden-Tausch ?")

    // Computes the proposals with the ring kind through the optimiser, in
    // the window's context set up for a manual search.
    void Berechne(int ringArt);
    // Takes proposals found elsewhere (and the matrix they came from).
    void SetVorschlaege(std::vector<CTauschVorschlag> vorschlaege, const CBewMatrix& m);
    [[nodiscard]] const std::vector<CTauschVorschlag>& Vorschlaege() const { return m_aVorschlaege; }
    [[nodiscard]] int GetRingArt() const { return m_nRingArt; }

    // The rows after the headings, and every proposal's first and last row.
    void Fuellen();
    [[nodiscard]] const std::vector<CTauschVorschlagZeile>& Zeilen() const { return m_aZeilen; }
    [[nodiscard]] int GetZeilenAnzahl() const { return kKopfZeilen + static_cast<int>(m_aZeilen.size()); }

    // The grid's current row moved: the highlight follows (the colours of
    // columns 1 to 6 of the old and new row, see Hervorhebung), and the
    // proposal holding the row becomes the selected one with its marks.
    // Returns true when the selected proposal changed.
    bool Auswahl(int zeile);
    [[nodiscard]] int GetAuswahlZeile() const { return m_nAuswahlZeile; }
    // The highlight colour of a row's columns 1 to 6.
    [[nodiscard]] std::uint32_t Hervorhebung(int zeile) const
    {
        return zeile == m_nAuswahlZeile && zeile >= kKopfZeilen ? kFarbeBlassrot : kFarbeHinten;
    }
    [[nodiscard]] const CTauschVorschlag* GetAusgewaehlt() const { return m_pAusgewaehlt; }

    // Carries the selected proposal out; the lesson's start becomes the
    // ring's second slot and the proposals are computed anew. A ring that
    // no longer fits the timetable (the lesson left its start slot, a
    // lesson of the ring may not move) changes nothing: the message says so
    // and the result is false.
    bool Tauschen();
    // Closing: the marks go and the views are told.
    void Schliessen();

    // The document's views are told (hint); without a document nothing.
    std::function<void(unsigned)> m_fnHinweis;
    // Recomputes the slot flags of the class list first when the controller
    // asks for it (bit 0 of its recalculation word).
    std::function<void()> m_fnRecalc;

private:
    void MarkenSetzen();
    void Hinweis(unsigned hint) const
    {
        if (m_fnHinweis) m_fnHinweis(hint);
    }
    [[nodiscard]] int M(int x, int y) const;
    // The window's column evaluation: the group of the lesson's classes and
    // the matrix of the last computation. The swap and the marks read it,
    // never another window's computation.
    [[nodiscard]] CSpaltenBewertung& Spalten() const;

    CPDlgBewertung& m_Auswertung;
    CUnt* m_pUnt = nullptr;
    CKla* m_pKlasse = nullptr;
    int m_nStart = 0;
    int m_nRingArt = kTauschBeide;
    std::vector<CTauschVorschlag> m_aVorschlaege;
    std::vector<std::int32_t> m_aMatrix;  // copy of m(x, y), (n + 1)^2
    int m_nN = 0;
    std::vector<CTauschVorschlagZeile> m_aZeilen;
    int m_nAuswahlZeile = 0;
    const CTauschVorschlag* m_pAusgewaehlt = nullptr;
    // The selected proposal's moves, which the timetables draw.
    CStpVorschau m_Vorschau;
};
