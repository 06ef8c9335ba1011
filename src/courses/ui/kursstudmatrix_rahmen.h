#pragma once
// The course x student matrix window (command befehl::kKursStudMatrixBefehl, descriptor "Sm",
// "Kurs-Studenten-Matrix"): the frame CChildFrameKursStudMatrix with its
// toolbar 4907, the matrix above the detail pane (which keeps its height),
// undo of the cell actions and copying the matrix as text.

#include <memory>
#include <optional>
#include <string_view>

#include "base/standardbefehle.h"
#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class IMatrixRahmen;
class CKursStudMatrixDetailView;
class CKursStudMatrixView;

class CChildFrameKursStudMatrix : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKursStudMatrix";
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kListeAendern = befehl::kAenderungsListe;

    CChildFrameKursStudMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKursStudMatrix() override;

    bool OnCreateClient();
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void DokumentSchliesst() override;

    [[nodiscard]] CKursStudMatrixView* Matrix() const { return m_pMatrix; }
    [[nodiscard]] CKursStudMatrixDetailView* Detail() const { return m_pDetail; }

private:
    // The filter button shows a check mark while the filter is on.
    void FilterKnopf();

    CKursStudMatrixView* m_pMatrix = nullptr;
    CKursStudMatrixDetailView* m_pDetail = nullptr;
    std::unique_ptr<IMatrixRahmen> m_pLink;  // what the descriptor reaches the open frame by
};

// Registers the frame class, the opener of "Sm" and command befehl::kKursStudMatrixBefehl.
void KursStudMatrixRahmenAnmelden(CBefehlsWeg& weg);
