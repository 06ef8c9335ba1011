#include "base/ui/bilddlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "base/meldung.h"
#include "base/texttabelle.h"

namespace {

QImage BildDekodieren(const CBild& bild)
{
    const auto& daten = bild.GetDaten();
    if (!bild.IsLoaded()) return {};
    return QImage::fromData(daten.data(), static_cast<int>(daten.size()), "BMP");
}

QString BildQ(const std::string& text) { return QString::fromStdString(text); }

// The preview area: the bitmap fitted with its ratio kept.
class CBildVorschau final : public QWidget {
public:
    CBildVorschau(const CBild* const* bild, QWidget* parent) : QWidget(parent), m_ppBild(bild) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter dc(this);
        if (*m_ppBild != nullptr) BildDrawFit(dc, **m_ppBild, 0, 0, width(), height(), 0);
    }

private:
    const CBild* const* m_ppBild;
};

}  // namespace

void BildDrucken(QPainter& dc, const CBild& bild)
{
    const QImage bildDaten = BildDekodieren(bild);
    if (bildDaten.isNull()) return;
    const CRect ziel = bild.DruckZiel();
    // The page's y runs downwards as negative numbers; the painter's down.
    dc.drawImage(QRect(ziel.left, -ziel.top, ziel.right - ziel.left, ziel.top - ziel.bottom), bildDaten);
}

void BildDrawFit(QPainter& dc, const CBild& bild, int x, int y, int breite, int hoehe, int flag)
{
    const QImage bildDaten = BildDekodieren(bild);
    if (bildDaten.isNull()) return;
    if (flag == 0) CBild::FitGroesse(bildDaten.width(), bildDaten.height(), breite, hoehe);
    dc.drawImage(QRect(x, y, breite, hoehe), bildDaten);
}

CBildDlg::CBildDlg(CBild* bild, std::string ablageOrdner, std::string programmOrdner, QWidget* parent)
    : QDialog(parent), m_pBild(bild), m_strAblage(std::move(ablageOrdner)), m_strProgramm(std::move(programmOrdner))
{
    if (m_pBild == nullptr) {
        m_pEigenes = std::make_unique<CBild>();
        m_pBild = m_pEigenes.get();
    }
    m_Sicherung = *m_pBild;
    setWindowTitle(BildQ(LinguaText(41100, 1)));
    const auto feld = [this](int id) {
        auto* edit = new QLineEdit(this);  // the children belong to the dialog
        edit->setObjectName(QString::number(id));
        return edit;
    };
    const auto label = [this](int nr, int zeile) { return new QLabel(BildQ(LinguaText(nr, zeile)), this); };
    m_pDatei = feld(16082);
    m_pX = feld(16392);
    m_pY = feld(16395);
    m_pBreite = feld(16418);
    m_pHoehe = feld(16420);
    auto* durchsuchen = new QPushButton(BildQ(LinguaText(9072, 2)), this);
    durchsuchen->setObjectName("16083");
    durchsuchen->setAutoDefault(false);
    m_pVerhaeltnis = new QCheckBox(BildQ(LinguaText(41100, 6)), this);
    m_pVerhaeltnis->setObjectName("16457");
    m_pVorschau = new CBildVorschau(const_cast<const CBild* const*>(&m_pBild), this);
    m_pVorschau->setObjectName("16396");
    m_pVorschau->setMinimumSize(120, 90);
    auto* position = new QGroupBox(BildQ(LinguaText(41102, 2)), this);
    auto* groesse = new QGroupBox(BildQ(LinguaText(41102, 3)), this);
    auto* ok = new QPushButton(BildQ(LinguaText(9002, 1)), this);
    auto* abbrechen = new QPushButton(BildQ(LinguaText(9001, 1)), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label(41102, 1), 0, 0);
    layout->addWidget(m_pDatei, 0, 1);
    layout->addWidget(durchsuchen, 0, 2);
    auto* posLayout = new QGridLayout(position);
    posLayout->addWidget(label(41100, 2), 0, 0);
    posLayout->addWidget(m_pX, 0, 1);
    posLayout->addWidget(label(41100, 3), 1, 0);
    posLayout->addWidget(m_pY, 1, 1);
    auto* groesseLayout = new QGridLayout(groesse);
    groesseLayout->addWidget(label(41100, 4), 0, 0);
    groesseLayout->addWidget(m_pBreite, 0, 1);
    groesseLayout->addWidget(label(41100, 5), 1, 0);
    groesseLayout->addWidget(m_pHoehe, 1, 1);
    groesseLayout->addWidget(m_pVerhaeltnis, 2, 0, 1, 2);
    layout->addWidget(position, 1, 0, 1, 2);
    layout->addWidget(groesse, 2, 0, 1, 2);
    layout->addWidget(m_pVorschau, 1, 2, 2, 1);
    layout->addWidget(ok, 3, 1);
    layout->addWidget(abbrechen, 3, 2);

    m_pDatei->setText(BildQ(m_pBild->GetName()));
    m_pX->setText(QString::number(m_pBild->GetPos().x));
    m_pY->setText(QString::number(m_pBild->GetPos().y));
    m_pBreite->setText(QString::number(m_pBild->GetBreite()));
    m_pHoehe->setText(QString::number(m_pBild->GetHoehe()));
    m_nBreiteVorher = m_pBild->GetBreite();
    m_nHoeheVorher = m_pBild->GetHoehe();
    LoadBild();

    connect(m_pDatei, &QLineEdit::editingFinished, this, &CBildDlg::LoadBild);
    connect(m_pBreite, &QLineEdit::editingFinished, this, &CBildDlg::OnBreite);
    connect(m_pHoehe, &QLineEdit::editingFinished, this, &CBildDlg::OnHoehe);
    connect(durchsuchen, &QPushButton::clicked, this, &CBildDlg::OnDurchsuchen);
    connect(ok, &QPushButton::clicked, this, &CBildDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CBildDlg::reject);
}

CBildDlg::~CBildDlg() = default;

void CBildDlg::LoadBild()
{
    const std::string name = m_pDatei->text().toStdString();
    if (m_pBild->IsLoaded() && m_pBild->GetName() == name) return;
    m_pBild->SetName(name);
    if (!name.empty()) {
        const int status = m_pBild->Load(m_strAblage, m_strProgramm);
        if (status == CBild::kKeinBitmap) {
            // The name goes in place of "%s"; the text is not used as a format.
            std::string text = LinguaText(40046, 1);
            if (const std::size_t pos = text.find("%s"); pos != std::string::npos) text.replace(pos, 2, name);
            ShowMeldungText(text);
        }
        // A file found in another folder shows its new path.
        m_pDatei->setText(BildQ(m_pBild->GetName()));
    }
    m_pVorschau->update();
}

void CBildDlg::Ergaenzen(bool breiteGeaendert)
{
    if (!m_pVerhaeltnis->isChecked() || !m_pBild->IsLoaded()) return;
    const int bw = m_pBild->GetBmpBreite();
    const int bh = m_pBild->GetBmpHoehe();
    if (bw <= 0 || bh <= 0) return;
    int breite = m_pBreite->text().toInt();
    int hoehe = m_pHoehe->text().toInt();
    if (breiteGeaendert) {
        if (breite != 0 && breite != m_nBreiteVorher) hoehe = bh * breite / bw;
        if (breite == 0) breite = bw * hoehe / bh;
    } else {
        if (hoehe != 0 && hoehe != m_nHoeheVorher) breite = bw * hoehe / bh;
        if (hoehe == 0) hoehe = bh * breite / bw;
    }
    m_pBreite->setText(QString::number(breite));
    m_pHoehe->setText(QString::number(hoehe));
    m_nBreiteVorher = breite;
    m_nHoeheVorher = hoehe;
}

void CBildDlg::OnBreite() { Ergaenzen(true); }

void CBildDlg::OnHoehe() { Ergaenzen(false); }

void CBildDlg::OnDurchsuchen()
{
    const QString filter = BildQ(LinguaText(9077, 7)) + " (*.BMP *.bmp);;" + BildQ(LinguaText(8048, 2)) + " (*)";
    const QString pfad = QFileDialog::getOpenFileName(this, BildQ(LinguaText(41100, 1)), m_pDatei->text(), filter);
    if (pfad.isEmpty()) return;
    m_pDatei->setText(pfad);
    LoadBild();
}

void CBildDlg::accept()
{
    int breite = m_pBreite->text().toInt();
    int hoehe = m_pHoehe->text().toInt();
    const int bw = m_pBild->GetBmpBreite();
    const int bh = m_pBild->GetBmpHoehe();
    if (m_pVerhaeltnis->isChecked() && bw > 0 && bh > 0 && ((breite == 0) != (hoehe == 0))) {
        if (breite == 0) breite = bw * hoehe / bh;
        if (hoehe == 0) hoehe = bh * breite / bw;
    }
    m_pBild->SetPos(m_pX->text().toInt(), m_pY->text().toInt());
    m_pBild->SetBreite(breite);
    m_pBild->SetHoehe(hoehe);
    QDialog::accept();
}

void CBildDlg::reject()
{
    if (m_pEigenes) {
        m_pBild = nullptr;
        m_pEigenes.reset();
    } else {
        m_pBild->CopyFrom(m_Sicherung);
    }
    QDialog::reject();
}
