#pragma once
// The lesson matrix window "Unterrichtsmatrix": its frame CChildFrameUMatrix
// with toolbar 5022 (the settings combo box in the place of 35303) and the
// form, grid and detail panes stacked from top to bottom, opened through the
// descriptor "UM" by command befehl::kUMatrixBefehl; a second opening brings the open window
// to the front. While it is open its matrix answers a comparing second copy
// of the program; closing it ends a comparison and empties the matrix.

#include <optional>
#include <string_view>

#include "document/ui/einzelrahmen.h"
#include "input/umatrix.h"
#include "input/inputleisten.h"

class CBefehlsWeg;
class CUMatrixDetailView;
class CUMatrixFormView;
class CUMatrixGridView;
class QComboBox;

class CChildFrameUMatrix : public CEinzelRahmen, public IUMatrixFenster {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameUMatrix";
    static constexpr int kToolbar = toolbarressource::kUnterrichtsMatrix;
    static constexpr int kEinstellungenCombo = 35303;
    static constexpr int kComboBreite = 100;

    CChildFrameUMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameUMatrix() override;

    bool OnCreateClient();
    [[nodiscard]] CUMatrixGridView* GetGrid() const { return m_pGrid; }
    [[nodiscard]] CUMatrixFormView* GetForm() const { return m_pForm; }
    [[nodiscard]] CUMatrixDetailView* GetDetail() const { return m_pDetail; }
    [[nodiscard]] QComboBox* GetEinstellungenCombo() const { return m_pCombo; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // ---- what the matrix asks of its window ----
    bool GetPane(int pane, int& hoehe, int& minimum) const override;
    void SetPane(int pane, int hoehe, int minimum) override;
    [[nodiscard]] int GetGespeichertePane(int pane) const override;
    void PanesAnordnen() override;
    bool VergleichOptionenDlg(CUMatrix& matrix) override;
    void GridNeu() override;

private:
    CUMatrixFormView* m_pForm = nullptr;      // panes of the splitter
    CUMatrixGridView* m_pGrid = nullptr;
    CUMatrixDetailView* m_pDetail = nullptr;
    QComboBox* m_pCombo = nullptr;            // in the toolbar
};

// Registers the frame class, the opener of "UM" and command befehl::kUMatrixBefehl.
void UMatrixFensterAnmelden(CBefehlsWeg& weg);
