// The short-name, period, slot and date edits driven by keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <memory>

#include "grid/ui/datumedit.h"
#include "grid/ui/kurzedits.h"
#include "grid/ui/spinbuttonex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

void EditTaste(QWidget& edit, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(&edit, &druck);
}

class EditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::Meldungen().Clear();
        testenv::SetZeitraster(5, 6, 0);
    }
    void TearDown() override
    {
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        TheMinutenEinstellungen().m_bMinutenModus = false;
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
    }
};

TEST_F(EditsTest, ShortNameStepsAndKeepsThePreviousOnAnUnknownName)
{
    std::vector<CElement*> lehrer;
    for (const char* name : {"Abt", "Bau", "Cez"}) {
        std::unique_ptr<CElement> el = CElListe::NewElement('L');
        el->m_strName = name;
        lehrer.push_back(TheDaten().GetListe('L')->Add(std::move(el)));
    }
    CKurznameEdit edit;
    std::vector<int> codes;
    QObject::connect(&edit, &CKurznameEdit::benachrichtigt, [&codes](int, int code) { codes.push_back(code); });
    edit.SetElement(lehrer[1]);
    EditTaste(edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "Cez");
    EditTaste(edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "Abt");
    EXPECT_EQ(codes, (std::vector<int>{2, 2}));
    edit.setText("Xyz");
    EditTaste(edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "Abt");
    EXPECT_EQ(edit.GetElement(), lehrer[0]);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);  // message 2
    edit.setText("bau");
    edit.CheckName();
    EXPECT_EQ(edit.GetElement(), lehrer[1]);
}

TEST_F(EditsTest, PeriodKeysAndAnUnknownLabel)
{
    CStundeEdit edit;
    edit.ShowValue();
    EXPECT_EQ(edit.text(), "1");
    EditTaste(edit, Qt::Key_Up);  // not below 1
    EXPECT_EQ(edit.m_nStunde, 1);
    EditTaste(edit, Qt::Key_Down);
    EditTaste(edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "3");
    EditTaste(edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit.m_nStunde, 1);
    EditTaste(edit, Qt::Key_PageDown);
    EXPECT_EQ(edit.m_nStunde, 6);
    edit.setText("9");
    EXPECT_EQ(edit.CheckText(), 0);
    EXPECT_EQ(edit.text(), "6");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Falsche Stundenangabe\n9");
}

TEST_F(EditsTest, MinuteModeStepsTwelveMinutesInsideTheDay)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    TheZeitraster().m_nTagBeginn = 450;  // 7.30
    TheZeitraster().m_nTagEnde = 960;    // 16.00
    CStundeEdit edit;
    edit.m_nZeit = 955;
    EditTaste(edit, Qt::Key_Down);
    EXPECT_EQ(edit.m_nZeit, 960);
    EditTaste(edit, Qt::Key_PageUp);
    EXPECT_EQ(edit.m_nZeit, 450);
    edit.setText("8.15");
    EXPECT_EQ(edit.CheckText(), 1);
    EXPECT_EQ(edit.m_nZeit, 495);
}

TEST_F(EditsTest, SlotKeysAndTexts)
{
    const CZeitraster& raster = TheZeitraster();
    CZrStundeEdit edit;
    edit.m_nStunde = 8;  // day 2, period 2
    EditTaste(edit, Qt::Key_PageUp);
    EXPECT_EQ(edit.m_nStunde, 6);  // the last slot of the day before
    EditTaste(edit, Qt::Key_PageDown);
    EXPECT_EQ(edit.m_nStunde, 7);
    EditTaste(edit, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(edit.m_nStunde, 30);
    EditTaste(edit, Qt::Key_Down);  // nothing at the last slot
    EXPECT_EQ(edit.m_nStunde, 30);

    const std::string tag = raster.GetStunde(13)->m_strTag;  // day 3
    edit.setText(QString::fromStdString(tag + "4"));
    EXPECT_EQ(edit.CheckText(), 1);
    EXPECT_EQ(edit.m_nStunde, 16);
    edit.setText(QString::fromStdString(tag + "0"));  // below the day's first period
    EXPECT_EQ(edit.CheckText(), 0);
    EXPECT_EQ(edit.m_nStunde, 16);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text.rfind("Falsche Zeitangabe", 0), 0U);
}

TEST_F(EditsTest, DateKeepsTheSchoolYearAndWeeks)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CDatumEdit edit;
    edit.SetDatum(testenv::Datum(20240801));
    edit.UpdateText();  // before the school year: its first day, no message
    EXPECT_EQ(edit.text(), "2.9.2024");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    edit.SetDatum(testenv::Datum(20250801));
    edit.setText("3.9.2024");
    EXPECT_EQ(edit.Parse(0), 0);  // the held date is tested first: message 17, the text is not read
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(edit.text(), "30.6.2025");

    EditTaste(edit, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(edit.GetDatum().GetYmd(), 20250630);
    EditTaste(edit, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(edit.GetDatum().GetYmd(), 20240902);

    CDatumEdit woche;
    woche.SetOptionen(CDatumEdit::kWoche);
    woche.SetDatum(testenv::Datum(20240912));  // a Thursday
    woche.UpdateText();
    EXPECT_EQ(woche.GetDatum().GetYmd(), 20240909);
    EditTaste(woche, Qt::Key_Down);
    EXPECT_EQ(woche.GetDatum().GetYmd(), 20240916);
    woche.Spin(2);
    EXPECT_EQ(woche.GetDatum().GetYmd(), 20240923);

    CDatumEdit leer;
    leer.SetOptionen(CDatumEdit::kOhneGrenzen);
    leer.SetDatum(testenv::Datum(20240912));
    leer.setText("0");
    EXPECT_EQ(leer.Parse(0), 0);
    EXPECT_TRUE(leer.GetDatum().IsEmpty());
    EXPECT_EQ(leer.text(), "");
}

TEST_F(EditsTest, TheArrowsStepTheDateByDayOrWeek)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CDatumEdit tag;
    tag.SetDatum(testenv::Datum(20240912));
    CDatumEdit woche;
    woche.SetOptionen(CDatumEdit::kWoche);
    woche.SetDatum(testenv::Datum(20240916));
    CSpinButtonEx pfeile;
    EXPECT_EQ(pfeile.OnDeltaPos(1), 0);  // without a field nothing happens

    const struct {
        CDatumEdit* edit;
        QToolButton* knopf;
        int ymd;
        const char* text;
    } faelle[] = {
        {&tag, pfeile.Hoch(), 20240913, "13.9.2024"},
        {&tag, pfeile.Runter(), 20240912, "12.9.2024"},
        {&woche, pfeile.Runter(), 20240909, "9.9.2024"},  // a week back
        {&woche, pfeile.Hoch(), 20240916, "16.9.2024"},
        {&tag, pfeile.Runter(), 20240911, "11.9.2024"},
    };
    for (const auto& fall : faelle) {
        pfeile.SetDatumEdit(fall.edit);
        fall.knopf->click();
        EXPECT_EQ(fall.edit->GetDatum().GetYmd(), fall.ymd);
        EXPECT_EQ(fall.edit->text(), fall.text);
    }
    // The first day of the school year is the limit.
    tag.SetDatum(testenv::Datum(20240902));
    pfeile.SetDatumEdit(&tag);
    EXPECT_EQ(pfeile.OnDeltaPos(-3), 0);
    EXPECT_EQ(tag.GetDatum().GetYmd(), 20240902);
}

}  // namespace
