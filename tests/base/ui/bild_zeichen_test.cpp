// The bitmap dialog, picture drawing and the small drawing controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include <QApplication>

#include "base/land.h"
#include "base/ui/bilddlg.h"
#include "base/ui/zeichenfenster.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string BildTestDatei(const fs::path& pfad, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    bild.fill(Qt::red);
    bild.save(QString::fromStdString(pfad.string()), "BMP");
    return pfad.string();
}

TEST(BildDlg, LoadsKeepsTheRatioAndCancels)
{
    testenv::Meldungen().Clear();
    const fs::path ordner = testenv::FreshDir("bilddlg");
    const std::string datei = BildTestDatei(ordner / "logo.bmp", 100, 50);
    CBild bild(datei);
    bild.SetBreite(40);
    CBildDlg dlg(&bild, {}, {});
    EXPECT_EQ(dlg.windowTitle(), "Bitmap öffnen");
    EXPECT_TRUE(bild.IsLoaded());
    dlg.Seitenverhaeltnis()->setChecked(true);
    dlg.Breite()->setText("60");
    dlg.OnBreite();
    EXPECT_EQ(dlg.Hoehe()->text(), "30");
    dlg.Hoehe()->setText("10");
    dlg.OnHoehe();
    EXPECT_EQ(dlg.Breite()->text(), "20");
    dlg.reject();  // back to the copy taken at the start
    EXPECT_EQ(bild.GetBreite(), 40);
    EXPECT_FALSE(bild.IsLoaded());

    CBildDlg neu(&bild, {}, {});
    neu.Seitenverhaeltnis()->setChecked(true);
    neu.Breite()->setText("0");
    neu.Hoehe()->setText("25");
    neu.X()->setText("5");
    neu.accept();
    EXPECT_EQ(bild.GetBreite(), 50);
    EXPECT_EQ(bild.GetPos().x, 5);

    std::ofstream(ordner / "text.bmp") << "kein Bild";
    CBildDlg falsch(nullptr, {}, {});
    falsch.Datei()->setText(QString::fromStdString((ordner / "text.bmp").string()));
    falsch.LoadBild();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("text.bmp ist keine gültige Bitmap-Datei."), std::string::npos);
    testenv::Meldungen().Clear();
}

TEST(BildDlg, PreviewFitsTheRatio)
{
    const fs::path ordner = testenv::FreshDir("bildfit");
    CBild bild(BildTestDatei(ordner / "q.bmp", 100, 100));
    bild.Load({}, {});
    QImage flaeche(200, 100, QImage::Format_RGB888);
    flaeche.fill(Qt::white);
    QPainter dc(&flaeche);
    BildDrawFit(dc, bild, 0, 0, 200, 100, 0);
    dc.end();
    EXPECT_EQ(flaeche.pixelColor(99, 50), QColor(Qt::red));
    EXPECT_EQ(flaeche.pixelColor(150, 50), QColor(Qt::white));  // drawn 100 x 100
}

// A colour button carries its text however it is set: it reports it, asks
// for room for it in its font, and draws it in its text colour, also when
// the text came without a redraw (the result's "Ok") or in a large bold
// font ("Raum-Optimierung").
TEST(ZeichenFenster, AColourButtonShowsItsWholeText)
{
    struct Fall {
        const char* text;
        int hoehe;
        int gewicht;
        bool neuZeichnen;
    };
    for (const Fall& fall : {Fall{"Ok", 42, 400, false}, Fall{"Raum-Optimierung", 16, 700, true}, Fall{"&Start", 10, 400, false}}) {
        SCOPED_TRACE(fall.text);
        CFarbButton knopf;
        SLogFont lf;
        InitLogFontSansSerif(lf);
        lf.hoehe = fall.hoehe;
        lf.gewicht = fall.gewicht;
        knopf.SetFont(lf, false);
        knopf.SetFarbe(0xFFFF00, false);
        knopf.SetTextFarbe(0x0000FF, false);
        knopf.SetText(QString::fromUtf8(fall.text), fall.neuZeichnen);
        EXPECT_EQ(knopf.text(), QString::fromUtf8(fall.text));
        const QString sichtbar = QString::fromUtf8(fall.text).remove(QLatin1Char('&'));
        const QFontMetrics masse(FontAusLogFont(lf));
        EXPECT_GE(knopf.sizeHint().width(), masse.horizontalAdvance(sichtbar));
        EXPECT_GE(knopf.sizeHint().height(), masse.height());
        knopf.resize(knopf.sizeHint());
        // The text's colour is drawn on the face.
        const QImage bild = knopf.grab().toImage();
        bool textGemalt = false;
        for (int y = 0; y < bild.height() && !textGemalt; ++y) {
            for (int x = 0; x < bild.width() && !textGemalt; ++x) textGemalt = bild.pixelColor(x, y) == QColor(255, 0, 0);
        }
        EXPECT_TRUE(textGemalt);
    }
}

TEST(ZeichenFenster, ColourButtonAndLabel)
{
    CFarbButton knopf;
    knopf.resize(60, 20);
    knopf.SetText("Farbe", false);
    knopf.SetFarbe(0x0000FF, true);
    EXPECT_EQ(knopf.Bild().toImage().pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_FALSE(knopf.EnableButton(false));
    EXPECT_NE(knopf.GezeichneteTextFarbe(), QColor(Qt::black));
    knopf.setDown(true);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&knopf, &los);
    EXPECT_FALSE(knopf.isDown());
    EXPECT_TRUE(knopf.EnableButton(true));

    CBitmapWnd fenster;
    fenster.resize(100, 50);
    QPixmap bild(10, 10);
    bild.fill(Qt::blue);
    fenster.Create(1, bild);
    SLogFont lf;
    InitLogFontArial(lf);
    fenster.SetLabel("Horix", 5, 5, lf, Qt::AlignLeft);
    QImage ziel(100, 50, QImage::Format_RGB888);
    fenster.render(&ziel);
    EXPECT_EQ(ziel.pixelColor(90, 45), QColor(Qt::blue));  // stretched over the window
    EXPECT_EQ(fenster.Label()->GetGemalt(), 1);  // drawn by the window's paint only
}

}  // namespace
