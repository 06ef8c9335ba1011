#pragma once
// CRaumZuordnungDlg: the room and teacher assignment window without its
// widgets. As the room window it gives a room to the room rows (lines) of a
// lesson's hours or takes it out, following the planning grid's current
// cell; as the teacher window it replaces one teacher of the current lesson
// by a teacher who is free at all the lesson's hours. Without a planning
// grid it serves substitution planning for one work lesson.
//
// The window's grids and texts are plain values here (row 0 of each table
// is its heading row); the interface draws them through
// IRaumZuordnungSicht and hands the user's actions back to the operations
// below.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometrie.h"

class CElement;
class CLe;
class CPDlg;
class CRaum;
class CUnt;
class CVertretung;
struct CUntRaumZeile;
struct CUntStd;

// What the window's widgets do for the core.
class IRaumZuordnungSicht {
public:
    virtual ~IRaumZuordnungSicht() = default;
    // Draws the texts and both tables anew from the window's state.
    virtual void Aktualisieren() = 0;
    // Shows the window, placed at the rectangle when one is given.
    virtual void Zeigen(const CRect* rechteck) = 0;
    // Hides the window (the dialog ends; the object stays).
    virtual void Verbergen() = 0;
    // The window's rectangle on the screen.
    [[nodiscard]] virtual CRect Rechteck() const = 0;
    // The keyboard focus is inside the window.
    [[nodiscard]] virtual bool HatFokus() const = 0;
    // Ctrl is held down.
    [[nodiscard]] virtual bool StrgGehalten() const = 0;
};

// A table of the window: rows of cell texts, row 0 the headings.
struct CRaumLehrerTabelle {
    std::vector<std::vector<std::string>> aZeilen;
    std::vector<bool> aHaken;      // per column: the marks are ticks
    std::vector<bool> aVerborgen;  // per column: hidden
    [[nodiscard]] int Zeilen() const { return static_cast<int>(aZeilen.size()); }
    [[nodiscard]] int Spalten() const { return aZeilen.empty() ? 0 : static_cast<int>(aZeilen.front().size()); }
    [[nodiscard]] std::string Text(int zeile, int spalte) const;
};

// The texts of the window's controls.
struct CRaumLehrerTexte {
    std::string strTitel;
    std::string strZuordnen;       // button 10319
    std::string strLoeschen;       // button 10320
    std::string strSchliessen;     // button 1
    std::string strAbbrechen;      // cancel (teacher window)
    std::string strKandidaten;     // label 10323
    std::string strUmfangLabel;    // label 10754
    std::vector<std::string> aUmfang;  // scope box 10766 (empty: hidden)
    int nUmfang = 0;
    bool bLoeschenSichtbar = true;
    bool bLoeschenFrei = true;
    std::string strUnt;            // 10321
    std::string strElement;        // group box 10324
    std::string strLangname;       // 10325
    std::string strKapazitaet;     // 10327
    std::string strBeschreibung;   // 10326
    std::string strBenoetigt;      // 10329
};

class CRaumZuordnungDlg {
public:
    // Scope settings of the descriptor.
    static constexpr int kUmfangStunde = 0;
    static constexpr int kUmfangTag = 1;
    static constexpr int kUmfangAlle = 2;
    // AssignOrDelete bits.
    static constexpr int kZuordnen = 0x01;
    static constexpr int kLoeschen = 0x02;
    // The tick of the mark columns: character 254 of the "Wingdings" font.
    static constexpr const char* kHaken = "\xC3\xBE";
    // Help contexts of the activated window.
    static constexpr int kHilfe = 96547;
    static constexpr int kHilfeVertretung = 97590;
    // The rectangle without a stored one.
    static constexpr CRect kStandardRechteck{10, 10, 480, 310};

    struct SRaumKandidat {
        CRaum* pRaum = nullptr;
        bool bAusweich = false;       // the line's wanted room or in its chain
        bool bStammAusweich = false;  // the home room is the room or in its chain
    };
    struct SLehrerKandidat {
        CLe* pLe = nullptr;
        bool bHatFach = false;
        bool bLehrbefaehigt = false;
    };

    // A window of the planning grid (null: substitution planning's use).
    CRaumZuordnungDlg(CPDlg* grid, bool lehrerModus);
    ~CRaumZuordnungDlg();
    CRaumZuordnungDlg(const CRaumZuordnungDlg&) = delete;
    CRaumZuordnungDlg& operator=(const CRaumZuordnungDlg&) = delete;

    // The widgets; the window owns them.
    void SetSicht(std::unique_ptr<IRaumZuordnungSicht> sicht);
    [[nodiscard]] IRaumZuordnungSicht* GetSicht() const { return m_pSicht.get(); }

    // ---- Set-up ------------------------------------------------------------
    void SetGrid(CPDlg* grid) { m_pGrid = grid; }
    [[nodiscard]] CPDlg* GetGrid() const { return m_pGrid; }
    // The lesson and hour of the window; the slot is a school slot.
    void SetUnt(CUnt* unt, CUntStd* std);
    void SetZeilenElement(CElement* element, int slot);
    // Substitution planning's use: the work lesson (owned) and its entry.
    void SetVertretung(std::unique_ptr<CUnt> arbeit, CVertretung* vertretung);
    [[nodiscard]] bool IstLehrerModus() const { return m_bLehrerModus; }
    [[nodiscard]] bool IstVertretung() const { return m_bVertretung; }
    // Substitution planning's open flag: set when it opens the window,
    // cleared when the window closes.
    [[nodiscard]] bool IstVertretungOffen() const { return m_bVertretungOffen; }
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    [[nodiscard]] CUntStd* GetStd() const { return m_pStd; }
    [[nodiscard]] int GetSlot() const { return m_nSlot; }

    // Texts and tables, then RefreshAll (the teacher window takes
    // InitTeacherMode).
    void InitRoomMode();
    void InitTeacherMode();
    // Both grids filled, the first line current and evaluated.
    void RefreshAll();

    // ---- What the widgets show -------------------------------------------
    [[nodiscard]] const CRaumLehrerTexte& Texte() const { return m_Texte; }
    [[nodiscard]] const CRaumLehrerTabelle& Zeilen() const { return m_Zeilen; }
    [[nodiscard]] const CRaumLehrerTabelle& Kandidaten() const { return m_Kandidaten; }
    [[nodiscard]] int GetZeilenZeile() const { return m_nZeile; }
    [[nodiscard]] int GetZeilenSpalte() const { return m_nSpalte; }
    [[nodiscard]] int GetKandidatenZeile() const { return m_nKandZeile; }
    [[nodiscard]] const std::vector<SRaumKandidat>& RaumKandidaten() const { return m_aRaumKandidaten; }
    [[nodiscard]] const std::vector<SLehrerKandidat>& LehrerKandidaten() const { return m_aLehrerKandidaten; }
    [[nodiscard]] const std::vector<CUntStd*>& Stunden() const { return m_apStunden; }
    [[nodiscard]] CElement* GetGewaehlt() const { return m_pGewaehlt; }
    [[nodiscard]] CElement* GetAktElement() const { return m_pAktElement; }
    [[nodiscard]] CElement* GetGezeigt() const { return m_pGezeigt; }
    [[nodiscard]] CLe* GetPlatzhalter() const { return m_pPlatzhalter; }
    // The help context of the activated window.
    [[nodiscard]] int HilfeKontext() const;
    // The status text of the column of the lines or candidates grid.
    [[nodiscard]] std::string ZeilenStatus(int spalte) const;
    [[nodiscard]] std::string KandidatenStatus(int spalte) const;

    // ---- Events -----------------------------------------------------------
    void OnSelChangeLines(int zeile, int spalte);
    void OnSelChangeCandidates(int zeile, int spalte);
    void OnSelChangeScope(int index);
    // Button 10319, double click in the candidates grid; Enter there also
    // runs AfterChange.
    void OnAssign();
    void OnEnterCandidates();
    // Button 10320, double click in the lines grid.
    void OnDelete();
    // OK and close: with a planning grid the windows are deleted, this one
    // included, so nothing of the window is touched afterwards.
    void OnOK();
    void OnClose();

    // ---- Operations ---------------------------------------------------------
    void CollectHours();
    [[nodiscard]] bool IsRoomFree(const CRaum& raum, const CUntStd* std) const;
    [[nodiscard]] bool RoomFitsAll(const CRaum& raum) const;
    void BuildRoomCandidates();
    void BuildTeacherCandidates();
    void AssignOrDelete(int bits);
    void AfterChange();
    void AssignTeacher();
    // Replaces the current teacher in the lesson and at its placements; false
    // when a check refused or nothing changed.
    bool ReplaceTeacher(CLe* le);
    void RefreshLines();
    void ShowInfo();

private:
    void SetupLinesGrid();
    void FillLines();
    void FillRoomCandidates();
    void FillTeacherCandidates();
    // The line's selection evaluated (without the test whether it changed).
    void EvaluateLine(int zeile, int spalte);
    void SelectCandidate(int zeile);
    void ShowElementInfo();
    // The room of the selected line leaves the hour: removed from the
    // lesson, then released at the web booking when it really left.
    void RemoveRoomFromHour(CUntStd& std, CRaum& raum);
    [[nodiscard]] int Linie() const { return m_nZeile - 1; }
    [[nodiscard]] const CUntRaumZeile* LinienRaumZeile() const;
    [[nodiscard]] std::vector<int> StundenSlots() const;
    void Aktualisieren() const;
    void StatusZeigen(const std::string& text) const;

    CPDlg* m_pGrid = nullptr;
    CUnt* m_pUnt = nullptr;
    CUntStd* m_pStd = nullptr;
    int m_nSlot = 0;
    CElement* m_pZeilenElement = nullptr;
    CElement* m_pGewaehlt = nullptr;
    CElement* m_pAktElement = nullptr;
    CElement* m_pGezeigt = nullptr;
    CElement* m_pZuletztGezeigt = nullptr;
    CRaum* m_pWunschRaum = nullptr;
    CRaum* m_pStammRaum = nullptr;
    CLe* m_pPlatzhalter = nullptr;
    int m_nZeile = 0;
    int m_nSpalte = 0;
    int m_nKandZeile = 0;
    int m_nKandSpalte = 0;
    bool m_bBeschaeftigt = false;
    bool m_bLehrerModus = false;
    bool m_bVertretung = false;
    bool m_bVertretungOffen = false;
    std::unique_ptr<CUnt> m_pArbeitsUnt;
    CVertretung* m_pVertretung = nullptr;
    std::vector<SRaumKandidat> m_aRaumKandidaten;
    std::vector<SLehrerKandidat> m_aLehrerKandidaten;
    std::vector<CUntStd*> m_apStunden;
    CRaumLehrerTexte m_Texte;
    CRaumLehrerTabelle m_Zeilen;
    CRaumLehrerTabelle m_Kandidaten;
    std::unique_ptr<IRaumZuordnungSicht> m_pSicht;
};
