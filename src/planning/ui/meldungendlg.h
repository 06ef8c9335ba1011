#pragma once
// The message list of the automatic messages in its two forms with one
// grid layout: the modal dialog CMeldungenDlg ("Meldungen", after a file
// load, after the automatic diagnosis) and the form CMeldDlg of the
// non-modal message window (the course optimisation refills it while it
// runs). What they show comes from MeldListeAus (planning/meldliste.h).

#include <string_view>

#include <QDialog>
#include <QWidget>

class CMeldungen;
class CVSFlexGridEx;
class QCheckBox;
class QLabel;
class QPushButton;

// The controls and the grid both forms carry, and the filling.
class CMeldControls {
public:
    static constexpr int kOk = 1;
    static constexpr int kAbbrechen = 2;
    static constexpr int kDruck = 10001;
    static constexpr int kGrid = 10585;
    static constexpr int kFehler = 10586;
    static constexpr int kHinweise = 10587;
    static constexpr int kKasten = 10649;

    // Builds grid, count lines, check box and print button (and, with
    // `knoepfe`, OK and "Abbrechen") into the form.
    CMeldControls(QWidget& form, bool knoepfe);

    // Fills grid, count lines and check box from the collection.
    void FillGrid(const CMeldungen& meldungen);
    // Button texts, filling, read-only grid.
    void InitControls(const CMeldungen& meldungen);
    // "Druck": with Ctrl the heading and the selected rows go to the
    // clipboard, else the grid is printed under the document name.
    void Drucken(std::string_view dokument, bool strg);

    CVSFlexGridEx* grid = nullptr;
    QLabel* fehler = nullptr;
    QLabel* hinweise = nullptr;
    QCheckBox* kasten = nullptr;
    QPushButton* druck = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
};

class CMeldungenDlg : public QDialog {
    Q_OBJECT
public:
    // Mode bit 0: OK and "Abbrechen" (OK disabled while errors exist);
    // else OK alone.
    CMeldungenDlg(CMeldungen& meldungen, int modus, QWidget* parent = nullptr);

    [[nodiscard]] CMeldControls& Controls() { return m_Controls; }
    void OnOk();
    // The registered dialog of CMeldungen::Show.
    static int Zeigen(CMeldungen& meldungen, int modus);

private:
    CMeldungen& m_Meldungen;
    CMeldControls m_Controls;
};

class CMeldDlg : public QWidget {
    Q_OBJECT
public:
    explicit CMeldDlg(QWidget* parent = nullptr);
    // Fills from the program's collection; the frame's title becomes the
    // collection's heading.
    void OnInitialUpdate();
    void Fuellen();
    [[nodiscard]] CMeldControls& Controls() { return m_Controls; }

private:
    CMeldControls m_Controls;
};

// Registers the dialog of CMeldungen::Show.
void MeldDialogAnmelden();
void MeldDialogAbmelden();
