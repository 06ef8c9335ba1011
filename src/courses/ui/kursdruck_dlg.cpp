#include "courses/ui/kursdruck_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursstud_fenster.h"
#include "grid/ui/ueberschriftdlg.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "report/ui/kursdruck_detaildlg.h"
#include "report/ui/prtdetaildlg.h"
#include "report/ui/seiteneinrichtung.h"

namespace {

// The ten lists: their name texts.
constexpr std::array<std::array<int, 2>, 10> kKsdListen{{{16284, 1}, {16284, 2}, {40420, 1}, {40420, 2}, {40420, 3},
                                                        {40420, 6}, {40420, 4}, {40420, 5}, {40420, 7}, {40420, 8}}};

bool KsdMitHtml(int art) { return (art >= 0 && art <= 5) || art == 9; }
bool KsdMitDetails(int art) { return art == 0 || art == 1 || art == 4 || art == 5 || art == 6 || art == 7; }
bool KsdMitUeberschrift(int art) { return art == 0 || art == 1; }
bool KsdMitStatistik(int art) { return art == 0 || art == 1 || art == 4 || art == 5; }

}  // namespace

bool KursDruckWaehlen(const QString& titel, const std::vector<std::string>& namen, std::vector<bool>& gewaehlt,
                      QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(titel);
    auto* layout = new QVBoxLayout(&dialog);
    auto* liste = new QListWidget(&dialog);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        auto* eintrag = new QListWidgetItem(QtText(namen[i]), liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(i < gewaehlt.size() && gewaehlt[i] ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted) return false;
    gewaehlt.assign(namen.size(), false);
    for (int i = 0; i < liste->count(); ++i) gewaehlt[static_cast<std::size_t>(i)] = liste->item(i)->checkState() == Qt::Checked;
    return true;
}

bool KursDruckLayout(int& ausrichtung, int& wiederholen, QWidget* parent)
{
    const int werte[2] = {ausrichtung, wiederholen};
    CPrtDetailDlg dialog(werte, 0, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    ausrichtung = dialog.GetAusrichtung();
    wiederholen = dialog.GetWiederholen();
    return true;
}

bool KursDruckSeite(CSeitenLayout& layout, CSchrift* schrift, int* seitenbreite, QWidget* parent)
{
    CSeitenOptionen optionen;
    optionen.schrift = schrift;
    if (seitenbreite != nullptr) {
        optionen.erlaubt = CSeitenOptionen::kSeitenbreiteErlaubt;
        optionen.seitenbreite = static_cast<std::uint32_t>(*seitenbreite);
    }
    if (!SeiteEinrichten(&layout, &optionen, parent)) return false;
    if (seitenbreite != nullptr) *seitenbreite = static_cast<int>(optionen.seitenbreite);
    return true;
}

bool KursDruckKurseWaehlen(const std::vector<CKurs*>& angeboten, const std::vector<CKurs*>& aktuell,
                           std::vector<CKursSchluessel>& auswahl, QWidget* parent)
{
    std::vector<bool> gewaehlt;
    for (const CKurs* k : angeboten) gewaehlt.push_back(std::find(aktuell.begin(), aktuell.end(), k) != aktuell.end());
    if (!KursDruckWaehlen(QtLinguaText(6082, 2), KursDruckNamen(angeboten), gewaehlt, parent)) return false;
    auswahl.clear();
    for (std::size_t i = 0; i < angeboten.size(); ++i) {
        if (gewaehlt[i]) auswahl.emplace_back(angeboten[i]->m_pUnt, angeboten[i]->m_pFa);
    }
    return true;
}

CKursSchuelerDruckDlg::CKursSchuelerDruckDlg(int liste, CFensterKursStud& fenster, QWidget* parent)
    : QDialog(parent), m_rFenster(fenster), m_nListe(liste >= 0 && liste < 10 ? liste : 0)
{
    m_rFenster.m_KursFelder.SetTyp(0);
    m_rFenster.m_StudentFelder.SetTyp(1);
    m_aLayout = m_rFenster.m_aDruckLayout;
    m_strStatistik = m_rFenster.m_strStatistik;

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QtLinguaText(1030, 1), this));
    m_pKombi = new QComboBox(this);
    for (std::size_t i = 0; i < kKsdListen.size(); ++i)
        m_pKombi->addItem(QtLinguaText(kKsdListen[i][0], kKsdListen[i][1]), static_cast<int>(i));
    oben->addWidget(m_pKombi, 1);
    haupt->addLayout(oben);

    const auto gruppe = [this](QGroupBox*& box, QPushButton*& knopf) {
        box = new QGroupBox(this);
        auto* l = new QHBoxLayout(box);
        knopf = new QPushButton(QtLinguaText(40193, 1), box);
        l->addStretch(1);
        l->addWidget(knopf);
        return box;
    };
    haupt->addWidget(gruppe(m_pStudentenGruppe, m_pStudentenKnopf));
    haupt->addWidget(gruppe(m_pKurseGruppe, m_pKurseKnopf));
    m_pDoppelt = new QCheckBox(QtLinguaText(41120, 1), this);
    haupt->addWidget(m_pDoppelt);

    auto* statistik = new QHBoxLayout;
    m_pStatistikLabel = new QLabel(QtLinguaText(1010, 2), this);
    m_pStatistik = new QLineEdit(QtText(m_strStatistik), this);
    statistik->addWidget(m_pStatistikLabel);
    statistik->addWidget(m_pStatistik, 1);
    haupt->addLayout(statistik);

    auto* knoepfe = new QGridLayout;
    m_pDetails = new QPushButton(QtLinguaText(9067, 1), this);
    m_pUeberschrift = new QPushButton(QtLinguaText(1021, 2), this);
    m_pLayout = new QPushButton(QtLinguaText(61770, 1), this);
    m_pSeite = new QPushButton(QtLinguaText(9087, 1), this);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pHtml = new QPushButton(QtLinguaText(9072, 9), this);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    m_pOk->setDefault(true);
    knoepfe->addWidget(m_pDetails, 0, 0);
    knoepfe->addWidget(m_pUeberschrift, 0, 1);
    knoepfe->addWidget(m_pLayout, 0, 2);
    knoepfe->addWidget(m_pSeite, 0, 3);
    knoepfe->addWidget(m_pOk, 1, 1);
    knoepfe->addWidget(m_pHtml, 1, 2);
    knoepfe->addWidget(m_pAbbrechen, 1, 3);
    haupt->addLayout(knoepfe);

    connect(m_pKombi, &QComboBox::currentIndexChanged, this, &CKursSchuelerDruckDlg::OnListeGewaehlt);
    connect(m_pStudentenKnopf, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnStudentenAuswahl);
    connect(m_pKurseKnopf, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnKurseAuswahl);
    connect(m_pDoppelt, &QCheckBox::toggled, this, [this] { KurseAbgleichen(); });
    connect(m_pDetails, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnDetails);
    connect(m_pUeberschrift, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnUeberschrift);
    connect(m_pLayout, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnLayout);
    connect(m_pSeite, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnSeite);
    connect(m_pOk, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::accept);
    connect(m_pHtml, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::OnHtml);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CKursSchuelerDruckDlg::reject);

    m_pKombi->setCurrentIndex(m_nListe);
    OnListeGewaehlt(m_nListe);
    UpdateAuswahlTexte();
}

void CKursSchuelerDruckDlg::SetAuswahlFilter(CKla* klasse, int jahrgang)
{
    m_pKlasse = klasse;
    m_nJahrgang = jahrgang;
    UpdateAuswahlTexte();
}

void CKursSchuelerDruckDlg::UpdateAuswahlTexte()
{
    std::vector<CStudent*> auswahl;
    for (CElement* e : m_rFenster.m_StudentenDruck.m_apElemente) auswahl.push_back(static_cast<CStudent*>(e));
    const std::vector<CStudent*> angeboten = KursDruckStudenten(m_pKlasse, m_nJahrgang);
    m_apStudenten = KursDruckAbgleichen(auswahl, angeboten);
    m_nStudentenGesamt = angeboten.size();
    m_rFenster.m_StudentenDruck.SetArt('T');
    m_rFenster.m_StudentenDruck.m_apElemente.assign(auswahl.begin(), auswahl.end());
    m_pStudentenGruppe->setTitle(QtText(KursDruckAuswahlText('T', m_apStudenten.size(), m_nStudentenGesamt)));
    KurseAbgleichen();
}

void CKursSchuelerDruckDlg::KurseAbgleichen()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, m_pDoppelt->isChecked());
    m_apKurse = KursDruckAbgleichen(m_rFenster.m_aKurseDruck, angeboten);
    m_nKurseGesamt = angeboten.size();
    m_pKurseGruppe->setTitle(QtText(KursDruckAuswahlText('c', m_apKurse.size(), m_nKurseGesamt)));
}

void CKursSchuelerDruckDlg::OnListeGewaehlt(int index)
{
    if (index < 0 || index >= static_cast<int>(kKsdListen.size())) return;
    m_nListe = m_pKombi->itemData(index).toInt();
    setWindowTitle(m_pKombi->itemText(index));
    m_pHtml->setEnabled(KsdMitHtml(m_nListe));
    m_pDetails->setEnabled(KsdMitDetails(m_nListe));
    m_pUeberschrift->setEnabled(KsdMitUeberschrift(m_nListe));
    m_pStatistik->setEnabled(KsdMitStatistik(m_nListe));
    m_pStatistikLabel->setEnabled(KsdMitStatistik(m_nListe));
}

void CKursSchuelerDruckDlg::OnStudentenAuswahl()
{
    const std::vector<CStudent*> angeboten = KursDruckStudenten(m_pKlasse, m_nJahrgang);
    std::vector<std::string> namen;
    std::vector<bool> gewaehlt;
    for (CStudent* s : angeboten) {
        namen.push_back(s->GetText(1));
        gewaehlt.push_back(std::find(m_apStudenten.begin(), m_apStudenten.end(), s) != m_apStudenten.end());
    }
    if (!KursDruckWaehlen(QtLinguaText(6019, 3), namen, gewaehlt, this)) return;
    auto& auswahl = m_rFenster.m_StudentenDruck.m_apElemente;
    auswahl.clear();
    for (std::size_t i = 0; i < angeboten.size(); ++i) {
        if (gewaehlt[i]) auswahl.push_back(angeboten[i]);
    }
    UpdateAuswahlTexte();
}

void CKursSchuelerDruckDlg::OnKurseAuswahl()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, m_pDoppelt->isChecked());
    if (KursDruckKurseWaehlen(angeboten, m_apKurse, m_rFenster.m_aKurseDruck, this)) KurseAbgleichen();
}

void CKursSchuelerDruckDlg::OnDetails()
{
    CFensterKursStud& f = m_rFenster;
    switch (m_nListe) {
        case 4: CListenZeilenDlg::Run(4, f.m_nNamenListe4, this); return;
        case 5: CListenZeilenDlg::Run(5, f.m_nNamenListe5, this); return;
        case 7: CListenZeilenDlg::Run(7, f.m_nNamenListe7, this); return;
        case 6: {
            CBelegungsWerte werte{f.m_nListe6Nummer, f.m_Liste6.nErsteSpalte, f.m_Liste6.nKursSpalte, {},
                                  f.m_Liste6.nFixSpalten != 0};
            CBelegungslisteDlg dialog(6, &werte, this);
            if (dialog.exec() != QDialog::Accepted) return;
            f.m_Liste6.nErsteSpalte = werte.nBeschriftung;
            f.m_Liste6.nKursSpalte = werte.nZellen;
            f.m_Liste6.nFixSpalten = werte.bErsteWiederholen ? 1 : 0;
            return;
        }
        default: break;
    }
    CListenDetailDlg dialog(m_nListe, this);
    if (m_nListe == 0) {
        dialog.m_nProSeite = f.m_nKurslistenProSeite;
        dialog.m_aOptionen = {f.m_bNachKlassen, f.m_bStudentStatistik, f.m_bWahlStatistik0, f.m_bNachLangname};
    } else if (m_nListe == 1) {
        dialog.m_nProSeite = f.m_nStudentlistenProSeite;
        dialog.m_aOptionen = {f.m_bMitUntNummer, f.m_bNurKurswahlen, f.m_bWahlStatistik1, false};
    }
    if (dialog.exec() != QDialog::Accepted) return;
    const auto& o = dialog.m_aOptionen;
    if (m_nListe == 0) {
        f.m_nKurslistenProSeite = dialog.m_nProSeite;
        f.m_bNachKlassen = o[0];
        f.m_bStudentStatistik = o[1];
        f.m_bWahlStatistik0 = o[2];
        f.m_bNachLangname = o[3];
    } else if (m_nListe == 1) {
        f.m_nStudentlistenProSeite = dialog.m_nProSeite;
        f.m_bMitUntNummer = o[0];
        f.m_bNurKurswahlen = o[1];
        f.m_bWahlStatistik1 = o[2];
    }
}

void CKursSchuelerDruckDlg::OnUeberschrift()
{
    const bool kurs = m_nListe == 0;
    CUeberschriftDlg dialog(LinguaText(16284, kurs ? 1 : 2), kurs ? &m_rFenster.m_KursFelder : &m_rFenster.m_StudentFelder,
                            this);
    static constexpr int kKursFelder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int kStudentFelder[] = {10, 11, 12, 13, 14, 15};
    if (kurs)
        dialog.SetFelder(9, kKursFelder);
    else
        dialog.SetFelder(6, kStudentFelder);
    dialog.exec();
}

void CKursSchuelerDruckDlg::OnLayout() { KursDruckLayout(m_aLayout[1], m_aLayout[0], this); }

void CKursSchuelerDruckDlg::OnSeite() { KursDruckSeite(m_rFenster.m_Layout, &m_rFenster.m_Schrift, nullptr, this); }

void CKursSchuelerDruckDlg::WerteUebernehmen() { m_strStatistik = m_pStatistik->text().toStdString(); }

void CKursSchuelerDruckDlg::accept()
{
    WerteUebernehmen();
    QDialog::accept();
}

void CKursSchuelerDruckDlg::OnHtml()
{
    WerteUebernehmen();
    done(kIdHtml);
}
