#pragma once
// CMasterSubjectsDlg: the Irish master list of subjects, opened from the
// subject page. One row per entry (code, short name, name, Irish name);
// rows whose code a subject already stands for come selected. Only the
// short names can be edited. OK takes every selected row into the school's
// subjects, in the order the grid reports them: non-class contacts by their
// attribute letters, the others by their alias.

#include <QDialog>

#include "interfaces/other/masterliste.h"

class CVSFlexGridEx;
class QCheckBox;
class QPushButton;

class CMasterSubjectsDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CMasterSubjectsDlg(QWidget* parent = nullptr);
    ~CMasterSubjectsDlg() override;

    // Loads the list (see CMasterSubjectList::Load).
    int Load() { return m_Liste.Load(); }
    [[nodiscard]] CMasterSubjectList& Liste() { return m_Liste; }

    // Texts, grid and rows; runs once, before the dialog first shows.
    void OnInitDialog();
    void FillGrid();
    // Grid events: only column 1 is edited, never to an empty text.
    void OnBeforeEdit(int zeile, int spalte, bool& abbrechen) const;
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);

    void ApplySubject(CMasterSubject& eintrag);
    void ApplyNonClassContact(CMasterSubject& eintrag);
    // OK: the selected rows are taken over.
    void accept() override;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox& Ueberschreiben() const { return *m_pUeberschreiben; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    // OnSize: buttons and check box at the bottom, the grid above them.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    [[nodiscard]] CMasterSubject* EintragInZeile(int zeile) const;
    // The short-name dialog: false for Cancel.
    bool KurznameFragen(std::string& kurzname, const std::string& name);

    CMasterSubjectList m_Liste;
    CVSFlexGridEx* m_pGrid = nullptr;
    QCheckBox* m_pUeberschreiben = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bKurznamenUeberschreiben = false;
    bool m_bInitialisiert = false;
};

// Loads the list and shows the dialog: 0, or -1 when the list could not be
// loaded (the dialog does not open).
int OpenMasterSubjectsDialog(QWidget* parent, bool* ok = nullptr);
// Registers the dialog for the subject page's button.
void IrlMasterListAnmelden();
