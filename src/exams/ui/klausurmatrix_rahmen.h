#pragma once
// The exam matrix window "Klausurplanung": the frame CChildFrameKlausurMatrix
// with toolbar 4905 and three panes: the matrix above the student details on
// the left, the candidate slots on the right. Opened through the descriptor
// "KM" by command befehl::kKlausurplanungBefehl; a second opening brings it to the front. The
// planned courses live in the descriptor and outlast the window.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "exams/ui/klausurmatrix_panes.h"
#include "document/ui/einzelrahmen.h"
#include "document/klausurmatrix_fenster.h"
#include "exams/ui/examsleisten.h"

class CBefehlsWeg;
class CRahmenSicht;
class CKlausurMatrixView;
class QSplitter;

class CChildFrameKlausurMatrix : public CEinzelRahmen, private IKlausurMatrixRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKlausurMatrix";
    static constexpr int kToolbar = toolbarressource::kKlausurMatrix;
    static constexpr int kNeuePlanung = 34106;
    static constexpr int kKonflikte = 34071;
    static constexpr int kNeuanzeige = 34064;
    static constexpr std::uint32_t kNachrichtKursDaten = 0x8005;
    static constexpr std::uint32_t kNachrichtZu = 0x800E;
    static constexpr std::uint32_t kHintMatrix = 0x20000;

    CChildFrameKlausurMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The pane sizes go to the descriptor, the windows depending on the
    // matrix close, the course student lists are deleted.
    ~CChildFrameKlausurMatrix() override;

    // Toolbar, panes and title; false when the toolbar cannot be made.
    bool OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    [[nodiscard]] bool LeisteSelbstFreigeben() const override { return true; }
    void DokumentSchliesst() override;
    // Left column width and upper row height.
    [[nodiscard]] std::array<std::int32_t, kMaxPanes> PaneGroessen() const override;

    void SetDialogAusfuehrung(KlausurMatrixDialogFn fn);

    [[nodiscard]] CKlausurMatrixView* GetMatrix() const { return m_pMatrix; }
    [[nodiscard]] CKlausurMatrixStundenView* GetStunden() const { return m_pStunden; }
    [[nodiscard]] CKlausurMatrixDetailView* GetDetails() const { return m_pDetails; }

protected:
    bool event(QEvent* ereignis) override;

private:
    // IKlausurMatrixRahmen: the term changed under the window.
    void KurseNeu() override;
    // 34071: the conflicts window in mode 1 for the exam the matrix builds.
    void Konflikte();

    CFensterKlausurMatrix* m_pFenster = nullptr;
    std::unique_ptr<CRahmenSicht> m_pSicht;  // the document's hints
    QSplitter* m_pLinks = nullptr;  // the left pane: matrix over details
    CKlausurMatrixView* m_pMatrix = nullptr;
    CKlausurMatrixStundenView* m_pStunden = nullptr;
    CKlausurMatrixDetailView* m_pDetails = nullptr;
};

// Registers the frame class, the opener of "KM" and command befehl::kKlausurplanungBefehl.
void KlausurMatrixAnmelden(CBefehlsWeg& weg);
