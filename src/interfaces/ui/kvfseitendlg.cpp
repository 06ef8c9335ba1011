#include "interfaces/ui/kvfseitendlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/kvflistendlg.h"

namespace {

std::string KvfFilter(int zeile) { return LinguaText(9077, zeile) + "|*." + (zeile == 3 ? "kvn" : "kvf"); }

constexpr int kTitelImport = 1614;
constexpr int kTitelExport = 1615;

bool KvfListeZeigen(QWidget* parent, CKvfListenAuswahl& auswahl)
{
    CKvfListDlg dialog(auswahl, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The progress window of a transfer: made at the first report, ended with
// the transfer.
class CKvfFortschritt {
public:
    explicit CKvfFortschritt(QWidget* owner) : m_pOwner(owner) {}
    ~CKvfFortschritt()
    {
        if (m_pDlg != nullptr) m_pDlg->Zerstoeren();
    }
    CKvfFortschritt(const CKvfFortschritt&) = delete;
    CKvfFortschritt& operator=(const CKvfFortschritt&) = delete;

    CImExFile::FortschrittFn Fn()
    {
        return [this](int position, int von, int bis) {
            if (m_pDlg == nullptr) {
                m_pDlg = new CFortschrittDlg(m_pOwner, CFortschrittDlg::kOhneAbbrechen);
                m_pDlg->show();
            }
            if (position == von) {
                m_pDlg->SetRange(von, bis, 1);
            } else {
                m_pDlg->StepIt({});
            }
        };
    }

private:
    QWidget* m_pOwner;
    QPointer<CFortschrittDlg> m_pDlg;
};

}  // namespace

CKvfImportPage::CKvfImportPage(std::uint16_t code, QWidget* parent)
    : CImportPropertyPage(parent), m_nCode(code)
{
    SetPfad(CKvfPfade::Import(code));
    InitPage(kTitelImport, KvfFilter(3) + "|" + KvfFilter(4), {}, imexseite::kDatei);
    m_Waehlen = [this](CKvfListenAuswahl& auswahl) { return KvfListeZeigen(this, auswahl); };
}

int CKvfImportPage::Transfer()
{
    CKvfFortschritt fortschritt(this);
    return KvfImportAusfuehren(m_nCode, GetPfad(), m_Waehlen, fortschritt.Fn());
}

CKvfExportPage::CKvfExportPage(QWidget* parent)
    : CExportPropertyPage(parent)
{
    SetPfad(CKvfPfade::Export());
    InitPage(kTitelExport, KvfFilter(4), "kvf", imexseite::kDatei);
    m_Waehlen = [this](CKvfListenAuswahl& auswahl) { return KvfListeZeigen(this, auswahl); };
    QVBoxLayout* layout = &Inhalt();
    const auto zeile = [&](QCheckBox*& box, const char* name, int text, std::uint16_t code, int titel) {
        auto* reihe = new QHBoxLayout;
        box = new QCheckBox(QtText(LinguaText(1613, text)), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(true);
        auto* knopf = new QPushButton(QtText(LinguaText(9005, 3)), this);
        knopf->setObjectName(QStringLiteral("auswahl_") + QString::fromLatin1(name));
        connect(knopf, &QPushButton::clicked, this, [this, code, titel] { Auswaehlen(code, titel); });
        reihe->addWidget(box, 1);
        reihe->addWidget(knopf);
        layout->addLayout(reihe);
    };
    zeile(m_pFormate, "formate", 1, CKvfFile::kFormate, -161301);
    zeile(m_pMasken, "masken", 2, CKvfFile::kMasken, -161302);
    zeile(m_pScreens, "screens", 4, CKvfFile::kScreens, -161304);
    layout->addStretch(1);
}

void CKvfExportPage::Auswaehlen(std::uint16_t code, int titel)
{
    CKvfListenAuswahl auswahl(titel, m_Export.m_Datei.GetListe(code), code == CKvfFile::kScreens);
    m_Waehlen(auswahl);
}

int CKvfExportPage::Transfer()
{
    m_Export.m_bFormate = m_pFormate->isChecked();
    m_Export.m_bMasken = m_pMasken->isChecked();
    m_Export.m_bScreens = m_pScreens->isChecked();
    CKvfFortschritt fortschritt(this);
    const int ergebnis = m_Export.Ausfuehren(GetPfad(), fortschritt.Fn());
    m_pFormate->setChecked(m_Export.m_bFormate);
    m_pMasken->setChecked(m_Export.m_bMasken);
    return ergebnis;
}

void KvfSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportStpPropertyPage(&sheet), LinguaText(1614));
    if (!CProgModus::IsLightModus()) {
        sheet.AddPage(new CImportMskPropertyPage(&sheet), LinguaText(1616));
        sheet.AddPage(new CKvfExportPage(&sheet), LinguaText(1615));
        sheet.AddPage(new CImportScreenPropertyPage(&sheet), LinguaText(1613, 4));
    }
    sheet.Starten();
}

void FormateImportExport(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(1613, 3), owner, CKvfPfade::StartSeite(), "Format");
    KvfSheetFuellen(sheet);
    sheet.exec();
}
