#pragma once
// CDatenabgleichDlg: the data-matching dialog. The imported entries stand
// in the left grid (column 1 a check box, column 3 the paired element), the
// school's elements of the kind in the right grid (column 1 their foreign
// key). The user pairs an entry with the selected elements (button or
// double click), unlinks (Delete, button), pairs automatically, and OK is
// refused while elements other than subjects share a key. Cancel puts back
// every key changed since the dialog was made. Each interface derives its
// own dialog to set up and fill the grids.

#include <QDialog>

#include <vector>

#include "interfaces/datenabgleich.h"

class CElement;
class CVSFlexGridEx;
class QLabel;
class QPushButton;

class CDatenabgleichDlg : public QDialog {
    Q_OBJECT

public:
    // The entries stay the caller's; an empty array shows no dialog.
    explicit CDatenabgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, QWidget* parent = nullptr);
    ~CDatenabgleichDlg() override;

    // Without entries: Rejected at once, nothing shown.
    int exec() override;

    // The first entry paired with the element, or null.
    [[nodiscard]] CDatenabgleichEintrag* FindEintrag(const CElement* element) const { return m_Abgleich.FindEintrag(element); }
    // The automatic pairing (the wait cursor while it runs).
    void AutoAbgleich();
    [[nodiscard]] char GetArt() const { return m_Abgleich.GetArt(); }

    [[nodiscard]] CVSFlexGridEx& ElementGrid() const { return *m_pElemente; }
    [[nodiscard]] CVSFlexGridEx& ImportGrid() const { return *m_pImport; }
    [[nodiscard]] QPushButton& LinkKnopf() const { return *m_pLink; }
    [[nodiscard]] QPushButton& AutoKnopf() const { return *m_pAuto; }
    [[nodiscard]] QPushButton& UnlinkKnopf() const { return *m_pUnlink; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }
    [[nodiscard]] QLabel& ImportLabel() const { return *m_pImportLabel; }
    [[nodiscard]] QLabel& ElementLabel() const { return *m_pElementLabel; }

    // Texts, grids, hidden extra buttons and the stored size; runs once,
    // before the dialog first shows.
    void Initialisieren();

    // The handlers, as the buttons, keys and grid events call them.
    void OnLink();
    void OnUnlink();
    void OnAutoAbgleich();
    void UnlinkImportRows();
    void UnlinkElementRows();
    void OnImportKeyDown(short taste, short shift);
    void OnElementKeyDown(short taste, short shift);
    void OnImportAfterEdit(int zeile, int spalte);
    // The rows of elements that share a foreign key turn red; true then.
    bool HasDuplicateKeys();

    void accept() override;
    void reject() override;
    void done(int ergebnis) override;

protected:
    // The subclass's columns and rows.
    virtual void SetupGrids() {}
    virtual void FillElementGrid() {}
    virtual void FillEntryGrid() {}

    // The entry or element a row carries; null for none.
    [[nodiscard]] CDatenabgleichEintrag* EintragInZeile(int zeile) const;
    [[nodiscard]] CElement* ElementInZeile(int zeile) const;

    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

    CDatenabgleich m_Abgleich;

private:
    void SelectAll(CVSFlexGridEx& grid);
    void ZeileFaerben(CVSFlexGridEx& grid, int zeile, int farbe);
    void ImportZeileZeigen(int zeile, const CDatenabgleichEintrag& eintrag);

    CVSFlexGridEx* m_pImport = nullptr;
    CVSFlexGridEx* m_pElemente = nullptr;
    QLabel* m_pImportLabel = nullptr;
    QLabel* m_pElementLabel = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pLink = nullptr;
    QPushButton* m_pAuto = nullptr;
    QPushButton* m_pUnlink = nullptr;
    bool m_bInitialisiert = false;
};
