#include "input/ui/propestat.h"

#include <algorithm>
#include <memory>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/estatlisten.h"
#include "model/le.h"
#include "model/student.h"
#include "values/leadresse.h"
#include "values/ui/adressedlg.h"
#include "values/ui/estatlelistendlgs.h"
#include "views/maske.h"

namespace {

constexpr int kStandardKeinBildungsgang = 0;
constexpr const char* kErstBildungsgang = "<Bitte wählen Sie zuerst einen Bildungsgang !>";

void Fuellen(QComboBox& combo, const std::vector<CEStatEintrag>& eintraege, bool leerVorne)
{
    combo.clear();
    if (leerVorne) combo.addItem(QString(), 0);
    for (const CEStatEintrag& e : eintraege) combo.addItem(QtText(e.text), static_cast<qlonglong>(e.id));
}

QLabel* Beschriftung(QWidget* seite, const char* text) { return new QLabel(QString::fromUtf8(text), seite); }

}  // namespace

// ---- CStatistikSeite ------------------------------------------------------

CElement* CStatistikSeite::Element() const
{
    const CMaske* maske = Maske();
    return maske != nullptr ? maske->m_pAktElement : nullptr;
}

std::string CStatistikSeite::Kopf() { return StatistikKopf(TheDaten().GetLandCode(), GetBundeslandKz()); }

void CStatistikSeite::TextSpeichern(const std::string& text)
{
    CElement* element = Element();
    if (element == nullptr) return;
    if (!StatistikSpeichern(*element, text)) Lesen();
}

QComboBox* CStatistikSeite::NeueCombo(int id, int breite)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::number(id));
    combo->view()->setMinimumWidth(breite);
    return combo;
}

QLineEdit* CStatistikSeite::NeuesEdit(QGridLayout& raster, int zeile, int id, const char* text)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    raster.addWidget(Beschriftung(this, text), zeile, 0);
    raster.addWidget(edit, zeile, 1);
    return edit;
}

void CStatistikSeite::Waehlen(QComboBox& combo, int id)
{
    const QSignalBlocker sperre(combo);
    combo.setCurrentIndex(combo.findData(id));
}

int CStatistikSeite::GewaehlteId(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

// ---- CPropEstat (class) ---------------------------------------------------

CPropEstat::CPropEstat(CMaske* maske, QWidget* parent)
    : CStatistikSeite(maske, 'K', QStringLiteral("E-Stat"), parent)
{
    auto* raster = new QGridLayout(this);
    m_pKlassenart = NeueCombo(18349, 400);
    m_pProfil = NeueCombo(18350, 400);
    m_pBildungsgang = NeueCombo(18351, 400);
    m_pBeruf = NeueCombo(18352, 400);
    raster->addWidget(Beschriftung(this, "Klassenart"), 0, 0);
    raster->addWidget(m_pKlassenart, 0, 1);
    raster->addWidget(Beschriftung(this, "Bildungsgang"), 1, 0);
    raster->addWidget(m_pBildungsgang, 1, 1);
    raster->addWidget(Beschriftung(this, "Profil"), 2, 0);
    raster->addWidget(m_pProfil, 2, 1);
    raster->addWidget(Beschriftung(this, "Ausbildungsberuf"), 3, 0);
    raster->addWidget(m_pBeruf, 3, 1);
    const std::pair<int, const char*> flags[] = {
        {18353, "Integrativ-Klasse"}, {18354, "Plan-Klasse"}, {18453, "Ausgelagerte Klasse"}, {18454, "Außenklasse"}};
    int zeile = 4;
    for (const auto& [id, text] : flags) {
        auto* box = new QCheckBox(QString::fromUtf8(text), this);
        box->setObjectName(QString::number(id));
        raster->addWidget(box, zeile++, 0, 1, 2);
        m_aFlags.push_back(box);
        connect(box, &QCheckBox::clicked, this, [this] { Uebernehmen(); });
    }
    const auto edit = [&](int id, const char* text) {
        QLineEdit* e = NeuesEdit(*raster, zeile++, id, text);
        connect(e, &QLineEdit::editingFinished, this, [this] { Uebernehmen(); });
        return e;
    };
    m_pPlanBez = edit(18375, "Bez. der Planklasse");
    m_pOrt = edit(18451, "Ort der Auslagerung");
    m_pParallel = edit(18464, "Nr. Parallelklasse");
    m_pMerkmale = new CVSFlexGridEx(this);
    m_pMerkmale->setObjectName("18443");
    m_pMerkmale->SetEditable(1);
    m_pMerkmale->SetCols(2);
    m_pMerkmale->SetFixedRows(0);
    m_pMerkmale->SetFixedCols(0);
    m_pMerkmale->SetSelectionMode(1);
    m_pMerkmale->SetColDataType(0, grid::kTypBool);
    m_pMerkmale->SetColWidth(0, 400);
    raster->addWidget(Beschriftung(this, "Merkmale"), zeile++, 0);
    raster->addWidget(m_pMerkmale, zeile++, 0, 1, 2);
    connect(m_pMerkmale, &CVSFlexGrid::vorBearbeiten, this,
            [](int, int spalte, bool& abbrechen) { abbrechen = spalte != 0; });
    connect(m_pMerkmale, &CVSFlexGrid::nachBearbeiten, this, [this](int, int) { Uebernehmen(); });
    for (QComboBox* combo : {m_pKlassenart, m_pProfil, m_pBeruf}) {
        connect(combo, &QComboBox::activated, this, [this](int) { Uebernehmen(); });
    }
    connect(m_pBildungsgang, &QComboBox::activated, this, [this](int) {
        const int id = GewaehlteId(*m_pBildungsgang);
        if (id == m_Werte.bildungsgang) return;
        m_Werte.bildungsgang = id;
        AbhaengigeListen();
        Uebernehmen();
    });
    Fuellen(*m_pKlassenart, EStatListe(0x1), false);
    Fuellen(*m_pBildungsgang, EStatListe(0x2000000), false);
    const std::vector<CEStatEintrag> merkmale = EStatListe(0x400);
    m_pMerkmale->SetRows(static_cast<int>(merkmale.size()));
    for (std::size_t i = 0; i < merkmale.size(); ++i) {
        const int r = static_cast<int>(i);
        m_pMerkmale->SetRowData(r, CGridWert(static_cast<std::int32_t>(merkmale[i].id)));
        m_pMerkmale->SetTextMatrix(r, 1, merkmale[i].text);
    }
    Laden();
}

void CPropEstat::Lesen()
{
    const CElement* kla = Element();
    m_pGelesen = kla;
    m_Werte = kla != nullptr ? EStatKlasseLesen(kla->m_strFremddaten, kla->m_strName) : CEStatKlasse{};
    AbhaengigeListen();
    Zeigen();
}

void CPropEstat::Laden()
{
    // Only reading: a derived parallel class number is written with the
    // first change the user makes.
    if (Element() != m_pGelesen) Lesen();
}

void CPropEstat::AbhaengigeListen()
{
    const int bildungsgang = m_Werte.bildungsgang;
    m_pProfil->clear();
    m_pBeruf->clear();
    if (bildungsgang <= kStandardKeinBildungsgang) {
        m_pProfil->addItem(QString::fromUtf8(kErstBildungsgang), -1);
        m_pBeruf->addItem(QString::fromUtf8(kErstBildungsgang), -1);
    } else {
        const std::vector<CEStatEintrag> profile = EStatListe(0x1000000, bildungsgang);
        Fuellen(*m_pProfil, profile, false);
        if (profile.size() == 1) m_Werte.profil = static_cast<int>(profile.front().id);
        m_pBeruf->addItem(QString(), 0);
        const std::vector<int> erlaubt = EStatBerufe(bildungsgang);
        for (const CEStatEintrag& e : EStatListe(0x2)) {
            if (std::find(erlaubt.begin(), erlaubt.end(), e.id) != erlaubt.end()) m_pBeruf->addItem(QtText(e.text), static_cast<qlonglong>(e.id));
        }
    }
}

void CPropEstat::Zeigen()
{
    Waehlen(*m_pKlassenart, m_Werte.klassenart);
    Waehlen(*m_pBildungsgang, m_Werte.bildungsgang);
    Waehlen(*m_pProfil, m_Werte.profil);
    Waehlen(*m_pBeruf, m_Werte.beruf);
    const bool flags[] = {m_Werte.integrativ, m_Werte.planKlasse, m_Werte.ausgelagert, m_Werte.aussenKlasse};
    for (std::size_t i = 0; i < m_aFlags.size(); ++i) m_aFlags[i]->setChecked(flags[i]);
    m_pPlanBez->setText(QtText(m_Werte.planBezeichnung));
    m_pOrt->setText(QtText(m_Werte.ort));
    m_pParallel->setText(QString::number(m_Werte.parallelNr));
    for (int r = 0; r < m_pMerkmale->GetRows(); ++r) {
        const int id = m_pMerkmale->GetRowData(r).AlsInt();
        const bool an = std::find(m_Werte.merkmale.begin(), m_Werte.merkmale.end(), id) != m_Werte.merkmale.end();
        m_pMerkmale->SetCell(grid::Zelle::Haken, r, 0, r, 0,
                             CGridWert(static_cast<std::int32_t>(an ? grid::kHakenGesetzt : grid::kHakenLeer)));
    }
}

void CPropEstat::Uebernehmen()
{
    if (Element() == nullptr) return;
    const std::optional<int> parallel = ZahlAusEdit(*m_pParallel, kParallelMin, kParallelMax);
    if (!parallel) return;
    m_Werte.parallelNr = *parallel;
    m_Werte.klassenart = GewaehlteId(*m_pKlassenart);
    m_Werte.bildungsgang = GewaehlteId(*m_pBildungsgang);
    if (const int profil = GewaehlteId(*m_pProfil); profil >= 0) m_Werte.profil = profil;
    if (const int beruf = GewaehlteId(*m_pBeruf); beruf >= 0) m_Werte.beruf = beruf;
    m_Werte.integrativ = m_aFlags[0]->isChecked();
    m_Werte.planKlasse = m_aFlags[1]->isChecked();
    m_Werte.ausgelagert = m_aFlags[2]->isChecked();
    m_Werte.aussenKlasse = m_aFlags[3]->isChecked();
    m_Werte.planBezeichnung = m_pPlanBez->text().toStdString();
    m_Werte.ort = m_pOrt->text().toStdString();
    m_Werte.merkmale.clear();
    for (int r = 0; r < m_pMerkmale->GetRows(); ++r) {
        if (m_pMerkmale->GetCell(grid::Zelle::Haken, r, 0, r, 0).AlsInt() == grid::kHakenGesetzt)
            m_Werte.merkmale.push_back(m_pMerkmale->GetRowData(r).AlsInt());
    }
    TextSpeichern(EStatKlasseText(m_Werte, Kopf()));
}

// ---- CPropEstatLe (teacher) -----------------------------------------------

CPropEstatLe::CPropEstatLe(CMaske* maske, QWidget* parent)
    : CStatistikSeite(maske, 'L', QStringLiteral("E-Stat"), parent)
{
    auto* raster = new QGridLayout(this);
    const std::tuple<int, const char*, std::uint32_t> combos[] = {
        {18393, "Familienstand", 0x20},          {18395, "Konfession", 0x40},
        {18398, "Staatsangehörigkeit", 0x80},    {18399, "Amtsdienstbezeichnung", 0x100},
        {18447, "Lehrerkategorie", 0x800},       {18461, "Schultyp", 0}};
    int zeile = 0;
    for (const auto& [id, text, liste] : combos) {
        QComboBox* combo = NeueCombo(id, 200);
        if (id == 18461) {
            combo->addItem(QString(), 0);
            combo->addItem(QStringLiteral("Gewerblich"), 1260);
            combo->addItem(QStringLiteral("Kaufmännisch"), 1261);
            combo->addItem(QStringLiteral("Haus- und landwirtschaftlich"), 1262);
        } else {
            Fuellen(*combo, EStatListe(liste), id == 18447);
        }
        raster->addWidget(Beschriftung(this, text), zeile, 0);
        raster->addWidget(combo, zeile++, 1);
        connect(combo, &QComboBox::activated, this, [this](int) { Uebernehmen(); });
        m_aCombos.push_back(combo);
    }
    m_pErstes = new QCheckBox(QStringLiteral("Erstes Beschäftigungsverhältnis"), this);
    m_pErstes->setObjectName("18401");
    raster->addWidget(m_pErstes, zeile++, 0, 1, 2);
    connect(m_pErstes, &QCheckBox::clicked, this, [this] { Uebernehmen(); });
    const auto edit = [&](int id, const char* text) {
        QLineEdit* e = NeuesEdit(*raster, zeile++, id, text);
        connect(e, &QLineEdit::editingFinished, this, [this] { Uebernehmen(); });
        return e;
    };
    m_pHistorie = edit(18402, "Historie des BV");
    m_pKinder = edit(18405, "Kinder unter 18");
    m_pGeburtsort = edit(18449, "Geburtsort");
    const std::pair<int, std::pair<int, int>> knoepfe[] = {
        {18450, {1034, 1}}, {18456, {41210, 2}}, {18463, {41215, 2}}, {18466, {41212, 2}}};
    int spalte = 0;
    for (const auto& [id, text] : knoepfe) {
        auto* knopf = new QPushButton(QtText(LinguaText(text.first, text.second)), this);
        knopf->setObjectName(QString::number(id));
        raster->addWidget(knopf, zeile + spalte / 2, spalte % 2);
        connect(knopf, &QPushButton::clicked, this, [this, id = id] { OnKnopf(id); });
        ++spalte;
    }
    raster->setRowStretch(zeile + 2, 1);
    Laden();
}

void CPropEstatLe::OnKnopf(int id)
{
    auto* le = dynamic_cast<CLe*>(Element());
    if (le == nullptr) return;
    if (id == 18450) {
        CAdresseDlg dlg(AdressWerte(AdresseVorbereiten(*le)), this);
        if (dlg.exec() != QDialog::Accepted) return;
        AdresseUebernehmen(*le, dlg.Werte(), dlg.StrgBeiOk());
    } else {
        std::unique_ptr<QDialog> dlg;
        if (id == 18456) {
            dlg = std::make_unique<CEStatReduktionDlg>(*le, this);
        } else if (id == 18463) {
            dlg = std::make_unique<CEStatFunktionDlg>(*le, this);
        } else {
            dlg = std::make_unique<CEStatVorgangDlg>(*le, this);
        }
        if (dlg->exec() != QDialog::Accepted) return;
        MarkDokumentGeaendert();
    }
    Lesen();
}

void CPropEstatLe::Lesen()
{
    const CElement* le = Element();
    m_pGelesen = le;
    m_Werte = EStatLehrerLesen(le != nullptr ? le->m_strFremddaten : std::string());
    const int ids[] = {m_Werte.familienstand, m_Werte.konfession,  m_Werte.staatsangehoerigkeit,
                       m_Werte.amtsbezeichnung, m_Werte.kategorie, m_Werte.schultyp};
    for (std::size_t i = 0; i < m_aCombos.size(); ++i) Waehlen(*m_aCombos[i], ids[i]);
    m_pErstes->setChecked(m_Werte.erstesBV);
    m_pHistorie->setText(QString::number(m_Werte.historie));
    m_pKinder->setText(QString::number(m_Werte.kinder));
    m_pGeburtsort->setText(QtText(m_Werte.geburtsort));
}

void CPropEstatLe::Laden()
{
    if (Element() != m_pGelesen) Lesen();
}

void CPropEstatLe::Uebernehmen()
{
    if (Element() == nullptr) return;
    const std::optional<int> historie = ZahlAusEdit(*m_pHistorie);
    const std::optional<int> kinder = ZahlAusEdit(*m_pKinder);
    if (!historie || !kinder) return;
    CEStatLehrer neu = m_Werte;
    int* ziele[] = {&neu.familienstand, &neu.konfession, &neu.staatsangehoerigkeit,
                    &neu.amtsbezeichnung, &neu.kategorie, &neu.schultyp};
    for (std::size_t i = 0; i < m_aCombos.size(); ++i) {
        if (m_aCombos[i]->currentIndex() >= 0) *ziele[i] = GewaehlteId(*m_aCombos[i]);
    }
    neu.erstesBV = m_pErstes->isChecked();
    neu.historie = *historie;
    neu.kinder = *kinder;
    neu.geburtsort = m_pGeburtsort->text().toStdString();
    m_Werte = neu;
    TextSpeichern(EStatLehrerText(m_Werte, Kopf()));
}

// ---- CPropEstatFa (subject) -----------------------------------------------

CPropEstatFa::CPropEstatFa(CMaske* maske, QWidget* parent)
    : CStatistikSeite(maske, 'F', QStringLiteral("E-Stat"), parent)
{
    auto* raster = new QGridLayout(this);
    m_pLehrfach = NeueCombo(18460, 200);
    Fuellen(*m_pLehrfach, EStatListe(0x8000), false);
    raster->addWidget(Beschriftung(this, "Lehrfach"), 0, 0);
    raster->addWidget(m_pLehrfach, 0, 1);
    raster->setRowStretch(1, 1);
    connect(m_pLehrfach, &QComboBox::activated, this, [this](int) {
        if (Element() == nullptr || m_pLehrfach->currentIndex() < 0) return;
        m_nLehrfach = GewaehlteId(*m_pLehrfach);
        TextSpeichern(EStatFachText(m_nLehrfach, Kopf()));
    });
    Laden();
}

void CPropEstatFa::Lesen()
{
    const CElement* fa = Element();
    m_pGelesen = fa;
    m_nLehrfach = EStatFachLesen(fa != nullptr ? fa->m_strFremddaten : std::string());
    Waehlen(*m_pLehrfach, m_nLehrfach);
}

void CPropEstatFa::Laden()
{
    if (Element() != m_pGelesen) Lesen();
}

// ---- CPropEstatSt (student) -----------------------------------------------

CPropEstatSt::CPropEstatSt(CMaske* maske, QWidget* parent) : CErfSeite(maske, 'T', QStringLiteral("E-Stat"), parent)
{
    auto* raster = new QGridLayout(this);
    m_pExtern = new QCheckBox(QStringLiteral("externer Student"), this);
    m_pExtern->setObjectName("17080");
    raster->addWidget(m_pExtern, 0, 0);
    auto* gruppe = new QGroupBox(QStringLiteral("Studenten aus Schülerverwaltung"), this);
    auto* knoepfe = new QHBoxLayout(gruppe);
    m_pStudentenLaden = new QPushButton(QStringLiteral("&Laden"), gruppe);
    m_pStudentenLaden->setObjectName("16842");
    m_pStudentenSpeichern = new QPushButton(QStringLiteral("&Speichern"), gruppe);
    m_pStudentenSpeichern->setObjectName("16841");
    knoepfe->addWidget(m_pStudentenLaden);
    knoepfe->addWidget(m_pStudentenSpeichern);
    raster->addWidget(gruppe, 1, 0);
    raster->setRowStretch(2, 1);
    connect(m_pExtern, &QCheckBox::clicked, this, &CPropEstatSt::OnExtern);
    connect(m_pStudentenLaden, &QPushButton::clicked, this, &CPropEstatSt::OnStudentenLaden);
    connect(m_pStudentenSpeichern, &QPushButton::clicked, this, [] {
        if (IEStatDienste* dienste = GetEStatDienste()) dienste->StudentenSpeichern();
    });
    Laden();
}

void CPropEstatSt::OnStudentenLaden()
{
    IEStatDienste* dienste = GetEStatDienste();
    if (dienste == nullptr) return;
    dienste->StudentenLaden();
    // The student mask's grid shows the students read.
    CMaske* maske = Maske();
    if (maske != nullptr && maske->GetGrid() != nullptr) {
        maske->m_bNeuAufbau = true;
        maske->FillZeilen(0);
    }
}

void CPropEstatSt::Laden()
{
    const CMaske* maske = Maske();
    const auto* student =
        maske != nullptr && maske->m_pAktElement != nullptr ? dynamic_cast<const CStudent*>(maske->m_pAktElement) : nullptr;
    const QSignalBlocker sperre(m_pExtern);
    m_pExtern->setEnabled(student != nullptr && ExternFrei(*student));
    m_pExtern->setChecked(student != nullptr && (student->m_nStudentFlags & CStudent::kExtern) != 0);
}

void CPropEstatSt::OnExtern()
{
    const CMaske* maske = Maske();
    const auto* student =
        maske != nullptr && maske->m_pAktElement != nullptr ? dynamic_cast<const CStudent*>(maske->m_pAktElement) : nullptr;
    if (student == nullptr) return;
    if (ExternPruefen(*student, m_pExtern->isChecked())) Umschalten(17080);
    Laden();
}
