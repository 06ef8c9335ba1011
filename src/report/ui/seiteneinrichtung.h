#pragma once
// The page set-up dialog: margins and orientation of a page layout and, when
// the caller allows them, two settings of the printout - the restriction to
// the page width and the font. The paper and the printer are the default
// printer's and cannot be changed here. The dialog shows the layout; only
// OK writes it (and the options) back.

#include <QDialog>

#include <array>
#include <cstdint>

#include "base/schrift.h"

class CSeitenLayout;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

// The options passed with the dialog.
struct CSeitenOptionen {
    static constexpr std::uint32_t kSeitenbreiteErlaubt = 1;
    std::uint32_t erlaubt = 0;       // kSeitenbreiteErlaubt: the page-width box may be used
    std::uint32_t seitenbreite = 0;  // restrict to the page width (0 or 1), in and out
    CSchrift* schrift = nullptr;     // edited by the font button when set
};

class CSeiteEinrichtenDlg : public QDialog {
    Q_OBJECT
public:
    // The margins in the order left, top, right, bottom.
    enum Rand { kLinks, kOben, kRechts, kUnten };

    CSeiteEinrichtenDlg(const CSeitenLayout& layout, const CSeitenOptionen* optionen, QWidget* parent = nullptr);

    // Writes margins (whole millimetres, the fraction dropped) and
    // orientation into the layout, and the page-width box and the chosen
    // font into the options when there are options.
    void Speichern(CSeitenLayout& layout, CSeitenOptionen* optionen) const;

    [[nodiscard]] QDoubleSpinBox* RandFeld(Rand rand) const { return m_Raender[rand]; }
    [[nodiscard]] QRadioButton* Querformat() const { return m_pQuer; }
    [[nodiscard]] QCheckBox* Seitenbreite() const { return m_pSeitenbreite; }
    [[nodiscard]] QPushButton* SchriftKnopf() const { return m_pSchrift; }
    [[nodiscard]] QComboBox* Papiergroesse() const { return m_pGroesse; }
    [[nodiscard]] QComboBox* Papierquelle() const { return m_pQuelle; }
    [[nodiscard]] QPushButton* DruckerKnopf() const { return m_pDrucker; }

private:
    void SchriftWaehlen();

    std::array<QDoubleSpinBox*, 4> m_Raender{};
    QRadioButton* m_pHoch = nullptr;
    QRadioButton* m_pQuer = nullptr;
    QCheckBox* m_pSeitenbreite = nullptr;
    QPushButton* m_pSchrift = nullptr;
    QComboBox* m_pGroesse = nullptr;
    QComboBox* m_pQuelle = nullptr;
    QPushButton* m_pDrucker = nullptr;
    CSchrift m_Schrift;
    bool m_bSchriftGewaehlt = false;
};

// Shows the dialog for the layout. True when the user confirmed; false
// without a layout or when cancelled (layout and options stay unchanged).
bool SeiteEinrichten(CSeitenLayout* layout, CSeitenOptionen* optionen, QWidget* parent = nullptr);
