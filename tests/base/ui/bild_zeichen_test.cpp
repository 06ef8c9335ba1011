// The bitmap dialog, picture drawing and the small drawing controls.

#include <gtest/gtest.h>

#include <QCheckBox>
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
