#include "interfaces/ui/abtexportdlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/dateiablage.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "interfaces/abtmodul.h"
#include "model/abt.h"

namespace {

QPushButton* Knopf(const QString& text, const char* name, QWidget* parent)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

void Zeigen(CAbtExportDlg& dialog) { dialog.exec(); }

CAbtModul::Dialog DialogLauf(QWidget* parent, AbtDialogZeigen zeigen)
{
    return [parent, zeigen](CAbtModul& modul) {
        CAbtExportDlg dialog(modul, parent);
        (zeigen != nullptr ? zeigen : Zeigen)(dialog);
    };
}

}  // namespace

CAbtExportDlg::CAbtExportDlg(CAbtModul& modul, QWidget* parent) : QDialog(parent), m_Modul(modul)
{
    const bool export_ = modul.IsExportLauf();
    const QString modus = export_ ? QtLinguaText(16192, 1) : QtLinguaText(16194, 1);
    setWindowTitle(QtLinguaText(16190, 1) + QStringLiteral(" - ") + modus);
    auto* layout = new QVBoxLayout(this);

    m_pGruppe = new QGroupBox(this);
    m_pGruppe->setObjectName(QStringLiteral("abteilung"));
    auto* gruppe = new QVBoxLayout(m_pGruppe);
    m_pName = new QLabel(m_pGruppe);
    m_pName->setObjectName(QStringLiteral("name"));
    QFont schrift = m_pName->font();
    schrift.setItalic(true);
    schrift.setPixelSize(16);
    m_pName->setFont(schrift);
    m_pName->setStyleSheet(QStringLiteral("color: red;"));
    m_pDatei = new QLabel(m_pGruppe);
    m_pDatei->setObjectName(QStringLiteral("datei"));
    m_pKlassen = new QLabel(m_pGruppe);
    m_pKlassen->setObjectName(QStringLiteral("klassen"));
    m_pUnterricht = new QLabel(m_pGruppe);
    m_pUnterricht->setObjectName(QStringLiteral("unterricht"));
    gruppe->addWidget(m_pName);
    gruppe->addWidget(m_pDatei);
    gruppe->addWidget(m_pKlassen);
    gruppe->addWidget(m_pUnterricht);
    layout->addWidget(m_pGruppe);

    m_pLehrer = new QCheckBox(QtLinguaText(11601, 2), this);
    m_pLehrer->setObjectName(QStringLiteral("mitLehrern"));
    m_pLehrer->setVisible(!export_);
    layout->addWidget(m_pLehrer);

    auto* knoepfe = new QHBoxLayout;
    m_pOk = Knopf(export_ ? QtLinguaText(16198, 3) : QtLinguaText(16198, 6), "ok", this);
    m_pAlle = Knopf(export_ ? QtLinguaText(16198, 5) : QtLinguaText(16198, 7), "alle", this);
    m_pUebergehen = Knopf(QtLinguaText(16198, 4), "uebergehen", this);
    m_pAbbrechen = Knopf(QtLinguaText(9001, 1), "abbrechen", this);
    m_pOk->setDefault(true);
    for (QPushButton* knopf : {m_pOk, m_pAlle, m_pUebergehen, m_pAbbrechen}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);

    connect(m_pOk, &QPushButton::clicked, this, [this] {
        m_Modul.Ok(m_pLehrer->isChecked());
        accept();
    });
    connect(m_pAlle, &QPushButton::clicked, this, [this] {
        m_Modul.Alle(m_pLehrer->isChecked());
        QDialog::reject();
    });
    connect(m_pUebergehen, &QPushButton::clicked, this, [this] {
        m_Modul.Uebergehen();
        if (m_Modul.IsFertig()) {
            QDialog::reject();
            return;
        }
        Refresh();
    });
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    Refresh();
}

void CAbtExportDlg::Refresh()
{
    const CAbt* abteilung = m_Modul.GetAbteilung();
    const QString name = abteilung != nullptr ? QtText(abteilung->m_strName) : QString();
    m_pGruppe->setTitle(QtLinguaText(6028, 1) + QStringLiteral(": ") + name);
    m_pDatei->setText(QtText(m_Modul.GetDatei().string()));
    m_pKlassen->setText(QtLinguaText(6030, 1) + QStringLiteral(": %1").arg(m_Modul.GetKlassen()));
    m_pUnterricht->setText(QtLinguaText(6034, 1) + QStringLiteral(": %1").arg(m_Modul.GetUnterrichte()));
    m_pName->setText(name + QStringLiteral(".kvn"));
    update();
}

void CAbtExportDlg::reject()
{
    m_Modul.Abbrechen();
    QDialog::reject();
}

void AbtExportBefehl(QWidget* parent, AbtDialogZeigen zeigen)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return;
    CAbtModul modul(*doc);
    modul.ExportAbteilungen(DialogLauf(parent, zeigen));
}

void AbtImportBefehl(QWidget* parent, AbtDialogZeigen zeigen)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return;
    CAbtModul modul(*doc);
    modul.ImportAbteilungen(DialogLauf(parent, zeigen));
}

void AbtEinmischenBefehl(QWidget* parent)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return;
    std::string ordner = AblageOrdner(GetDateiablagePfad(kAblageImEx)).string();
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    QFileDialog dialog(parent, QtLinguaText(16195, 2), QtText(ordner + "*.kvn"), QStringLiteral("kv-Horix (*.KVN *.kvn)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("KVN"));
    std::filesystem::path datei;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        datei = dialog.selectedFiles().front().toStdString();
    }
    CAbtModul modul(*doc);
    modul.MergeUnterricht(datei);
}

void AbtVerabredungenBefehl() { CAbtModul::Verabredungen(); }
