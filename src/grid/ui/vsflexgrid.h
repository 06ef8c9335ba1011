#pragma once
// CVSFlexGrid: the grid every table of the program is shown in. A QWidget
// over a QTableView with our own table model and delegate, drawing the
// cell store it derives from (CGridKern: every property and operation,
// with twips, 0x00BBGGRR colours and fixed rows and columns first). The
// user's actions reach the store's steps in the order the handlers rely on
// and come out as the signals below, with Windows key codes and shift
// states; parameters passed by reference may be changed by a handler.
// Printing goes through the report framework, not through the grid.

#include <memory>
#include <string_view>

#include <QWidget>

#include "grid/gridkern.h"

class QMimeData;
class QTableView;
class CGridTabellenModell;
class CGridDelegat;

class CVSFlexGrid : public QWidget, public CGridKern, private IGridEreignisse {
    Q_OBJECT

public:
    explicit CVSFlexGrid(QWidget* parent = nullptr);
    ~CVSFlexGrid() override;

    // A grid sized by its content likes room for every column and the
    // first rows (at most kHinweisZeilen), with the frame and the scroll
    // bars: its window opens large enough for what it holds. Off by default.
    static constexpr int kHinweisZeilen = 30;
    void SetGroesseNachInhalt(bool an);
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] int GetBottomRow() const override;
    [[nodiscard]] int GetRightCol() const override;
    void ShowCell(int zeile, int spalte) override;

    // Draws everything anew.
    void Refresh();
    // Opens the editor on the current cell (events 21 and 22 may refuse).
    void EditCell();
    // Prints the grid as shown (GridDrucken): the document name as title,
    // the printer dialog when asked, orientation 1 portrait or 2 landscape,
    // the margins in twips.
    void PrintGrid(std::string_view dokument, bool dialog, int orientierung, int randX, int randY);

    // Starts a drag of the selected block as tab-separated text; event 40
    // reports the effect when it ends.
    void OLEDrag();

    // The screen's pixels per inch, read once and kept for the run.
    [[nodiscard]] static int PixelProZollX();
    [[nodiscard]] static int PixelProZollY();
    [[nodiscard]] static int TwipsToPixelX(int twips);
    [[nodiscard]] static int TwipsToPixelY(int twips);

    [[nodiscard]] QTableView& Tabelle() const { return *m_pTabelle; }
    // The view that shows the row: the fixed rows stand in a view of their
    // own above the scrolled one, so that they stay in place.
    [[nodiscard]] QTableView& SichtFuer(int zeile) const { return zeile < GetFixedRows() ? *m_pKopf : *m_pTabelle; }
    // The cell editor while one is open, else null.
    [[nodiscard]] QWidget* Editor() const;

signals:
    void vorMausDruck(short taste, short shift, float x, float y, bool& abbrechen);         // 5
    void vorZellwechsel(int alteZeile, int alteSpalte, int neueZeile, int neueSpalte, bool& abbrechen);  // 6
    void nachZellwechsel(int alteZeile, int alteSpalte, int neueZeile, int neueSpalte);      // 7
    void vorSortieren(int spalte, short& ordnung);                                           // 13
    void nachSortieren(int spalte, short& ordnung);                                          // 14
    void vorSpaltenZug(int spalte, int& position);                                           // 15
    void nachSpaltenZug(int spalte, int& position);                                          // 16
    void nachGroesse(int zeile, int spalte);                                                 // 18
    void vorBearbeiten(int zeile, int spalte, bool& abbrechen);                              // 21
    void beginnBearbeiten(int zeile, int spalte, bool& abbrechen);                           // 22
    void pruefeBearbeitung(int zeile, int spalte, bool& abbrechen);                          // 23
    void nachBearbeiten(int zeile, int spalte);                                              // 24
    void tasteBearbeiten(int zeile, int spalte, short& taste, short shift);                  // 27
    void bearbeitungGeaendert(int zeile, int spalte);                                        // 28
    void ziehenFertig(int& wirkung);                                                         // 40
    void abgelegt(const QMimeData* daten, int& wirkung, short taste, short shift, float x, float y);  // 42
    // A drag over the row (-1 outside the rows); clearing `annehmen` shows
    // that it cannot be dropped there.
    void ziehenUeber(int zeile, bool& annehmen);
    void vorZeilenZug(int zeile, int& position);                                             // 44
    void nachZeilenZug(int zeile, int& position);                                            // 45
    void klick();                                                                            // -600
    void doppelklick();                                                                      // -601
    void tasteRunter(short& taste, short shift);                                             // -602
    void tasteHoch(short& taste, short shift);                                               // -604
    void mausRunter(short taste, short shift, float x, float y);                             // -605
    void mausBewegt(short taste, short shift, float x, float y);                             // -606
    void mausHoch(short taste, short shift, float x, float y);                               // -607

protected:
    void Geaendert(Aenderung was, int zeile, int spalte) override;
    [[nodiscard]] int TextBreite(std::string_view text, const CGridZelle& zelle) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    friend class CGridDelegat;

    // IGridEreignisse: the store's events become signals.
    void VorMausDruck(short taste, short shift, float x, float y, bool& abbrechen) override;
    void VorZellwechsel(int az, int as, int nz, int ns, bool& abbrechen) override;
    void NachZellwechsel(int az, int as, int nz, int ns) override;
    void VorSortieren(int spalte, short& ordnung) override;
    void NachSortieren(int spalte, short& ordnung) override;
    void VorSpaltenZug(int spalte, int& position) override;
    void NachSpaltenZug(int spalte, int& position) override;
    void NachGroesse(int zeile, int spalte) override;
    void VorBearbeiten(int zeile, int spalte, bool& abbrechen) override;
    void BeginnBearbeiten(int zeile, int spalte, bool& abbrechen) override;
    void PruefeBearbeitung(int zeile, int spalte, bool& abbrechen) override;
    void NachBearbeiten(int zeile, int spalte) override;
    void TasteBearbeiten(int zeile, int spalte, short& taste, short shift) override;
    void BearbeitungGeaendert(int zeile, int spalte) override;
    void VorZeilenZug(int zeile, int& position) override;
    void NachZeilenZug(int zeile, int& position) override;
    void ZiehenFertig(int& wirkung) override;

    void AnsichtAbgleichen();        // widths, heights, hidden flags, spans
    void AktuelleZelleZeigen();      // current index and scroll position
    void EditorAbgleichen();         // opens, closes or updates the editor
    void EditorGeaendert();          // the user typed into the editor
    bool MausDruck(QTableView& sicht, QMouseEvent& maus);
    bool MausLos(QTableView& sicht, QMouseEvent& maus);
    void KopfAnordnen();  // the fixed rows' view over the top of the scrolled one
    bool TasteImGitter(QKeyEvent& taste);
    bool TasteImEditor(QKeyEvent& taste);

    std::unique_ptr<CGridTabellenModell> m_pModell;
    std::unique_ptr<CGridDelegat> m_pDelegat;
    QTableView* m_pTabelle = nullptr;  // owned by this widget as its child
    QTableView* m_pKopf = nullptr;     // the fixed rows; a child of the table's heading band
    int m_nEditZeile = -1;
    int m_nEditSpalte = -1;
    bool m_bAbgleich = false;      // the widget is following the store: no reports back
    bool m_bGroesseNachInhalt = false;
    bool m_bErgaenzt = false;      // the editor's selected tail was completed by a handler
    int m_nKopfDruckZeile = -1;    // a heading cell pressed, for sorting and moves
    int m_nKopfDruckSpalte = -1;
};
