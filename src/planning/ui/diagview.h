#pragma once
// CDiagView: the view of a diagnosis list window, a grid of findings
// (CDiagItemList) with an optional status line and Refresh and Close
// buttons. Other subsystems derive their list views from it: they set
// title, settings section, help offset, column count and switches in their
// constructor and add columns through BeforeFill and FillRow. The view
// keeps its column order in the views settings ("DiagColOrder" of its
// section) and gives its frame the stored rectangle ("WinSize").
//
// OpenDiagWnd opens such a view in a window of its own, identified by a
// key: a window with the same key closes first.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QWidget>

#include "base/standardbefehle.h"
#include "planning/diagitem.h"

class CVSFlexGrid;
class QLabel;
class QPushButton;

class CDiagView : public QWidget {
    Q_OBJECT
public:
    // Control numbers of the view's form.
    static constexpr int kStatus = 16217;
    static constexpr int kGrid = 16212;
    static constexpr int kAktualisieren = 16213;
    static constexpr int kSchliessen = 1;
    static constexpr int kKopieren = befehl::kKopieren;

    explicit CDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);
    // Writes the column order to the view's section.
    ~CDiagView() override;
    CDiagView(const CDiagView&) = delete;
    CDiagView& operator=(const CDiagView&) = delete;

    // The list, when the view was made without one (the frame hands it).
    void SetListe(std::unique_ptr<CDiagItemList> liste);
    [[nodiscard]] CDiagItemList* GetListe() const { return m_pListe.get(); }
    // After the view sits in its frame: frame rectangle from the settings,
    // caption, buttons, grid set-up and filling.
    void OnInitialUpdate();

    virtual void BeforeFill() {}
    virtual void FillRow(int /*zeile*/, CDiagItem& /*eintrag*/) {}
    [[nodiscard]] virtual std::string GetSettingsSection() const { return m_strSection; }
    virtual void FillGrid();

    // Writes a cell of a logical column.
    void SetCell(int zeile, int logisch, std::string_view text);
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] const CDiagSpaltenOrdnung& Ordnung() const { return m_Ordnung; }
    [[nodiscard]] const std::string& Titel() const { return m_strTitel; }
    [[nodiscard]] int HilfeKontext() const { return 0x20000 + m_nHilfeOffset; }

    // Refresh: the entries go and the grid is filled again (a subclass
    // that offers refresh rebuilds its list in FillGrid).
    void Aktualisieren();
    // Heading row and selected rows as tab-separated text on the clipboard.
    void Kopieren();
    // The text Kopieren puts on the clipboard.
    [[nodiscard]] virtual std::string KopierText() const;
    // The entry of the grid's current row becomes the program's current
    // lesson and element; false when the row names none.
    virtual bool ZeileWaehlen();
    // The frame's "WinSize" in the view's section.
    void RechteckSpeichern(const QRect& normal) const;

signals:
    // The Close button was pressed.
    void schliessen();

protected:
    // A subclass with a section of its own reads its column order again.
    void SpaltenOrdnungLesen();
    // The entry of the grid's current row (its number cell names it); null
    // for the heading or a row that names none.
    [[nodiscard]] CDiagItem* AktuellerEintrag() const;
    // A subclass that keeps its column order elsewhere sets it here (and
    // clears m_bOrdnungSpeichern).
    void SetOrdnung(const CDiagSpaltenOrdnung& ordnung) { m_Ordnung = ordnung; }
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

    std::string m_strTitel;
    std::string m_strSection{kDiagSection};
    int m_nHilfeOffset = 0;
    bool m_bRefresh = false;
    bool m_bStatus = false;
    int m_nSpalten = kDiagBasisSpalten;
    // The destructor writes the column order to the views settings.
    bool m_bOrdnungSpeichern = true;

private:
    void Anordnen();

    std::unique_ptr<CDiagItemList> m_pListe;
    CDiagSpaltenOrdnung m_Ordnung;
    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pAktualisieren = nullptr;
    QPushButton* m_pSchliessen = nullptr;
};

// Makes the view of a list window inside its frame.
using DiagAnsichtFabrik = std::function<CDiagView*(QWidget* rahmen)>;
// Opens a list window with the view and the list; the view owns the list
// afterwards. A window with the same key is closed first. Returns the
// frame, or null (the caller keeps the list).
QWidget* OpenDiagWnd(const DiagAnsichtFabrik& ansicht, std::unique_ptr<CDiagItemList>& liste, int key);

// The window message that closes the list windows of a key (lParam).
inline constexpr std::uint32_t kDiagFensterZu = 0x8011;

// What the shell registers: makes the frame, puts the view in it, hands
// over the list and runs the initial update.
using DiagFensterMacher =
    std::function<QWidget*(const DiagAnsichtFabrik& ansicht, std::unique_ptr<CDiagItemList>& liste, int key)>;
// Registers it (empty: none, OpenDiagWnd opens nothing); returns the one
// before.
DiagFensterMacher SetDiagFensterMacher(DiagFensterMacher macher);
