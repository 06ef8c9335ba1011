#pragma once
// CKursStudSicht: the controller of the course/student window's three
// panes. It owns the lists' core (CKursStudKern) over the panes' grids,
// answers the grids' events (edits, column moves and menus, keys, choosing
// a row), follows the other windows' hints as a view of the document and
// tells them when the current lesson or student changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "courses/kursstud_kern.h"
#include "document/hdocansicht.h"

class CFensterKursStud;
class CHDoc;

// The database right of the course planning and its column for rows, which
// the course/student view and its frame check.
inline constexpr int kKsRechtKursplanung = 248;
inline constexpr int kKsRechtZeilen = 130;
class CKursSulerPane;
class CKursZuordnung;
class CNachfrage;
class QPoint;

class CKursStudSicht final : public QObject, public IKursStudUmgebung, public IHDocAnsicht {
    Q_OBJECT
public:
    // Help contexts of the three forms.
    static constexpr int kHilfeBasis = 0x20000;
    static constexpr int kSelbstHint = 0x20000;  // the course list was rebuilt

    CKursStudSicht(CFensterKursStud& fenster, CHDoc* doc, CKursSulerPane& kurse, CKursSulerPane& detail,
                   CKursSulerPane& studenten);
    ~CKursStudSicht() override;
    CKursStudSicht(const CKursStudSicht&) = delete;
    CKursStudSicht& operator=(const CKursStudSicht&) = delete;

    [[nodiscard]] CKursStudKern& Kern() { return *m_pKern; }
    [[nodiscard]] CKursZuordnung& Zuordnung() { return *m_pZuordnung; }
    [[nodiscard]] CKursSulerPane& Pane(int liste) const;

    // The first display of the lists.
    void ErsteAnzeige();
    // Both lists reload.
    void Reload();
    // Whether the window's frame is the main window's active child.
    void SetAktivesKind(std::function<bool()> fn) { m_fnAktivesKind = std::move(fn); }
    // F3 in a grid: the frame's find.
    void SetSuchen(std::function<void()> fn) { m_fnSuchen = std::move(fn); }

    // A pane got the focus (OnActivateView).
    void Aktiviert(int liste);
    // The window lost activation.
    void Deaktiviert();
    // The pin buttons.
    void PinKurse();
    void PinStudenten();

    // The grid the find searches: the student list while it is the active
    // list, else the course list.
    [[nodiscard]] int SuchListe() const;

    // ---- IHDocAnsicht ----
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // ---- IKursStudUmgebung ----
    [[nodiscard]] bool IstAktivesKind() const override;
    void Veroeffentlichen(std::uint32_t hint) override;
    void OhneKlasseMelden(const std::string& text) override;
    void LabelsGeaendert(int liste) override;

    // The column menu of the pane's list at the position (commands
    // 34080 + column); public for the frame's tests.
    void Spaltenmenue(int liste, const QPoint& position);
    // Command 34080 + column of the menu shown last.
    void SpaltenBefehl(int befehl);
    // The commands of the active pane: the row commands 34007 to 34011 of
    // the course or student list, and the course list's 34035, 34061,
    // 34107 and 34113. False when the active pane has no handler.
    bool PaneBefehl(int befehl);
    [[nodiscard]] std::optional<bool> PaneBefehlFrei(int befehl) const;
    // The pane that had the focus last (0 courses, 1 detail, 2 students).
    [[nodiscard]] int AktivePane() const { return m_nAktivePane; }
    // A double-click in a pane's grid at the mouse row and column.
    void Doppelklick(int liste);
    // Drag and drop between the panes: the start from a pane's selected
    // rows, and the drop of the current drag on a pane at its mouse row.
    void ZiehenBeginnen(int liste, short taste, short shift, float x, float y);
    void Ablegen(int liste);
    // The course list takes student drags, the student list course drags,
    // the detail pane only its own drag outside the rows.
    [[nodiscard]] bool DarfAblegen(int liste, int zeile) const;
    // Command 34061 and 34107 open their dialogs through these.
    void SetParallelKurse(std::function<void()> fn) { m_fnParallelKurse = std::move(fn); }
    void SetClusterOpt(std::function<void()> fn) { m_fnClusterOpt = std::move(fn); }
    // Views run the frame's layout hint first.
    void SetLayoutHinweis(std::function<void(std::uint32_t)> fn) { m_fnLayout = std::move(fn); }

private:
    void Verbinden(CKursSulerPane& pane);
    void Kontextmenue(int liste, const QPoint& position);
    void PinsZeigen();
    void ZellWechsel(int liste, int zeile);
    bool Taste(int liste, short taste, short shift);

    CFensterKursStud& m_rFenster;
    CHDoc* m_pDoc;
    CKursSulerPane& m_rKurse;
    CKursSulerPane& m_rDetail;
    CKursSulerPane& m_rStudenten;
    std::unique_ptr<CKursStudKern> m_pKern;
    std::unique_ptr<CKursZuordnung> m_pZuordnung;
    std::function<void()> m_fnParallelKurse;
    std::function<void()> m_fnClusterOpt;
    std::unique_ptr<CNachfrage> m_pOhneKlasse;
    std::function<bool()> m_fnAktivesKind;
    std::function<void()> m_fnSuchen;
    std::function<void(std::uint32_t)> m_fnLayout;
    int m_nAktivePane = 0;
    int m_nMenueListe = 0;
};
