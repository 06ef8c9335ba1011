#pragma once
// CWerteInPeriodenGrid: the view of the window "Feldinhalte in
// verschiedenen Perioden", a row grid with one row per field of the chosen
// class, teacher, room or lesson and one column per period (column 1 the
// sums). Typing, pasting, Delete and drops change the field of the
// column's period only; the kind, the filter "Nur Unterschiede" and the
// row and column layouts of each kind are kept in "ValuesForTermsView".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/hdocansicht.h"
#include "grid/ui/zeilengrid.h"
#include "input/werteinperiodenkern.h"

class CHDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

class CWerteInPeriodenGrid final : public CZeilenGrid, public IHDocAnsicht {
    Q_OBJECT
public:
    // The band above the grid that holds the controls.
    static constexpr int kKopfHoehe = 35;

    explicit CWerteInPeriodenGrid(char art, QWidget* parent = nullptr);
    ~CWerteInPeriodenGrid() override;
    CWerteInPeriodenGrid(const CWerteInPeriodenGrid&) = delete;
    CWerteInPeriodenGrid& operator=(const CWerteInPeriodenGrid&) = delete;

    [[nodiscard]] const CWerteInPerioden& Werte() const { return m_Werte; }
    [[nodiscard]] QComboBox& ArtCombo() const { return *m_pArtCombo; }
    [[nodiscard]] QComboBox& ObjektCombo() const { return *m_pObjektCombo; }
    [[nodiscard]] QCheckBox& NurUnterschiede() const { return *m_pNurUnterschiede; }
    [[nodiscard]] QToolButton& SummenKnopf() const { return *m_pSumme; }

    // The kind (K, L, R, U): the layouts of the previous kind are kept, the
    // object box refilled and the grid built anew.
    void ArtWaehlen(char art);
    // The entry of the object box (its element or lesson) is shown.
    void ObjektWaehlen(int index);
    // Rebuilds the cells; with `neuesLayout` the kind's rows and layouts.
    void FillGrid(bool neuesLayout);
    // The element commands navigate over the object box.
    void Navigieren(int befehl);
    // The view gets the focus: in database mode it listens to the table of
    // the shown kind and, newly listening, shows the object anew.
    void OnActivateView();
    // The tip over a row heading: the line before the heading's own line of
    // its text; empty with tips switched off.
    [[nodiscard]] std::string ZeilenTipp(int zeile) const;

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void FilePrint() override;
    void FilePrintPreview() override;

    // A frame layout hint (0x40) for the frame.
    std::function<void(std::uint32_t)> m_fnLayoutHint;

    void InitFields() override;
    [[nodiscard]] char GetRowKind(int zeile) const override;
    void AssignElements(int zeile, int spalte) override;
    [[nodiscard]] int GetKindRow(char art) const override;
    void OnCellChanged(int zeile, int spalte) override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void ObjekteFuellen();
    void ZeilenSchreiben();
    void KopfPlatzieren();
    void ZeilenOrdnen();
    [[nodiscard]] int EintragVonZeile(int zeile) const;
    [[nodiscard]] int FeldVonZeile(int zeile) const;
    void Drucken(bool vorschau);

    CHDoc* m_pDoc = nullptr;
    CWerteInPerioden m_Werte;
    // Physical row of each entry of m_Werte.m_aZeilen, and back.
    std::vector<int> m_aZeileVonEintrag;
    std::vector<int> m_aEintragVonZeile;
    bool m_bSummeZeigen = false;
    bool m_bGefuellt = false;
    QWidget* m_pKopf = nullptr;
    QComboBox* m_pArtCombo = nullptr;
    QComboBox* m_pObjektCombo = nullptr;
    QCheckBox* m_pNurUnterschiede = nullptr;
    QToolButton* m_pSumme = nullptr;
    QSpinBox* m_pKopplung = nullptr;
    QLabel* m_pKopplungText = nullptr;
};
