#pragma once
// CParallelKurseDlg (dialog 4134 "Parallelkurse bilden"): one row per group
// of like courses with the number of new parallel courses to create
// (column 4, 0 to 99), and the check box that adds the new courses to the
// students' choices ("AddSKW" in "CREPARLEKT", with the window's size
// "WinSize"). OK hands the groups to CParallelkurse.

#include <functional>
#include <memory>
#include <vector>

#include <QDialog>

class CFensterKursStud;
class CGridKern;
class CKla;
class CKurs;
class CNachfrage;
class CParallelkurse;
class CUndoStapel;
class CVSFlexGridEx;
class QCheckBox;

class CParallelKurseDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4134;
    static constexpr int kGridId = 16552;
    static constexpr int kWahlenId = 16590;
    static constexpr int kSpalteNeu = 4;

    // The view's course list; the working marks are cleared.
    explicit CParallelKurseDlg(const std::vector<CKurs*>& kurse, QWidget* parent = nullptr);
    // The check box and the window's normal rectangle are stored.
    ~CParallelKurseDlg() override;

    // A group for a selected course (not yet in a group); the grid row is
    // written when the dialog is filled.
    void AddGruppe(CKurs& kurs);
    [[nodiscard]] bool HatGruppen() const;
    // Fills the grid from the groups.
    void Fuellen();
    // Creates the courses of every group; true when any was created.
    bool Apply(const CKla* klasse, int jahrgang, CUndoStapel& undo);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox& Wahlen() const { return *m_pWahlen; }
    [[nodiscard]] CParallelkurse& Kern() const { return *m_pKern; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    std::unique_ptr<CParallelkurse> m_pKern;
    std::unique_ptr<CNachfrage> m_pNachfrage;
    CVSFlexGridEx* m_pGrid = nullptr;
    QCheckBox* m_pWahlen = nullptr;
    QWidget* m_pKnoepfe = nullptr;
};

// Command 34061 of the course list: the dialog over the selected course
// rows (40263 without any); on OK inside database action 28 the courses are
// created and `neuLaden` runs when any was.
void ParallelKurseAusfuehren(QWidget* parent, const std::vector<CKurs*>& kurse, const CGridKern& kursGrid,
                             CFensterKursStud& fenster, const std::function<void()>& neuLaden);
