#include "base/ui/kleinedialoge.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/helfertexte.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/farbdialog.h"

namespace {

QString KleinQ(const std::string& text) { return QString::fromStdString(text); }

QPushButton* KleinKnopf(QWidget* dialog, int id, const std::string& text)
{
    auto* knopf = new QPushButton(KleinQ(text), dialog);  // owned by the dialog
    knopf->setObjectName(QString::number(id));
    knopf->setAutoDefault(false);
    return knopf;
}

}  // namespace

// ---- special colour ---------------------------------------------------------------

CSonderfarbeDlg::CSonderfarbeDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KleinQ(LinguaText(1008, 2)));
    m_pVorder = KleinKnopf(this, kVorderId, LinguaText(1008, 3));
    m_pHinter = KleinKnopf(this, kHinterId, LinguaText(1008, 4));
    m_pKeine = new QCheckBox(KleinQ(LinguaText(1008, 5)), this);
    m_pKeine->setObjectName(QString::number(kKeineId));
    m_pMuster = new QLineEdit(KleinQ(LinguaText(1008, 2)), this);
    m_pMuster->setObjectName(QString::number(kMusterId));
    m_pMuster->setReadOnly(true);
    QPushButton* ok = KleinKnopf(this, 1, LinguaText(9002, 1));
    ok->setDefault(true);
    QPushButton* abbrechen = KleinKnopf(this, 2, LinguaText(9001, 1));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pVorder, 0, 0);
    layout->addWidget(m_pHinter, 1, 0);
    layout->addWidget(m_pKeine, 2, 0);
    layout->addWidget(m_pMuster, 0, 1, 2, 1);
    layout->addWidget(ok, 3, 0);
    layout->addWidget(abbrechen, 3, 1);
    m_Farbwahl = [this](std::uint32_t anfang) { return ColorDialogInit(anfang, 0, this); };
    connect(m_pVorder, &QPushButton::clicked, this, &CSonderfarbeDlg::OnVordergrund);
    connect(m_pHinter, &QPushButton::clicked, this, &CSonderfarbeDlg::OnHintergrund);
    connect(m_pKeine, &QCheckBox::clicked, this, &CSonderfarbeDlg::OnKeineFarbe);
    connect(ok, &QPushButton::clicked, this, &CSonderfarbeDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CSonderfarbeDlg::reject);
}

void CSonderfarbeDlg::showEvent(QShowEvent* event)
{
    Aktualisieren();
    QDialog::showEvent(event);
}

void CSonderfarbeDlg::Aktualisieren()
{
    m_pKeine->setChecked(m_bKeineFarbe);
    MusterZeigen();
}

void CSonderfarbeDlg::MusterZeigen()
{
    QPalette palette = m_pMuster->palette();
    palette.setColor(QPalette::Text, FarbeAusWert(m_bKeineFarbe ? 0 : m_nVordergrund));
    palette.setColor(QPalette::Base, FarbeAusWert(m_bKeineFarbe ? 0xFFFFFF : m_nHintergrund));
    m_pMuster->setPalette(palette);
    m_pMuster->update();
}

void CSonderfarbeDlg::OnVordergrund()
{
    if (const auto farbe = m_Farbwahl(m_nVordergrund)) {
        m_nVordergrund = *farbe;
        m_bKeineFarbe = false;
        Aktualisieren();
    }
}

void CSonderfarbeDlg::OnHintergrund()
{
    if (const auto farbe = m_Farbwahl(m_nHintergrund)) {
        m_nHintergrund = *farbe;
        m_bKeineFarbe = false;
        Aktualisieren();
    }
}

void CSonderfarbeDlg::OnKeineFarbe()
{
    m_bKeineFarbe = m_pKeine->isChecked();
    MusterZeigen();
}

void CSonderfarbeDlg::accept()
{
    // Black as background would read as "no colour" to the drawing code.
    if (m_nHintergrund == 0) m_nHintergrund = 0x010101;
    if (m_bKeineFarbe) {
        m_nVordergrund = 0;
        m_nHintergrund = 0xFFFFFF;
    }
    QDialog::accept();
}

// ---- short name --------------------------------------------------------------------

CKurznameDlg::CKurznameDlg(QWidget* parent, const std::string& caption) : QDialog(parent)
{
    setWindowTitle(KleinQ(caption.empty() ? LinguaText(1001, 1) : caption));
    auto* kurzLabel = new QLabel(KleinQ(LinguaText(1001, 2)), this);  // the children belong to the dialog
    kurzLabel->setObjectName("12839");
    auto* langLabel = new QLabel(KleinQ(LinguaText(1002, 2)), this);
    langLabel->setObjectName("12906");
    m_pKurz = new QLineEdit(this);
    m_pKurz->setObjectName(QString::number(kKurzId));
    m_pLang = new QLineEdit(this);
    m_pLang->setObjectName(QString::number(kLangId));
    m_pOk = KleinKnopf(this, 1, LinguaText(9002, 1));
    m_pOk->setDefault(true);
    m_pAbbrechen = KleinKnopf(this, 2, LinguaText(9001, 1));
    auto* layout = new QGridLayout(this);
    layout->addWidget(kurzLabel, 0, 0);
    layout->addWidget(m_pKurz, 0, 1);
    layout->addWidget(langLabel, 1, 0);
    layout->addWidget(m_pLang, 1, 1);
    layout->addWidget(m_pOk, 2, 0);
    layout->addWidget(m_pAbbrechen, 2, 1);
    connect(m_pOk, &QPushButton::clicked, this, &CKurznameDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CKurznameDlg::reject);
}

void CKurznameDlg::showEvent(QShowEvent* event)
{
    Aktualisieren();
    QDialog::showEvent(event);
}

void CKurznameDlg::Aktualisieren()
{
    m_pKurz->setText(KleinQ(m_strKurzname));
    m_pLang->setText(KleinQ(m_strLangname));
    m_pLang->setEnabled(!m_bLangGesperrt);
    m_pAbbrechen->setEnabled(!m_bKeinAbbrechen);
}

void CKurznameDlg::accept()
{
    const std::string kurz = m_pKurz->text().toStdString();
    if (kurz.empty()) {
        ShowMeldung(61320);
        return;
    }
    m_strKurzname = kurz;
    m_strLangname = m_pLang->text().toStdString();
    QDialog::accept();
}

// ---- folder chooser ----------------------------------------------------------------

COrdnerDlg::COrdnerDlg(QWidget* owner, std::string titel, std::string_view start)
    : m_pOwner(owner), m_strTitel(std::move(titel)), m_strStart(OrdnerStartNormal(start))
{
}

int COrdnerDlg::DoModal()
{
    QFileDialog dialog(m_pOwner, KleinQ(m_strTitel), KleinQ(m_strStart));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
    m_strPfad = dialog.selectedFiles().front().toStdString();
    return 1;
}
