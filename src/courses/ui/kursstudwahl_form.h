#pragma once
// CKSWForm: the upper pane of the course-student choice window. A combo
// of the courses of the window's class or grade, the course's labels
// (lesson, class, teacher, students, bands), the check box "Alternative
// Kurse" and the grid of the course's students with their lines'
// alternatives. A double-click on an alternative moves the student there
// or releases the own course; the text column is editable for the selected
// rows. The rules live in CKSWKern.
// Print and preview go through the course-choice print dialog (course
// variant) and the course-student list.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "document/hdocansicht.h"

class CFensterKursStudWahl;
class CHDoc;
class CKSWKern;
class CKurs;
class CStudent;
class CWal;
struct CWalEintrag;
class CVSFlexGridEx;
class CReportView;
class QCheckBox;
class QComboBox;
class QLabel;

class CKSWForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    static constexpr int kForm = 4164;
    static constexpr int kKursCombo = 16664;
    static constexpr int kGrid = 16662;
    static constexpr int kMitWahlen = 16675;
    static constexpr std::uint32_t kHintKurseNeu = 0x20000;
    static constexpr std::uint32_t kHintAktUnt = 1;

    CKSWForm(CFensterKursStudWahl& fenster, CHDoc* doc, QWidget* parent = nullptr);
    ~CKSWForm() override;
    CKSWForm(const CKSWForm&) = delete;
    CKSWForm& operator=(const CKSWForm&) = delete;

    // Labels, the course combo and the grid; the first course shown.
    void OnInitialUpdate();
    // The course combo filled again for the class or grade (message 0x8005).
    void KurseNeu();
    // The course of the combo entry shown.
    void ShowKurs(int index);
    // The element commands: first, last, next, previous course.
    void Navigieren(int befehl);
    // 34109 (mode 1) and the double-click (mode 3) on the current cell.
    bool ZuordnenAlternative(int modus);
    // 34120 on the selected rows (the current one without a selection).
    void Fixieren();
    // The print dialog over the window's courses, then the course-student
    // list of the chosen ones printed or previewed.
    void Drucken(bool vorschau);
    // The grid's visible columns in pixels (34051).
    [[nodiscard]] int GridBreite() const;

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // For the frame's commands and the tests.
    [[nodiscard]] CKSWKern& Kern() const { return *m_pKern; }
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QComboBox& KursCombo() const { return *m_pKurse; }
    [[nodiscard]] QCheckBox& MitWahlenBox() const { return *m_pMitWahlen; }
    [[nodiscard]] QLabel& AnzahlLabel() const { return *m_pAnzahl; }
    bool m_bAnsichtFixiert = false;  // 34013

    // The detail form below shows the student, the course of the chosen
    // alternative (null when the course list lacks it), the line and the
    // alternative; called when the current cell moves onto an alternative.
    using DetailAnzeige = std::function<void(CStudent&, CKurs*, CWal&, CWalEintrag&)>;
    void SetDetailAnzeige(DetailAnzeige fn) { m_fnDetail = std::move(fn); }

private:
    void LabelsZeigen();
    [[nodiscard]] std::vector<int> AuswahlZeilen() const;

    CFensterKursStudWahl& m_rFenster;
    CHDoc* m_pDoc;
    CVSFlexGridEx* m_pGrid = nullptr;
    std::unique_ptr<CKSWKern> m_pKern;
    QComboBox* m_pKurse = nullptr;
    QCheckBox* m_pMitWahlen = nullptr;
    QLabel* m_pUnt = nullptr;     // 16668
    QLabel* m_pKlasse = nullptr;  // 16665
    QLabel* m_pLehrer = nullptr;  // 16666
    QLabel* m_pAnzahl = nullptr;  // 16670
    QLabel* m_pBaender = nullptr;  // 16673
    DetailAnzeige m_fnDetail;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints; made on the first print
};
