#pragma once
// The window-groups window: the frame CChildFrameFenGru with the form
// CFenGruDlg, a grid of the groups of the current working mode and a label
// naming the current group. From it the user applies a group, saves the
// open windows into one, deletes, numbers and reorders groups. The window
// exists at most once; it closes after a group was applied or saved unless
// its keep-open switch is on.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "document/ui/mdichild.h"

class CScreenSet;
class CVSFlexGrid;
class QLabel;

class CFenGruDlg : public QWidget {
    Q_OBJECT
public:
    // Commands of the form.
    static constexpr int kAnzeigen = 31095;
    static constexpr int kSpeichern = 31093;
    static constexpr int kSpeichernUnter = 31094;
    static constexpr int kLoeschen = 31096;
    static constexpr int kOffenLassen = 31089;

    // The name dialog of "save under": the name and description given, or
    // none when cancelled.
    struct SNamen {
        std::string name;
        std::string beschreibung;
    };
    using NamensDialog = std::function<std::optional<SNamen>(const SNamen& vorschlag)>;

    explicit CFenGruDlg(QWidget* parent = nullptr);
    ~CFenGruDlg() override;

    // The default groups, the grid set up and filled, the current row on
    // the group applied last, the label.
    void Refresh();
    void OnAnzeigen();
    void OnSpeichern();
    void OnSpeichernUnter();
    void OnLoeschen();
    void OnOffenLassen();
    // The grid's events.
    void OnCellEdited(int zeile, int spalte);
    void OnRowMoved(int zeile, int position);
    void OnKeyDown(short taste);

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& Label() const { return *m_pLabel; }
    // The group shown in a data row; null for other rows.
    [[nodiscard]] CScreenSet* RowSet(int zeile) const;

    // The keep-open switch (off at start, kept for the run).
    [[nodiscard]] static bool IsOffenLassen();
    static void SetOffenLassen(bool an);
    // Replaces the name dialog (the interface's is the short-name dialog).
    static void SetNamensDialog(NamensDialog dialog);

private:
    void InitGrid();
    void FillGrid();
    void UpdateLabel();
    void Schliessen();
    // CFensterFenGru::SpeichernUnter: 1 when the window may close.
    int SpeichernUnter(const std::string& name, const std::string& beschreibung);

    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pLabel = nullptr;
    std::vector<std::size_t> m_aZeilenSets;  // set index of each data row
    bool m_bFuellen = false;
    int m_nGemeldeteZeile = -1;
};

class CChildFrameFenGru : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFrameFenGru(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameFenGru() override;

    // Title, toolbar and the form; -1 when the toolbar cannot be made.
    int OnCreateClient();
    [[nodiscard]] CFenGruDlg* Form() const { return m_pForm; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The open window, or null.
    static CChildFrameFenGru* Get();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CFenGruDlg* m_pForm = nullptr;
};

// Registers the window's opener for the window-groups descriptor and its
// frame and form classes.
void FensterGruppenFensterAnmelden();
