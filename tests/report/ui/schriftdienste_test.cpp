#include <gtest/gtest.h>

#include <QWidget>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/ui/schriftdialog.h"
#include "base/ui/schriftqt.h"
#include "base/zeichenmittel.h"

namespace {

TEST(SchriftDienste, StartUpSetsTheDefaultFontPensAndQtMeasuring)
{
    QWidget hauptfenster;
    SchriftDiensteAnmelden(hauptfenster, nullptr);
    const CZeichenMittel& mittel = CZeichenMittel::Get();
    EXPECT_FALSE(mittel.DefaultFace().empty());
    EXPECT_EQ(mittel.DefaultFont().m_nGroesse, 90);
    EXPECT_GT(mittel.W1(), 0);
    EXPECT_GE(mittel.W2(), mittel.W1());
    EXPECT_GT(mittel.m_nBildschirmBreite, 0);

    // The measuring context of a font is Qt's now; it measures proportionally.
    CSchrift schrift;
    schrift.m_nGroesse = 100;
    const std::unique_ptr<CSchriftKontext> kontext = schrift.CreateInfoDC();
    EXPECT_NE(dynamic_cast<CQtSchriftKontext*>(kontext.get()), nullptr);
    EXPECT_EQ(mittel.ZeichenKontext(), kontext.get());
    EXPECT_GT(kontext->TextBreite(schrift, "MMMM"), kontext->TextBreite(schrift, "iiii"));

    SetMessKontextFabrik({});
    SetSchriftDialog({});
}

TEST(SchriftDienste, FontWithoutAnyFaceStillGetsAFamily)
{
    CZeichenMittel ohneInit;  // the default face was never chosen (when it is the one in use)
    EXPECT_FALSE(SchriftZuQFont(CSchrift()).family().isEmpty());
}

}  // namespace
