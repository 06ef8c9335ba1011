#pragma once
// CUntVorschlag: the modal dialog "Unterrichtsvorschlag" that proposes
// lessons with an open teacher line for one teacher; "Übernahme" (or a
// double click) puts the teacher into the chosen line. Its two filters
// ("Nur Lehrbefähigte", the department) are kept in the views store under
// "ProposedLesson".

#include <functional>
#include <vector>

#include <QDialog>

#include "views/untvorschlag.h"

class CElementCombo;
class CLe;
class CVSFlexGridEx;
class QCheckBox;
class QPushButton;

class CUntVorschlag : public QDialog {
    Q_OBJECT
public:
    explicit CUntVorschlag(CLe* lehrer, QWidget* parent = nullptr);
    ~CUntVorschlag() override;

    // Builds the proposals for the teacher and fills the grid.
    void Fill(CLe* lehrer);
    // Takes the proposal of the current row over.
    void Uebernahme();

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox& NurLehrbefaehigt() const { return *m_pNurLehrbef; }
    [[nodiscard]] const std::vector<CUntVorschlagEintrag>& Vorschlaege() const { return m_aVorschlaege; }
    [[nodiscard]] int SortSpalte() const { return m_nSortSpalte; }
    [[nodiscard]] int SortFolge() const { return m_nSortFolge; }

private:
    CLe* m_pLehrer = nullptr;  // not owned
    int m_bNurLehrbefaehigt = 0;
    int m_nAbteilung = 0;
    std::vector<CUntVorschlagEintrag> m_aVorschlaege;
    int m_nSortSpalte = -1;
    int m_nSortFolge = 2;
    CVSFlexGridEx* m_pGrid = nullptr;  // children of the dialog
    QCheckBox* m_pNurLehrbef = nullptr;
    CElementCombo* m_pAbteilung = nullptr;
};

// Command 32097 of a teacher's lesson window: after the right to change
// lessons, the dialog for the teacher, modal over the parent (through the
// caller's runner when it has one).
void UnterrichtsVorschlagOeffnen(CLe* lehrer, QWidget* parent, const std::function<int(QDialog&)>& ausfuehren = {});
