#pragma once
// CSpaltenAuswahlDlg: which columns a column-grid view shows and how each
// column's cells look (text and background colour, bold, italic,
// underline, alignment). One row per column: a check box and the heading,
// which shows the column's format as a sample. The dialog works on copies;
// "Übernahme" hands them to the owner view at once, OK ends so that the
// caller takes them. The window rectangle is kept in "SIZE_FONTEINSTDLG".

#include <functional>
#include <vector>

#include "base/schrift.h"
#include "grid/ui/groessendialog.h"

class CVSFlexGridEx;
class QPushButton;
class QToolBar;

class CSpaltenAuswahlDlg : public CDialogEx {
    Q_OBJECT

public:
    static constexpr int kIdFarbe = 32071;
    static constexpr int kIdFett = 35152;
    static constexpr int kIdKursiv = 35153;
    static constexpr int kIdUnterstrichen = 35154;
    static constexpr int kIdLinks = 35155;
    static constexpr int kIdZentriert = 35156;
    static constexpr int kIdRechts = 35160;
    static constexpr int kMindestHoehe = 200;

    // What "Übernahme" does: the owner takes the formats and shown flags.
    using UebernahmeFn = std::function<void(const std::vector<CSchrift>&, const std::vector<int>&)>;

    explicit CSpaltenAuswahlDlg(QWidget* parent = nullptr);

    // Appends elements erste .. letzte of the four arrays.
    void SetColumns(const int* koepfe, const CSchrift* formate, const int* gezeigt, const int* angeboten, int erste,
                    int letzte, UebernahmeFn besitzer);
    void GetFormats(CSchrift* ziel, int erste, int letzte) const;
    void GetShown(int* ziel, int erste, int letzte) const;

    // The toolbar commands on the selected rows.
    void Befehl(int id);
    void Uebernahme();
    // The space key: all selected rows checked, or all unchecked when all were.
    void LeertasteUmschalten();
    // A check box of column 0 changed.
    void HakenGeaendert(int zeile);
    // The colour the colour command chooses (the special-colour dialog; tests put their own).
    std::function<bool(std::uint32_t& text, std::uint32_t& hintergrund)> m_Farbwahl;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* Abbrechen() const { return m_pAbbrechen; }
    [[nodiscard]] const std::vector<CSchrift>& Formate() const { return m_aFormate; }
    [[nodiscard]] const std::vector<int>& Gezeigt() const { return m_aGezeigt; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Fill();
    void Geaendert();
    [[nodiscard]] std::vector<int> Ausgewaehlt() const;

    std::vector<int> m_aKoepfe;
    std::vector<CSchrift> m_aFormate;
    std::vector<int> m_aGezeigt;
    std::vector<int> m_aAngeboten;
    UebernahmeFn m_Besitzer;
    bool m_bGeaendert = false;
    CVSFlexGridEx* m_pGrid = nullptr;
    QToolBar* m_pLeiste = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pUebernahme = nullptr;
};
