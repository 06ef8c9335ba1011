#pragma once
// CJahrWFenster: the descriptor of the course-year change window ('Cj'). It
// holds the window's working records and marks (CJahrWechsel), its three
// pane sizes and whether its frame is open; it puts itself in the place of
// the generic descriptor of its type code.

#include "courses/lektjahr_wechsel.h"
#include "document/fenster_statisch.h"

class CJahrWFenster : public CStatischesFenster {
public:
    // m_aPane: height of the form pane, height of the middle row, width of
    // the lessons grid, in hundredths of an inch.
    static constexpr int kPaneForm = 0;
    static constexpr int kPaneMitte = 1;
    static constexpr int kPaneUnterricht = 2;

    CJahrWFenster();

    // Records, marks and classes go with the document.
    void Grundstellung() override;
    // The frame opens: the records are emptied (the form fills them).
    void RahmenGeoeffnet();
    // The frame closes: the marks go unless the question carried them out.
    void RahmenGeschlossen();
    [[nodiscard]] bool IsRahmenOffen() const { return m_bRahmen; }

    // Pending marks, neither OK nor Cancel pressed: message 10238 asks
    // whether to carry them out (Yes: without closing the windows). The
    // pending mark is cleared in every case. True when they were carried
    // out.
    bool AskPendingChanges();

    // A toolbar command (31043 delete, 31044 promote, 31045 copy, 31046
    // undo) over the rows `von` to `bis` of the active grid. Right 249 is
    // checked first (a refusal changes nothing and gives false); all but
    // undo mark changes as pending and the document as modified.
    bool Markieren(int befehl, std::size_t von, std::size_t bis);
    // Whether the toolbar command is enabled for the selection of the
    // active grid (`gewaehlt` rows, the current one `zeile`).
    [[nodiscard]] bool BefehlFrei(int befehl, std::size_t gewaehlt, std::size_t zeile) const;
    // OK: with right 29 the marks are carried out inside the database
    // action 29, the other windows closed and reopened around it
    // (`schliessschutz` keeps the own window open meanwhile). False when
    // the right or the database action was refused.
    bool Ok(const std::function<void(bool)>& schliessschutz);
    // Cancel: the marks are dropped when the window closes.
    void Abbrechen();

    CJahrWechsel m_Wechsel;

private:
    bool m_bRahmen = false;
};

// The descriptor of the open school's course-year change window.
CJahrWFenster* GetJahrWFenster();
// Puts the descriptor in place (once).
void JahrWFensterAnmelden();
// Before the document is saved: the question about pending marks while the
// window is open.
void JahrWVorDemSpeichern();
