#include "report/ui/kursdruck_detaildlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

// OK and Cancel with the program's texts.
void KdKnoepfe(QDialog& dialog, QVBoxLayout& layout)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(knoepfe);
}

QSpinBox* KdZahl(QDialog& dialog, int minimum, int maximum)
{
    auto* zahl = new QSpinBox(&dialog);
    zahl->setRange(minimum, maximum);
    return zahl;
}

// Per list type: caption, label and the four check texts (0: hidden).
struct KdTyp {
    int typ;
    int titel[2];
    int label;
    int optionen[4][2];
};
constexpr KdTyp kKdTypen[] = {
    {0, {16284, 1}, 1, {{41118, 2}, {41118, 7}, {41118, 6}, {41119, 5}}},
    {1, {16284, 2}, 2, {{41118, 3}, {41118, 4}, {41118, 6}, {0, 0}}},
    {200, {11514, 1}, 2, {{41118, 3}, {41118, 5}, {41118, 8}, {0, 0}}},
    {201, {49560, 1}, 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {204, {11514, 1}, 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
};

}  // namespace

// ---- CListenDetailDlg ----

CListenDetailDlg::CListenDetailDlg(int typ, QWidget* parent) : QDialog(parent), m_nTyp(typ)
{
    const auto it = std::find_if(std::begin(kKdTypen), std::end(kKdTypen), [typ](const KdTyp& t) { return t.typ == typ; });
    const KdTyp& art = it != std::end(kKdTypen) ? *it : kKdTypen[4];
    setWindowTitle(QtLinguaText(art.titel[0], art.titel[1]));
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QGridLayout;
    m_pLabel = new QLabel(QtLinguaText(41119, art.label), this);
    m_pProSeite = KdZahl(*this, 1, 99);
    zeile->addWidget(m_pLabel, 0, 0);
    zeile->addWidget(m_pProSeite, 0, 1);
    layout->addLayout(zeile);
    for (std::size_t i = 0; i < m_apOptionen.size(); ++i) {
        const auto& text = art.optionen[i];
        m_apOptionen[i] = new QCheckBox(text[0] != 0 ? QtLinguaText(text[0], text[1]) : QString(), this);
        m_apOptionen[i]->setVisible(text[0] != 0);
        layout->addWidget(m_apOptionen[i]);
    }
    KdKnoepfe(*this, *layout);
    WerteZeigen();
}

void CListenDetailDlg::WerteZeigen()
{
    m_pProSeite->setValue(std::clamp(m_nProSeite, 1, 99));
    for (std::size_t i = 0; i < m_apOptionen.size(); ++i) m_apOptionen[i]->setChecked(m_aOptionen[i]);
}

int CListenDetailDlg::exec()
{
    WerteZeigen();
    return QDialog::exec();
}

void CListenDetailDlg::accept()
{
    m_nProSeite = m_pProSeite->value();
    for (std::size_t i = 0; i < m_apOptionen.size(); ++i) m_aOptionen[i] = m_apOptionen[i]->isChecked();
    QDialog::accept();
}

// ---- CListenZeilenDlg ----

CListenZeilenDlg::CListenZeilenDlg(int art, int wert, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(9067, 2));
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QGridLayout;
    m_pLabel = new QLabel(QtLinguaText(41119, art == 5 ? 4 : 3), this);
    m_pAnzahl = KdZahl(*this, 1, 1000);
    m_pAnzahl->setValue(std::clamp(wert, 1, 1000));
    zeile->addWidget(m_pLabel, 0, 0);
    zeile->addWidget(m_pAnzahl, 0, 1);
    layout->addLayout(zeile);
    KdKnoepfe(*this, *layout);
}

int CListenZeilenDlg::Run(int art, int& wert, QWidget* parent)
{
    if (art != 4 && art != 5 && art != 7) return 0;
    CListenZeilenDlg dialog(art, wert, parent);
    if (dialog.exec() == QDialog::Accepted) wert = dialog.Anzahl().value();
    return 1;
}

// ---- CBelegungslisteDlg ----

CBelegungslisteDlg::CBelegungslisteDlg(int variante, CBelegungsWerte* werte, QWidget* parent)
    : QDialog(parent), m_nVariante(variante), m_pWerte(werte)
{
    struct Art {
        int variante, titel[2], label[2];
    };
    constexpr Art kArten[] = {{6, {40420, 4}, {40270, 9}},
                              {100, {11530, 1}, {40273, 1}},
                              {101, {40442, 1}, {40270, 9}},
                              {102, {40442, 2}, {40270, 9}}};
    const auto it = std::find_if(std::begin(kArten), std::end(kArten), [variante](const Art& a) { return a.variante == variante; });
    const Art& art = it != std::end(kArten) ? *it : kArten[0];
    setWindowTitle(QtLinguaText(art.titel[0], art.titel[1]));
    auto* layout = new QVBoxLayout(this);
    auto* gitter = new QGridLayout;
    m_pBeschriftung = KdZahl(*this, 0, 999);
    m_pZellen = KdZahl(*this, 0, 999);
    m_pStatistik = new QLineEdit(this);
    m_pStatistikLabel = new QLabel(QtLinguaText(1010, 2), this);
    gitter->addWidget(new QLabel(QtLinguaText(art.label[0], art.label[1]), this), 0, 0);
    gitter->addWidget(m_pBeschriftung, 0, 1);
    gitter->addWidget(new QLabel(QtLinguaText(40270, 8), this), 1, 0);
    gitter->addWidget(m_pZellen, 1, 1);
    gitter->addWidget(m_pStatistikLabel, 2, 0);
    gitter->addWidget(m_pStatistik, 2, 1);
    layout->addLayout(gitter);
    m_pWiederholen = new QCheckBox(QtLinguaText(40273, 2), this);
    layout->addWidget(m_pWiederholen);
    // The statistics code only for the band course list, the repeated first
    // column only for the occupancy list.
    m_pStatistik->setVisible(variante == 101);
    m_pStatistikLabel->setVisible(variante == 101);
    m_pWiederholen->setVisible(variante == 6);
    KdKnoepfe(*this, *layout);
    if (m_pWerte != nullptr) {
        m_pBeschriftung->setValue(m_pWerte->nBeschriftung);
        m_pZellen->setValue(m_pWerte->nZellen);
        m_pStatistik->setText(variante == 6 ? QString() : QtText(m_pWerte->strStatistik));
        m_pWiederholen->setChecked(m_pWerte->bErsteWiederholen);
    }
}

void CBelegungslisteDlg::accept()
{
    if (m_pWerte != nullptr) {
        m_pWerte->nBeschriftung = m_pBeschriftung->value();
        m_pWerte->nZellen = m_pZellen->value();
        // The occupancy list keeps no statistics code.
        if (m_nVariante != 6) m_pWerte->strStatistik = m_pStatistik->text().toStdString();
        m_pWerte->bErsteWiederholen = m_pWiederholen->isChecked();
    }
    QDialog::accept();
}
