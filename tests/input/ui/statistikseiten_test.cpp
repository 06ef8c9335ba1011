// The state statistics pages on the class, teacher and student forms: what
// they show, what a choice stores in the statistics text, and that a
// refused store or a page merely shown leaves the element alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "erfformtest.h"
#include "input/ui/erfpropsheet.h"
#include "model/element.h"
#include "model/estatlisten.h"
#include "model/landregeln.h"
#include "model/student.h"
#include "model/le.h"
#include "support/datenbankrecorder.h"
#include "support/ui/gittertippen.h"
#include "values/ui/adressedlg.h"
#include "values/ui/estatlelistendlgs.h"

namespace {

class StatistikSeitenTest : public ErfFormTest {
protected:
    void TearDown() override
    {
        fenster.reset();
        TheDaten().SetLandCode("");
        CreateLandRegeln("", "");
        ErfFormTest::TearDown();
    }
    void Land(const char* bundesland)
    {
        TheDaten().SetLandCode("DE");
        SetBundeslandKz(bundesland);
        CreateLandRegeln("DE", bundesland);
    }
    static void Waehle(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

TEST_F(StatistikSeitenTest, BrandenburgStoresTheChosenDescriptionsThroughTheEditCheck)
{
    Land("BRAN");
    for (const auto& [name, lang, merkmal] :
         {std::tuple{"BG1", "Berufsschule", "2"}, std::tuple{"BG2", "Abitur", "2"}, std::tuple{"VZ", "Vollzeit", "5"}}) {
        SetElementMerkmale(fixture::NeuesElement('=', name, lang), merkmal);
    }
    Oeffnen('K');
    Zeige(m_Schule.k1a);
    auto* bildungsgang = Control<QComboBox>(18379);
    auto* zeitform = Control<QComboBox>(18381);
    ASSERT_NE(bildungsgang, nullptr);
    ASSERT_EQ(bildungsgang->count(), 2);
    EXPECT_EQ(bildungsgang->itemText(0), "Abitur");  // sorted by long name
    EXPECT_EQ(zeitform->count(), 1);

    DatenbankRecorder db;
    db.darf = 0;
    Waehle(bildungsgang, 1);
    EXPECT_TRUE(m_Schule.k1a->m_strFremddaten.empty());
    db.darf = 1;
    Waehle(bildungsgang, 1);
    EXPECT_EQ(m_Schule.k1a->m_strFremddaten, "DEBRAN  {BG1{{");
    // The session's comparison finds the changed row.
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_TRUE(m_Doc.IsModified());
    // A list of one entry never changes the stored value.
    Waehle(zeitform, 0);
    EXPECT_EQ(m_Schule.k1a->m_strFremddaten, "DEBRAN  {BG1{{");
}

TEST_F(StatistikSeitenTest, MevoStoresTheCatalogueCodes)
{
    Land("MEVO");
    Oeffnen('K');
    Zeige(m_Schule.k1a);
    auto* schulart = Control<QComboBox>(16835);
    auto* jahrgang = Control<QComboBox>(16837);
    ASSERT_NE(schulart, nullptr);
    EXPECT_EQ(schulart->count(), 37);
    EXPECT_EQ(jahrgang->count(), 28);
    Waehle(schulart, schulart->findText("Grundschule"));
    Waehle(jahrgang, jahrgang->findText("Jahrgangsstufe 1"));
    EXPECT_EQ(m_Schule.k1a->m_strFremddaten, "DEMEVO  {2{7{");
    // Shown again, the page selects the stored entries.
    Zeige(m_Schule.k1b);
    Zeige(m_Schule.k1a);
    EXPECT_EQ(schulart->currentText(), "Grundschule");
    EXPECT_EQ(jahrgang->currentText(), "Jahrgangsstufe 1");
}

TEST_F(StatistikSeitenTest, TheClassEStatPageWritesOnlyOnAChange)
{
    Land("BAWU");
    Oeffnen('K');
    Zeige(m_Schule.k1b);
    auto* parallel = Control<QLineEdit>(18464);
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->text(), "2");
    EXPECT_TRUE(m_Schule.k1b->m_strFremddaten.empty());
    auto* profil = Control<QComboBox>(18350);
    ASSERT_EQ(profil->count(), 1);
    EXPECT_EQ(profil->itemText(0).toStdString(), "<Bitte wählen Sie zuerst einen Bildungsgang !>");
    Klicke(18353);
    EXPECT_EQ(m_Schule.k1b->m_strFremddaten, "DEBAWU  {0{0{0{0{1{0{{{0{{0{2{");
    // A number outside 1 to 99 is refused and nothing is stored.
    testenv::Meldungen().Clear();
    parallel->setText("100");
    emit parallel->editingFinished();
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_Schule.k1b->m_strFremddaten, "DEBAWU  {0{0{0{0{1{0{{{0{{0{2{");
}

TEST_F(StatistikSeitenTest, TheTeacherEStatPageShowsItsDefaultsAndKeepsFieldEleven)
{
    Land("BAWU");
    m_Schule.maier->m_strFremddaten = "DEBAWU  {0{0{{0{{{0{{0{0{M,3,D,4{0{";
    Oeffnen('L');
    Zeige(m_Schule.maier);
    EXPECT_TRUE(Haken(18401));
    EXPECT_EQ(Control<QLineEdit>(18402)->text(), "1");
    Control<QLineEdit>(18405)->setText("2");
    emit Control<QLineEdit>(18405)->editingFinished();
    EXPECT_EQ(m_Schule.maier->m_strFremddaten, "DEBAWU  {0{0{118{0{1{1{2{{0{0{M,3,D,4{0{");
}

TEST_F(StatistikSeitenTest, TheTeacherEStatPageOpensTheAddressAndListDialogs)
{
    Land("BAWU");
    Oeffnen('L');
    Zeige(m_Schule.maier);
    for (const int id : {18450, 18456, 18463, 18466}) EXPECT_TRUE(Control<QPushButton>(id)->isEnabled()) << id;
    ASSERT_EQ(m_Schule.maier->m_pAdresse, nullptr);
    m_Doc.SetModifiedFlag(false);
    QString titel;
    // The address dialog: a new address with the state 118; OK needs a
    // state, which no E-Stat exchange offers here, so Cancel.
    QTimer::singleShot(0, [&titel] {
        auto* dlg = qobject_cast<CAdresseDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) return;
        titel = dlg->windowTitle();
        dlg->reject();
    });
    Control<QPushButton>(18450)->click();
    EXPECT_EQ(titel, "Adresse");
    ASSERT_NE(m_Schule.maier->m_pAdresse, nullptr);
    EXPECT_EQ(m_Schule.maier->m_pAdresse->m_strLand, "118");
    EXPECT_FALSE(m_Doc.IsModified());
    // The events dialog: a record typed and OK.
    QTimer::singleShot(0, [&titel] {
        auto* dlg = qobject_cast<CEStatVorgangDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) return;
        titel = dlg->windowTitle();
        gittertippen::Tippen(dlg->Grid(), 1, lelisten::kSpalteKommentar, "Fortbildung");
        dlg->reject();
    });
    Control<QPushButton>(18466)->click();
    EXPECT_EQ(titel, QString::fromUtf8("Vorgänge"));
    EXPECT_EQ(m_Schule.maier->m_pVorgaenge, nullptr);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEStatFunktionDlg*>(QApplication::activeModalWidget());
        if (dlg != nullptr) dlg->accept();
    });
    Control<QPushButton>(18463)->click();
    ASSERT_NE(m_Schule.maier->m_pFunktionen, nullptr);
    EXPECT_TRUE(m_Schule.maier->m_pFunktionen->m_aEintraege.empty());
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(StatistikSeitenTest, TheExternalStudentBox)
{
    Land("BAWU");
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    Oeffnen('T');
    Zeige(anna);
    auto* box = Control<QCheckBox>(17080);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_NE(anna->m_nStudentFlags & CStudent::kExtern, 0);
    EXPECT_TRUE(box->isChecked());
}

// Counts the calls of the student file's buttons.
class CStudentDateiDienste final : public IEStatDienste {
public:
    std::vector<CEStatEintrag> Liste(std::uint32_t /*selektor*/, int /*unterId*/) override { return {}; }
    std::vector<std::int64_t> Berufe(std::int64_t /*bildungsgang*/) override { return {}; }
    int StudentenLaden() override
    {
        ++geladen;
        return 0;
    }
    int StudentenSpeichern() override
    {
        ++gespeichert;
        return 0;
    }
    int geladen = 0;
    int gespeichert = 0;
};

TEST_F(StatistikSeitenTest, TheStudentFileButtonsLoadAndSaveTheExternalStudents)
{
    Land("BAWU");
    CStudentDateiDienste dienste;
    SetEStatDienste(&dienste);
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    Oeffnen('T');
    Zeige(anna);
    auto* laden = Control<QPushButton>(16842);
    auto* speichern = Control<QPushButton>(16841);
    ASSERT_NE(laden, nullptr);
    ASSERT_NE(speichern, nullptr);
    EXPECT_EQ(laden->text(), "&Laden");
    laden->click();
    speichern->click();
    speichern->click();
    EXPECT_EQ(dienste.geladen, 1);
    EXPECT_EQ(dienste.gespeichert, 2);
}

}  // namespace
