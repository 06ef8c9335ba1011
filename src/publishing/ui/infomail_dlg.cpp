#include "publishing/ui/infomail_dlg.h"

#include <memory>

#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/ui/datumfeld.h"
#include "grid/ui/elementauswahldlg.h"
#include "interfaces/ui/kvflistendlg.h"
#include "model/daten.h"
#include "publishing/infoausgabe.h"
#include "publishing/infomail_texte.h"
#include "publishing/mail_bibliothek.h"
#include "timetable/stp.h"
#include "views/ui/druckdatum.h"

namespace {

constexpr std::uint16_t kInfoMailFormatTyp = 21364;  // the timetable formats

// The selection of elements with a mail address only.
class CInfoMailAuswahl : public CElementAuswahl {
public:
    explicit CInfoMailAuswahl(CElementPtrListe& auswahl) : CElementAuswahl(auswahl, 0) {}
    bool FilterElement(CElement& element) override { return HatMailAdresse(element); }
};

class CInfoMailAuswahlDlg : public CElementAuswahlDlg {
public:
    CInfoMailAuswahlDlg(CElementPtrListe& auswahl, QWidget* parent) : CElementAuswahlDlg(auswahl, 0, parent) {}
    bool FilterElement(CElement& element) override { return HatMailAdresse(element); }
};

class CInfoMailFortschritt : public IInfoMailFortschritt {
public:
    explicit CInfoMailFortschritt(QWidget* owner) : m_Dlg(owner, 0) {}
    ~CInfoMailFortschritt() override { m_Dlg.hide(); }
    CInfoMailFortschritt(const CInfoMailFortschritt&) = delete;
    CInfoMailFortschritt& operator=(const CInfoMailFortschritt&) = delete;
    void Start(int anzahl) override
    {
        // The window is shown, so its Cancel can be pressed.
        m_Dlg.show();
        m_Dlg.SetRange(0, anzahl, 1);
    }
    void Element(std::string_view kurz) override { m_Dlg.StepIt(QtText(kurz)); }
    bool Abgebrochen() override { return m_Dlg.PumpMessages(); }

private:
    CFortschrittDlg m_Dlg;
};

std::string InfoMailFormatName(const CStp* format, const std::string& leer)
{
    return format != nullptr ? format->m_strName : leer;
}

}  // namespace

void InfoMailBefehl(QWidget* parent)
{
    CInfoAusgabe& info = TheInfoAusgabe();
    if (const int ergebnis = info.LoadMailDll(); ergebnis != 0) {
        ShowMeldung(ergebnis == 16 ? 40206 : 40095);
        return;
    }
    CInfoMailDlg dlg(parent, info);
    dlg.exec();
}

CInfoMailDlg::CInfoMailDlg(QWidget* parent, CInfoAusgabe& info)
    : QDialog(parent), m_Info(info), m_Einstellungen(CInfoMailEinstellungen::Lesen())
{
    setObjectName(QStringLiteral("4162"));
    setWindowTitle(QtText(LinguaText(49552, 1)));
    m_pLehrerFormat = InfoMailFormat('L', m_Einstellungen.formatLehrer);
    m_pStudentenFormat = InfoMailFormat('T', m_Einstellungen.formatStudenten);
    if (!m_Einstellungen.formatKlassen.empty()) m_pKlassenFormat = InfoMailFormat('K', m_Einstellungen.formatKlassen);

    m_fnAuswahl = [this](CElementPtrListe& auswahl) {
        CInfoMailAuswahlDlg dlg(auswahl, this);
        return dlg.exec() == QDialog::Accepted;
    };
    m_fnFormat = [this](char art, CStp* vorwahl) -> CStp* {
        CFormatAuswahlDlg dlg(art, kInfoMailFormatTyp, vorwahl, this);
        if (dlg.exec() != QDialog::Accepted) return nullptr;
        return dynamic_cast<CStp*>(dlg.GetFormat());
    };
    m_fnOeffner = [](const std::string& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(pfad))); };
    m_fnPasswort = [this]() -> std::optional<std::string> {
        bool ok = false;
        const QString pw = QInputDialog::getText(this, QtText(LinguaText(11632, 1)), QtText(LinguaText(11632, 1)),
                                                 QLineEdit::Password, {}, &ok);
        if (!ok) return std::nullopt;
        return pw.toStdString();
    };

    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QGridLayout;
    m_pLehrerKnopf = new QRadioButton(QtText(LinguaText(1052, 2)), this);
    m_pLehrerKnopf->setObjectName(QStringLiteral("16739"));
    m_pStudentenKnopf = new QRadioButton(QtText(LinguaText(6019, 3)), this);
    m_pStudentenKnopf->setObjectName(QStringLiteral("16740"));
    m_pZusammenfassung = new QLabel(this);
    m_pZusammenfassung->setObjectName(QStringLiteral("16643"));
    auto* auswahl = new QPushButton(QtText(LinguaText(9072, 5)), this);
    auswahl->setObjectName(QStringLiteral("16645"));
    m_pFormat = new QPushButton(this);
    m_pFormat->setObjectName(QStringLiteral("16644"));
    m_pKlassenplaene = new QCheckBox(QtText(LinguaText(49558, 1)), this);
    m_pKlassenplaene->setObjectName(QStringLiteral("16949"));
    m_pKlassenplaene->setChecked(m_Einstellungen.klassenplaene != 0);
    m_pKlassenFormatKnopf = new QPushButton(this);
    m_pKlassenFormatKnopf->setObjectName(QStringLiteral("16948"));
    m_pDatumAusFormat = new QCheckBox(QtText(LinguaText(49558, 2)), this);
    m_pDatumAusFormat->setObjectName(QStringLiteral("17083"));
    m_pDatumAusFormat->setChecked(m_Einstellungen.datumAusFormat != 0);
    kopf->addWidget(m_pLehrerKnopf, 0, 0);
    kopf->addWidget(m_pStudentenKnopf, 1, 0);
    kopf->addWidget(m_pZusammenfassung, 0, 1);
    kopf->addWidget(auswahl, 0, 2);
    kopf->addWidget(m_pFormat, 1, 2);
    kopf->addWidget(m_pKlassenplaene, 2, 0, 1, 2);
    kopf->addWidget(m_pKlassenFormatKnopf, 2, 2);
    kopf->addWidget(m_pDatumAusFormat, 3, 0, 1, 3);
    layout->addLayout(kopf);

    auto* felder = new QGridLayout;
    auto* wocheLabel = new QLabel(QtText(LinguaText(49552, 2)), this);
    wocheLabel->setObjectName(QStringLiteral("16651"));
    m_pWoche = new CDatumFeld(QDate(), QStringLiteral("16650"), this);
    CDatum start;
    m_Info.GetInfoStartDatum(true, start);
    if (CSchuljahrBasis* schuljahr = RegistriertesSchuljahr()) {
        const CDatum beginn = schuljahr->GetBeginn();
        const CDatum ende = schuljahr->GetEnde();
        if (!beginn.IsEmpty() && !ende.IsEmpty()) m_pWoche->setDateRange(DruckQDate(beginn), DruckQDate(ende));
    }
    if (!start.IsEmpty()) m_pWoche->setDate(DruckQDate(start));
    auto* betreffLabel = new QLabel(QtText(LinguaText(49552, 3)), this);
    betreffLabel->setObjectName(QStringLiteral("16657"));
    m_pBetreff = new QLineEdit(QtText(m_Einstellungen.betreff), this);
    m_pBetreff->setObjectName(QStringLiteral("16653"));
    auto* textLabel = new QLabel(QtText(LinguaText(49552, 4)), this);
    textLabel->setObjectName(QStringLiteral("16658"));
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("16655"));
    QString text = QtText(m_Einstellungen.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_pText->setPlainText(text);
    wocheLabel->setBuddy(m_pWoche);
    betreffLabel->setBuddy(m_pBetreff);
    textLabel->setBuddy(m_pText);
    felder->addWidget(wocheLabel, 0, 0);
    felder->addWidget(m_pWoche, 0, 1);
    felder->addWidget(betreffLabel, 1, 0);
    felder->addWidget(m_pBetreff, 1, 1);
    felder->addWidget(textLabel, 2, 0, Qt::AlignTop);
    felder->addWidget(m_pText, 2, 1);
    layout->addLayout(felder, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* senden = new QPushButton(QtText(LinguaText(9088, 1)), this);
    senden->setObjectName(QStringLiteral("16646"));
    m_pSenden = senden;
    auto* logdatei = new QPushButton(QtText(LinguaText(40356, 3)), this);
    logdatei->setObjectName(QStringLiteral("16979"));
    m_pSchliessen = new QPushButton(QtText(LinguaText(9072, 1)), this);
    m_pSchliessen->setObjectName(QStringLiteral("1"));
    knoepfe->addWidget(senden);
    knoepfe->addWidget(logdatei);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pSchliessen);
    layout->addLayout(knoepfe);

    // The mail method must be one the computer offers.
    m_Info.m_nMailMethode = PruefeMailSystem(m_Info.m_nMailMethode, m_Info.Mail().Mail_GetAvailableMapi());
    if (TheDaten().GetModusZeichen() == 'V') {
        m_pDatumAusFormat->setChecked(false);
        m_pDatumAusFormat->setEnabled(false);
    }
    m_pLehrerKnopf->setChecked(true);
    SetArt('L');

    connect(m_pLehrerKnopf, &QRadioButton::clicked, this, [this] { SetArt('L'); });
    connect(m_pStudentenKnopf, &QRadioButton::clicked, this, [this] { SetArt('T'); });
    connect(auswahl, &QPushButton::clicked, this, &CInfoMailDlg::OnAuswahl);
    connect(m_pFormat, &QPushButton::clicked, this, &CInfoMailDlg::OnFormat);
    connect(m_pKlassenFormatKnopf, &QPushButton::clicked, this, &CInfoMailDlg::OnKlassenFormat);
    connect(senden, &QPushButton::clicked, this, &CInfoMailDlg::OnSenden);
    connect(logdatei, &QPushButton::clicked, this, &CInfoMailDlg::OnLogdatei);
    connect(m_pSchliessen, &QPushButton::clicked, this, &CInfoMailDlg::OnSchliessen);
    resize(520, 420);
}

void CInfoMailDlg::SetArt(char art)
{
    m_cArt = art == 'T' ? 'T' : 'L';
    bool& gefuellt = m_cArt == 'L' ? m_bLehrerGefuellt : m_bStudentenGefuellt;
    if (!gefuellt) {
        gefuellt = true;
        CInfoMailAuswahl fuellen(Auswahl());
        fuellen.FillListe(Auswahl().m_apElemente.empty() ? CElementAuswahl::kAlle : CElementAuswahl::kBehalten);
    }
    m_pKlassenFormatKnopf->setEnabled(m_cArt == 'L');
    m_pKlassenplaene->setEnabled(m_cArt == 'L');
    Anzeigen();
}

void CInfoMailDlg::Anzeigen()
{
    CElementPtrListe kopie = Auswahl();
    CInfoMailAuswahl gesamt(kopie);
    gesamt.FillListe(CElementAuswahl::kAlle);
    m_pZusammenfassung->setText(QtText(CElementAuswahl::ArtText(m_cArt) + ": " +
                                       std::to_string(Auswahl().m_apElemente.size()) + "/" +
                                       std::to_string(gesamt.GetGesamt())));
    m_pFormat->setText(QtText(InfoMailFormatName(AktivesFormat(), "???")));
    m_pKlassenFormatKnopf->setText(QtText(InfoMailFormatName(m_pKlassenFormat, LinguaText(19003, 3))));
}

void CInfoMailDlg::OnAuswahl()
{
    if (m_fnAuswahl) m_fnAuswahl(Auswahl());
    Anzeigen();
}

void CInfoMailDlg::OnFormat()
{
    CStp* neu = m_fnFormat ? m_fnFormat(m_cArt, AktivesFormat()) : nullptr;
    if (neu == nullptr) return;
    (m_cArt == 'L' ? m_pLehrerFormat : m_pStudentenFormat) = neu;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    Anzeigen();
}

void CInfoMailDlg::OnKlassenFormat()
{
    CStp* neu = m_fnFormat ? m_fnFormat('K', m_pKlassenFormat) : nullptr;
    if (neu == nullptr) return;
    m_pKlassenFormat = neu;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    Anzeigen();
}

void CInfoMailDlg::DatenUebernehmen()
{
    m_Einstellungen.betreff = m_pBetreff->text().toStdString();
    QString text = m_pText->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_Einstellungen.text = text.toStdString();
    m_Einstellungen.klassenplaene = m_pKlassenplaene->isChecked() ? 1 : 0;
    m_Einstellungen.datumAusFormat = m_pDatumAusFormat->isChecked() ? 1 : 0;
    m_Einstellungen.formatLehrer = InfoMailFormatName(m_pLehrerFormat, "");
    m_Einstellungen.formatStudenten = InfoMailFormatName(m_pStudentenFormat, "");
    m_Einstellungen.formatKlassen = InfoMailFormatName(m_pKlassenFormat, "");
}

void CInfoMailDlg::reject()
{
    if (m_bSendet) return;
    QDialog::reject();
}

void CInfoMailDlg::OnSenden()
{
    if (m_bSendet) return;
    DatenUebernehmen();
    SInfoMailAuftrag auftrag;
    auftrag.art = m_cArt;
    auftrag.elemente = Auswahl().m_apElemente;
    auftrag.format = AktivesFormat();
    auftrag.klassenFormat = m_pKlassenFormat;
    auftrag.klassenplaene = m_Einstellungen.klassenplaene != 0;
    auftrag.datumAusFormat = m_Einstellungen.datumAusFormat != 0;
    auftrag.woche.Set(DruckTagNummer(m_pWoche->date()), 0);
    auftrag.betreff = m_Einstellungen.betreff;
    auftrag.text = m_Einstellungen.text;
    auftrag.anhangPrefix = CInfoMailEinstellungen::Lesen().anhangPrefix;

    CInfoMailLauf lauf(m_Info);
    if (m_fnSeite) lauf.m_fnSeite = m_fnSeite;
    lauf.m_strCaDatei = m_strCaDatei;
    m_pSchliessen->setEnabled(false);
    m_pSenden->setEnabled(false);
    m_bSendet = true;
    {
        // The progress window opens only once the checks have passed; the
        // run asks for it when it starts.
        class CSpaeterFortschritt : public IInfoMailFortschritt {
        public:
            explicit CSpaeterFortschritt(QWidget* owner) : m_pOwner(owner) {}
            void Start(int anzahl) override
            {
                m_pDlg = std::make_unique<CInfoMailFortschritt>(m_pOwner);
                m_pDlg->Start(anzahl);
            }
            void Element(std::string_view kurz) override
            {
                if (m_pDlg) m_pDlg->Element(kurz);
            }
            bool Abgebrochen() override { return m_pDlg && m_pDlg->Abgebrochen(); }

        private:
            QWidget* m_pOwner;
            std::unique_ptr<CInfoMailFortschritt> m_pDlg;
        } spaeter(this);
        lauf.Senden(auftrag, m_fnPasswort, &spaeter);
    }
    m_bSendet = false;
    m_pSenden->setEnabled(true);
    m_pSchliessen->setEnabled(true);
    activateWindow();
}

void CInfoMailDlg::OnLogdatei() { m_fnOeffner(MailLogPfad(m_Info.m_strMailLogDatei)); }

void CInfoMailDlg::OnSchliessen()
{
    DatenUebernehmen();
    m_Einstellungen.Schreiben(TheDaten().GetModusZeichen() == 'V');
    accept();
}
