// The basic form dialog: five form buttons with sample pictures.

#include "timetable/ui/grundformdlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/logfont.h"
#include "base/ui/zeichenfenster.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "timetable/grundformen.h"
#include "timetable/ui/stpdlgtexte.h"

namespace {

constexpr int kGrundformGruppe = 10032;
constexpr int kGrundformEinzel = 10033;
constexpr int kGrundformUebersicht = 10034;
constexpr int kGrundformLabelHoehe = 14;
constexpr std::size_t kGrundformTagZeichen = 9;

// The sample pictures, 16 colours: a header row and column in grey and the
// grid of the form in black on white.
struct SGrundformBild {
    int breite;
    int hoehe;
    int spalten;
    int zeilen;
};
constexpr std::array<SGrundformBild, 5> kGrundformBilder{{
    {78, 63, 6, 7},    // days across, periods down
    {78, 63, 9, 6},    // periods across, days down
    {95, 95, 6, 10},   // weeks across, periods of the week down
    {82, 78, 9, 8},    // periods of the week across, elements down
    {88, 77, 7, 10},   // elements across, periods of the week down
}};

QPixmap GrundformBildMalen(const SGrundformBild& art)
{
    QPixmap bild(art.breite, art.hoehe);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    const double spalte = static_cast<double>(art.breite - 1) / art.spalten;
    const double zeile = static_cast<double>(art.hoehe - 1) / art.zeilen;
    maler.fillRect(QRectF(0, 0, art.breite, zeile), Qt::lightGray);
    maler.fillRect(QRectF(0, 0, spalte, art.hoehe), Qt::lightGray);
    maler.setPen(Qt::black);
    for (int s = 0; s <= art.spalten; ++s) maler.drawLine(QPointF(s * spalte, 0), QPointF(s * spalte, art.hoehe - 1));
    for (int z = 0; z <= art.zeilen; ++z) maler.drawLine(QPointF(0, z * zeile), QPointF(art.breite - 1, z * zeile));
    return bild;
}

}  // namespace

CGrundformDlg::CGrundformDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Stundenplanformate"));
    auto* haupt = new QVBoxLayout(this);
    auto* gruppe = StpDlgId(new QGroupBox(this), kGrundformGruppe);
    auto* gruppeLayout = new QVBoxLayout(gruppe);
    auto* einzel = StpDlgId(new QGroupBox(gruppe), kGrundformEinzel);
    auto* uebersicht = StpDlgId(new QGroupBox(gruppe), kGrundformUebersicht);
    auto* einzelLayout = new QGridLayout(einzel);
    auto* uebersichtLayout = new QGridLayout(uebersicht);
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        QGroupBox* box = i < 3 ? einzel : uebersicht;
        QGridLayout* raster = i < 3 ? einzelLayout : uebersichtLayout;
        const int zeile = static_cast<int>(i < 3 ? i : i - 3);
        m_apKnopf[i] = StpDlgId(new QPushButton(box), kKnopfIds[i]);
        m_apKnopf[i]->setCheckable(true);
        m_apKnopf[i]->setAutoExclusive(false);
        const int form = kFormen[i];
        connect(m_apKnopf[i], &QPushButton::clicked, this, [this, form] {
            OnForm(form);
        });
        m_apBild[i] = StpDlgId(new CBitmapWnd(box), kBildIds[i]);
        m_apBild[i]->setFixedSize(kGrundformBilder[i].breite, kGrundformBilder[i].hoehe);
        m_apBeschreibung[i] = StpDlgId(new QLabel(box), kBeschreibungIds[i]);
        m_apBeschreibung[i]->setWordWrap(true);
        raster->addWidget(m_apKnopf[i], zeile, 0);
        raster->addWidget(m_apBild[i], zeile, 1);
        raster->addWidget(m_apBeschreibung[i], zeile, 2);
        for (QWidget* control : {static_cast<QWidget*>(m_apKnopf[i]), static_cast<QWidget*>(m_apBild[i])}) {
            control->installEventFilter(this);
        }
    }
    gruppeLayout->addWidget(einzel);
    gruppeLayout->addWidget(uebersicht);
    haupt->addWidget(gruppe);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    StpDlgId(knoepfe->button(QDialogButtonBox::Ok), 1);
    StpDlgId(knoepfe->button(QDialogButtonBox::Cancel), 2);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    haupt->addWidget(knoepfe);
}

CGrundformDlg::~CGrundformDlg() = default;

void CGrundformDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CGrundformDlg::OnInitDialog()
{
    m_bInitialisiert = true;
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        m_apBeschreibung[i]->setText(m_astrBeschreibung[i]);
        m_apKnopf[i]->setText(QtLinguaText(GrundformTextNummer(kFormen[i]), 1));
        m_apBild[i]->Create(kBildIds[i], GrundformBildMalen(kGrundformBilder[i]));
    }
    SLogFont lf;
    InitLogFontArial(lf);
    lf.hoehe = kGrundformLabelHoehe;
    lf.gewicht = 700;
    m_apBild[2]->SetLabel(QtLinguaText(6048, 1), 46, 4, lf, Qt::AlignLeft | Qt::AlignTop);
    std::string tag = TheZeitraster().GetWochentagText(0, 2);
    if (tag.size() > kGrundformTagZeichen) tag.resize(kGrundformTagZeichen);
    m_apBild[3]->SetLabel(QtText(tag), 32, 4, lf, Qt::AlignLeft | Qt::AlignTop);

    findChild<QGroupBox*>(QString::number(kGrundformGruppe))->setTitle(QtLinguaText(19020, 1));
    findChild<QGroupBox*>(QString::number(kGrundformEinzel))->setTitle(QtLinguaText(19022, 1));
    findChild<QGroupBox*>(QString::number(kGrundformUebersicht))->setTitle(QtLinguaText(19024, 1));
    StpDlgControl<QPushButton>(*this, 1)->setText(QtLinguaText(9002, 1));
    StpDlgControl<QPushButton>(*this, 2)->setText(QtLinguaText(9001, 1));
    setWindowTitle(QtLinguaText(19026, 1));
    SetForm(m_nForm);
    SetBeschreibungen();
    for (std::size_t i = 0; i < kFormen.size(); ++i) m_astrBeschreibung[i] = m_apBeschreibung[i]->text();
}

void CGrundformDlg::SetBeschreibungen()
{
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        m_apBeschreibung[i]->setText(QtLinguaText(GrundformTextNummer(kFormen[i]), 2));
    }
}

void CGrundformDlg::SetForm(int code)
{
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        if (kFormen[i] == code) m_apKnopf[i]->setChecked(true);
    }
    m_nForm = code;
}

void CGrundformDlg::OnForm(int code)
{
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        if (kFormen[i] == m_nForm) m_apKnopf[i]->setChecked(false);
    }
    SetForm(code);
    // The controls show the members again.
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        m_apKnopf[i]->setChecked(kFormen[i] == m_nForm);
        m_apBeschreibung[i]->setText(m_astrBeschreibung[i]);
    }
}

int CGrundformDlg::HilfeThema(int control)
{
    for (std::size_t i = 0; i < kFormen.size(); ++i) {
        if (control == kKnopfIds[i] || control == kBildIds[i]) return 0x20000 + kKnopfIds[i];
    }
    return kHilfe;
}

bool CGrundformDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1) {
        TheDaten().m_nHilfeKontext = HilfeThema(objekt->objectName().toInt());
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void CGrundformDlg::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        TheDaten().m_nHilfeKontext = kHilfe;
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
