#pragma once
// CUMatrix: the lesson matrix of a school. Its rows are the lines of one
// element kind, its columns those of a second kind, and each cell holds the
// lessons joining the row and the column line, shown by an element of the
// third kind (by default classes in rows, subjects in columns, teachers in
// the cells). A line is an active element of its kind (not deleted, not
// inactive), a subject-group line standing for subjects, or a class group
// of one curriculum or department.
//
// The cell table is indexed by the primary kind (the row kind when it is a
// class or teacher, else the column kind) and then by the secondary kind;
// every operation takes a data row and a data column and maps them. The
// options live in the school's CUMatrixOptionen; the model is rebuilt as a
// whole after every change of options or data (Clear, Build, the sums).
// Sums and typed cell entries are in umatrix_summen.cpp and
// umatrix_eingabe.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/untvglmatrix.h"
#include "input/umatrixzelle.h"
#include "model/fachauswahlliste.h"

class CElement;
class CElementPtrListe;
class CFachAuswahl;
class CKla;
class CUnt;
class CUMatrix;
struct CUMatrixOptionen;

// What the lesson matrix window does for the comparison with a second
// copy; the window registers itself with the matrix while it lives.
class IUMatrixFenster {
public:
    virtual ~IUMatrixFenster() = default;
    // Height and minimum of the splitter's first (0) or third (2) pane; a
    // minimum of kUMatrixPaneZu marks a collapsed pane. False without
    // splitter.
    virtual bool GetPane(int pane, int& hoehe, int& minimum) const = 0;
    virtual void SetPane(int pane, int hoehe, int minimum) = 0;
    // The pane's height stored with the window's settings.
    [[nodiscard]] virtual int GetGespeichertePane(int pane) const = 0;
    // Lays the splitter out again after SetPane.
    virtual void PanesAnordnen() = 0;
    // The comparison options dialog in file mode; true on OK, the matrix's
    // display options then set.
    virtual bool VergleichOptionenDlg(CUMatrix& matrix) = 0;
    // Draws the grid pane anew from the model.
    virtual void GridNeu() = 0;
};

// The minimum height that keeps a pane collapsed.
inline constexpr int kUMatrixPaneZu = 999;

class CUMatrix final : public IUntVglMatrix {
public:
    // The message shown when a cell's row and column name no single
    // elements for a new lesson.
    static constexpr int kNichtEindeutig = 61045;

    CUMatrix();
    ~CUMatrix() override;
    CUMatrix(const CUMatrix&) = delete;
    CUMatrix& operator=(const CUMatrix&) = delete;

    // The options of the school (kinds, sums, display, grouping, week).
    [[nodiscard]] static CUMatrixOptionen& Opt();

    // Options back to their defaults; the tables, headers, current cell and
    // comparison state emptied.
    void Reset();
    // Takes the sums, display, grouping, coupling, week and filter options
    // of `neu` (not the kinds, not the header counts); the header counts
    // follow the sum modes; marks the options changed and the document
    // modified. Does not rebuild.
    void SetOptionen(const CUMatrixOptionen& neu);
    // Whether the options changed since the last question; clears it.
    bool TestOptionenGeaendert();

    // ---- building ----
    // Groups, orientation, cell table and headers. With the filter flag
    // only lessons holding the current cell's element are placed.
    void Build(bool filter);
    void Clear();
    [[nodiscard]] bool IsAufgebaut() const { return m_bAufgebaut; }

    // ---- lines ----
    // The lines of a kind: subject-group lines, class groups or active
    // elements.
    [[nodiscard]] int GetAnzahl(char art) const;
    // As GetAnzahl, but the whole list of a kind of single elements.
    [[nodiscard]] int GetListenAnzahl(char art) const;
    // Line n (from 1) of the row (column) kind: exactly one of the three is
    // set for a line that exists, all null otherwise.
    void GetZeilenElement(int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const;
    void GetSpaltenElement(int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const;
    // The first class group holding the class; -1 when none does.
    [[nodiscard]] int GetGruppenIndex(const CKla* kla) const;
    [[nodiscard]] const CFachAuswahlListe& Fachgruppen() const { return m_Fachgruppen; }
    [[nodiscard]] const std::vector<CUMatrixGruppe>& Klassengruppen() const { return m_Klassengruppen; }
    [[nodiscard]] char GetPrimaerArt() const { return m_cPrimaerArt; }
    [[nodiscard]] char GetSekundaerArt() const { return m_cSekundaerArt; }
    [[nodiscard]] bool IsZeilenPrimaer() const { return m_bZeilenPrimaer; }
    [[nodiscard]] int GetPrimaerAnz() const { return m_nPrimaerAnz; }
    [[nodiscard]] int GetSekundaerAnz() const { return m_nSekundaerAnz; }
    // Rows and columns of the data area.
    [[nodiscard]] int GetDatenZeilen() const;
    [[nodiscard]] int GetDatenSpalten() const;
    [[nodiscard]] bool IsLeer() const { return m_nPrimaerAnz == 0 || m_nSekundaerAnz == 0; }

    // ---- cells ----
    // The own (flag 0) or partner cell; null outside the table.
    [[nodiscard]] CUMatrixZelle* GetZelle(int zeile, int spalte, bool partner = false);
    [[nodiscard]] const CUMatrixZelle* GetZelle(int zeile, int spalte, bool partner = false) const;
    [[nodiscard]] int GetZellStunden(int zeile, int spalte, bool partner = false) const;
    [[nodiscard]] int GetZellWert(int zeile, int spalte, bool partner = false) const;
    [[nodiscard]] int GetZellTextAnzahl(int zeile, int spalte, bool partner = false) const;
    [[nodiscard]] int GetZellUntAnzahl(int zeile, int spalte, bool partner = false) const;
    [[nodiscard]] int GetZellUnr(int zeile, int spalte, int position, bool partner = false) const;
    [[nodiscard]] std::string GetZellText(int zeile, int spalte, int position, bool partner = false) const;
    [[nodiscard]] bool ZelleHatUnr(int nummer, int zeile, int spalte) const;
    // The lesson at the position in the own cell. Without `nurUnt` the
    // element of the cell kind it has for the row and column is returned
    // and kept as the current element.
    CElement* GetZellUnt(int zeile, int position, int spalte, CUnt*& unt, bool nurUnt);
    // The lesson's element of the cell kind for the row and column lines.
    [[nodiscard]] CElement* FindZellElement(const CUnt* unt, int zeile, int spalte) const;
    // The current grid cell (grid row and column); inside the data area the
    // lesson of the cell's first position and its element.
    CElement* SetAktZelle(int gridZeile, int gridSpalte, CUnt*& unt);
    [[nodiscard]] CUMatrixZelle* GetAktZelle();
    [[nodiscard]] int GetAktZeile() const { return m_nAktZeile; }
    [[nodiscard]] int GetAktSpalte() const { return m_nAktSpalte; }
    [[nodiscard]] CElement* GetAktElement() const { return m_pAktElement; }
    void SetAktIndex(int position) { m_nAktIndex = position; }
    int TakeAktIndex();
    void SetZelle(int zeile, int spalte, const CUMatrixZelle& zelle);
    void SetZellText(int zeile, int spalte, int position, std::string_view text);

    // ---- headers ----
    [[nodiscard]] const CUMatrixKopfListe& Koepfe(bool zeilen) const { return zeilen ? m_ZeilenKoepfe : m_SpaltenKoepfe; }
    [[nodiscard]] int GetKopfIndex(int index, bool zeilen) const;
    [[nodiscard]] int GetKopfStatus(int index, bool zeilen) const;
    [[nodiscard]] std::string GetKopfName(int index, bool zeilen) const;
    [[nodiscard]] std::string GetKopfSumme(int index, bool zeilen) const;
    [[nodiscard]] std::string GetKopfVglSumme(int index, bool zeilen) const;
    void SetKopfSumme(int index, std::string_view text, bool zeilen);
    void SetKopfGridZeile(int index, int gridZeile, bool partner);
    [[nodiscard]] int GetKopfVglGridZeile(int index) const;
    [[nodiscard]] int FindKopfByGridZeile(int gridZeile, bool zeilen) const;
    [[nodiscard]] int FindKopfByVglGridZeile(int gridZeile, bool zeilen) const;
    void AddKopf(bool zeilen, std::string_view name, char art, int index);

    // ---- sums (umatrix_summen.cpp) ----
    void CalcZeilenSummen();
    void CalcSpaltenSummen();
    // The sum text of data row (column) `linie` over the cells that
    // `zaehlt` (data row, data column) lets count; every cell without it.
    [[nodiscard]] std::string LinienSumme(int linie, bool zeilen, const std::function<bool(int, int)>& zaehlt) const;
    // The sum text of the row (column) sum mode.
    [[nodiscard]] std::string SummenText(int stunden, int stundenKoppl, int wert, bool zeilen) const;
    // Hours and minutes; empty for 0.
    [[nodiscard]] static std::string MinutenText(int minuten);

    // ---- typed entries (umatrix_eingabe.cpp) ----
    // "2.5/Hugo", "Hugo" (one hour), "3" (the placeholder teacher in a
    // teacher cell): the element name and the hours code (periods x 10, 5
    // more for a half last period). False when the element does not exist
    // and is not created.
    bool ParseZellEingabe(std::string_view text, std::string& name, int& stundenCode);
    // The single elements a new lesson of the cell is made of (message
    // 61045 when a line is a group).
    void GetZellElemente(int zeile, int spalte, CElement*& zeilenEl, CElement*& spaltenEl) const;
    // Writes the entry into the lesson (or a new one without lesson): the
    // element of the cell kind replaced, the hours set from a code above 0.
    // False when the edit lock or the user's right refuses the change.
    bool SetZellUnt(CUnt* unt, int zeile, int spalte, CElement* element, int stundenCode);
    // A new lesson of the cell's elements and the named element; null when
    // refused.
    CUnt* NeuerUnt(int zeile, int spalte, std::string_view name, int stundenCode);
    // Row, column and cell-element text of a cell position.
    void GetZellKoepfe(int zeile, int spalte, int position, std::string& zeilenText, std::string& spaltenText,
                       std::string& zellText) const;
    // The lesson's weekly-hours text of an hours code: "2.5" for 35, "3"
    // for 30.
    [[nodiscard]] static std::string StundenCodeText(int stundenCode);

    // ---- what the window's commands need (umatrix_befehle.cpp) ----
    // The lessons of the cells from (zeile1, spalte1) to (zeile2, spalte2)
    // (data positions, either corner first), each once; positions outside
    // the table are skipped.
    [[nodiscard]] std::vector<CUnt*> GetBereichUnt(int zeile1, int spalte1, int zeile2, int spalte2);
    // Deletes the lessons (marked deleted, queued for the database) when
    // the user may change every one of them; false, nothing deleted, on the
    // first refusal.
    static bool LoescheUnt(const std::vector<CUnt*>& liste);
    // The single element of data row (column) `linie` (from 0); null for a
    // group line, whose class group `gruppe` receives when given.
    CElement* GetLinienElement(int linie, bool zeilen, CUMatrixGruppe** gruppe = nullptr) const;
    // Whether data row (column) `linie` is a single element marked not to
    // be printed.
    [[nodiscard]] bool IstNichtGedruckt(int linie, bool zeilen) const;
    // The data rows and columns as a table of tab-separated fields, each
    // line ended by a line feed: the headings, with `summenZeile` the column
    // sums, then per row its heading (with `summenSpalte` and its sum) and
    // the cells; a cell of several lessons continues on further lines.
    [[nodiscard]] std::string GetKopierText(const std::vector<int>& zeilen, const std::vector<int>& spalten,
                                            bool summenSpalte, bool summenZeile) const;

    // The kind letter of a print list for lines of the kind: 'S' for
    // classes grouped by curriculum, 'M' by department, else the kind.
    [[nodiscard]] static char DruckArt(char art);
    // The print list gets the line of each data row (column) from `von` to
    // `bis`: the element, or the curriculum or department of a class
    // group; unchanged when the first line is neither.
    void FillDruckListe(int von, int bis, bool zeilen, CElementPtrListe& liste) const;
    // The first and the last data column from `von` to `bis` whose element
    // is in the list; false, both unchanged, when none is.
    bool GetDruckSpalten(const CElementPtrListe& liste, int& von, int& bis) const;

    // ---- comparison with a second instance (umatrix_vergleich.cpp) ----
    // The texts the two instances exchange: every field followed by "#"; a
    // "#" inside a name or text travels escaped (UntVglFeld).
    // The 14 options: the three kinds, the two sum modes, the display,
    // coupling, grouping and week options and the hiding of empty lines.
    [[nodiscard]] std::string GetOptionenText() const override;
    // Partner side: serves as partner, collapses the window's form and
    // detail panes and takes the requester's options when they differ,
    // building the matrix anew (the window shows it). False (nothing taken) for a text without
    // 14 valid options.
    bool SetOptionenText(std::string_view text) override;
    // The row headers, then the column headers: a count, then per entry
    // name, kind letter, data index and sum text.
    [[nodiscard]] std::string GetKoepfeText() const override;
    // Requester side: merges the partner's headers into the own ones and
    // sizes both cell tables. False (nothing merged) for a text whose
    // counts, names, kinds or indexes do not hold.
    bool MergeKoepfeText(std::string_view text) override;
    // Partner side: the cell text at the data position; empty outside.
    [[nodiscard]] std::string GetZellText(int zeile, int spalte) const override;
    [[nodiscard]] bool IsVergleich() const override { return m_bVergleich != 0 || m_bPartner != 0; }
    // The link reports the partner's end: partner mode ends (the panes come
    // back) or the own comparison is switched off (the grid redrawn).
    void EndVergleich() override;
    // Switches the comparison on (link started, headers merged, options
    // confirmed, partner cells fetched) or off (link ended, partner lines
    // gone); a partner stops serving and is off.
    void ToggleVergleich();
    // Requester side: fetches the partner cells of the lines the partner
    // has.
    void LoadVglZellen();
    // The comparison options dialog; true on OK. Without a window the kept
    // options stand.
    bool VergleichOptionen();
    // The window's form and detail panes collapse while serving as partner,
    // and come back.
    void CollapsePanes();
    void RestorePanes();
    // The window that shows the matrix (null: none).
    void SetFenster(IUMatrixFenster* fenster) { m_pFenster = fenster; }
    [[nodiscard]] IUMatrixFenster* GetFenster() const { return m_pFenster; }
    // One partner entry: an own entry of the same name (case counts) and
    // kind becomes one of both instances, any other is appended with the
    // next data index of its side.
    void MergeKopf(const CUMatrixKopf& kopf, bool zeilen);
    // The header entry of exactly that name and kind; -1 when none.
    [[nodiscard]] int FindKopf(std::string_view name, char art, bool zeilen) const;
    // The partner cell at the data position (oriented as the own table).
    void SetVglZelle(int zeile, int spalte, const CUMatrixZelle& zelle);

    int m_bVergleich = 0;  // comparison on
    int m_bPartner = 0;    // serving as another instance's partner
    int m_clrVglHintergrund = 0;
    int m_bVglFett = 0;
    int m_bVglNurZeilen = 0;
    int m_bVglNurFelder = 0;
    std::uint32_t m_clrVglEigen = 0x0000FF;
    std::uint32_t m_clrVglPartner = 0xFF0000;
    int m_nPrimaerAnzVgl = 0;
    int m_nSekundaerAnzVgl = 0;
    int m_nPane1Hoehe = -1;
    int m_nPane1Min = -1;
    int m_nPane3Hoehe = -1;
    int m_nPane3Min = -1;

private:
    // The kind's lines are subject-group lines, class groups or elements.
    [[nodiscard]] bool IstFachgruppenArt(char art) const;
    [[nodiscard]] bool IstKlassengruppenArt(char art) const;
    void GetLinie(char art, int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const;
    // (data row, data column) to (primary, secondary).
    [[nodiscard]] std::pair<int, int> Index(int zeile, int spalte) const;
    void BuildFachgruppen();
    void BuildKlassengruppen();
    void BuildKoepfe(bool zeilen);
    void AddElementUnt(int primaer, CElement* element, bool filter);
    void AddUnt(int primaer, CUnt& unt, bool filter, CElement* primaerEl);
    // The secondary line of a lesson's element; -1 when it has none.
    [[nodiscard]] int SekundaerIndex(const CElement* element) const;
    [[nodiscard]] bool InWoche(const CUnt& unt) const;
    [[nodiscard]] std::string MengenText(const CUnt& unt, int wert) const;
    [[nodiscard]] CUMatrixKopfListe& KopfListe(bool zeilen) { return zeilen ? m_ZeilenKoepfe : m_SpaltenKoepfe; }
    void SummenBerechnen(bool zeilen);
    // Partner lines out of the headers and the tables.
    void VergleichAufheben();

    CUMatrixZellen m_Zellen;
    CUMatrixZellen m_VglZellen;
    bool m_bZeilenPrimaer = true;
    char m_cPrimaerArt = 'K';
    char m_cSekundaerArt = 'F';
    int m_nAktGridZeile = 0;
    int m_nAktGridSpalte = 0;
    int m_nAktZeile = -1;
    int m_nAktSpalte = -1;
    int m_nPrimaerAnz = 0;
    int m_nSekundaerAnz = 0;
    bool m_bGeaendert = false;
    bool m_bAufgebaut = false;
    CFachAuswahlListe m_Fachgruppen;
    std::vector<CUMatrixGruppe> m_Klassengruppen;
    // The active elements of the kinds built, with their line index.
    std::unordered_map<const CElement*, int> m_ElementIndex;
    CElement* m_pAktElement = nullptr;
    int m_nAktIndex = 0;
    CUMatrixKopfListe m_ZeilenKoepfe;
    CUMatrixKopfListe m_SpaltenKoepfe;
    IUMatrixFenster* m_pFenster = nullptr;
};

// The lesson matrix of the current school.
CUMatrix& TheUMatrix();
