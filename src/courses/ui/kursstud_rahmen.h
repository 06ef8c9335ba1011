#pragma once
// The course/student window "Kurs-Studenten-Übersicht": its frame
// CChildFrameKursStud with toolbar 4901 (the grade combo box in place of
// 34052, the class combo box in place of 34034) and the course list, the
// detail pane and the student list side by side; opened through the
// descriptor "Ks" by command befehl::kKursStudBefehl, a second opening only brings it to the
// front. The assignment edits of its toolbar and panes go through the
// controller's CKursZuordnung.

#include <memory>
#include <optional>
#include <string_view>

#include "base/standardbefehle.h"
#include "courses/ui/filterrahmen.h"
#include "courses/kursstud_fenster.h"

class CBefehlsWeg;
class CKursStudSicht;
class CReportView;
class CKursSuler1;
class CKursSuler2;
class CKursSuler3;
class QCheckBox;
class QDialog;
class QLineEdit;

class CChildFrameKursStud : public CFilterRahmen, public IKursStudRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKursStud";
    static constexpr int kToolbar = 4901;
    // Commands of the frame.
    static constexpr int kJahrgangCombo = 34052;
    static constexpr int kKlassenCombo = 34034;
    static constexpr int kFensterbreite = 34051;
    static constexpr int kSuchen = 34053;
    static constexpr int kUnterrichtUebernehmen = 34012;
    static constexpr int kAnsichtFixiert = 34013;
    static constexpr int kKorrekturen = 34114;
    static constexpr int kClusterOpt = 34107;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kRueckgaengig = befehl::kRueckgaengig;
    static constexpr int kUndoListe = befehl::kAenderungsListe;
    static constexpr int kJahrgangBreite = 60;
    static constexpr int kKlassenBreite = 80;

    CChildFrameKursStud(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKursStud() override;

    // Toolbar, filters, the three panes and the title; false when the
    // toolbar cannot be made.
    bool OnCreateClient();
    // The print dialog, then the chosen list printed, previewed or written
    // as HTML.
    void Drucken(bool vorschau);

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void DokumentSchliesst() override;

    // ---- IKursStudRahmen ----
    void Reload() override;
    [[nodiscard]] bool IstAktiv() const override;
    void AlsKursFensterSetzen() override {}

    [[nodiscard]] CKursStudSicht* GetSicht() const { return m_pSicht.get(); }
    [[nodiscard]] CKursSuler1* GetKurse() const { return m_pKurse; }
    [[nodiscard]] CKursSuler2* GetDetail() const { return m_pDetail; }
    [[nodiscard]] CKursSuler3* GetStudenten() const { return m_pStudenten; }
    [[nodiscard]] QDialog* GetSuchDialog() const { return m_pSuchen; }

    // The filters changed (combo notifications).
    // 34053 and F3: the modeless find dialog; its "find next".
    void OnFind();
    void OnFindNext();
    // 34051: the window as wide as the shown columns of the three grids.
    void FitWindowWidth();
    // befehl::kKopieren: the active pane's copy.
    void CopySelection();
    // 34061: the parallel-courses dialog for the selected courses.
    void OnParallelKurse();

private:
    // Another grade or class in the filter: both lists load again.
    void FilterGewechselt() override { Reload(); }

    CFensterKursStud& m_rFenster;
    CKursSuler1* m_pKurse = nullptr;      // panes of the splitter
    CKursSuler2* m_pDetail = nullptr;
    CKursSuler3* m_pStudenten = nullptr;
    std::unique_ptr<CKursStudSicht> m_pSicht;
    QDialog* m_pSuchen = nullptr;         // owned by the frame while it exists
    CReportView* m_pDruck = nullptr;      // hidden child that runs the prints
    QLineEdit* m_pSuchText = nullptr;
    QCheckBox* m_pGross = nullptr;
    bool m_bMitStrg = false;              // Ctrl was held when the window was made
};

// Registers the frame class, the opener of "Ks" and command befehl::kKursStudBefehl.
void KursStudRahmenAnmelden(CBefehlsWeg& weg);
