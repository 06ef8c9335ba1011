// The planning windows' descriptor: defaults per kind and the option string
// of the views settings file with its zoom range, Light mode and the
// program profile's field marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/progmodus.h"
#include "document/fenster_planung.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

using PlanungsEinstellungenTest = AnsichtsTest;

TEST_F(PlanungsEinstellungenTest, DefaultsFollowTheKind)
{
    struct Fall {
        const char* typ;
        int art;
        bool dialog;
        int breite, hoehe;
        std::array<std::int32_t, 4> pane;
        char buchstabe;
    };
    for (const Fall& f : {Fall{"Pd", CFensterPlanung::kPlanungsDialog, true, 550, 550, {125, 300, 100, 0}, 'P'},
                          Fall{"Ps", CFensterPlanung::kPlanungsStp, false, 200, 410, {70, 200, 100, 0}, 'S'},
                          Fall{"Pm", CFensterPlanung::kMinutenDialog, true, 550, 550, {125, 300, 100, 0}, 'Q'}}) {
        SCOPED_TRACE(f.typ);
        CFensterPlanung fenster(f.typ, f.buchstabe);
        EXPECT_EQ(fenster.GetArt(), f.art);
        EXPECT_EQ(fenster.IstDialogArt(), f.dialog);
        EXPECT_EQ(fenster.m_nX, 60);
        EXPECT_EQ(fenster.m_nY, 10);
        EXPECT_EQ(fenster.m_nBreite, f.breite);
        EXPECT_EQ(fenster.m_nHoehe, f.hoehe);
        EXPECT_EQ(fenster.m_aPane, f.pane);
        EXPECT_EQ(fenster.m_Einstellungen.nAktSpalte, 5);
        EXPECT_EQ(fenster.m_Einstellungen.nAktZeile, 3);
        EXPECT_EQ(fenster.SatzBuchstabe(), f.buchstabe);
        // Settings changed and put back to the defaults.
        fenster.m_Einstellungen.nSpaltenZoom = 50;
        fenster.SetFlag(CFensterPlanung::kBandHalten, true);
        fenster.m_nBreite = 1;
        fenster.Grundstellung();
        EXPECT_EQ(fenster.m_Einstellungen, CFensterPlanung::Einstellungen{});
        EXPECT_FALSE(fenster.HatFlag(CFensterPlanung::kBandHalten));
        EXPECT_EQ(fenster.m_nBreite, f.breite);
    }
}

TEST_F(PlanungsEinstellungenTest, OptionStringGoesToTheViewsSettings)
{
    CFensterPlanung dialog("Pd", 'P');
    CFensterPlanung::Einstellungen& e = dialog.m_Einstellungen;
    e.aZeilenBuchstaben = {'K', 'U', 0, 'F'};
    e.bStudentenAus = true;
    e.nErsteMinute = 480;
    e.nLetzteMinute = 900;
    e.nErstePeriode = 2;
    e.nLetztePeriode = 7;
    e.nSpaltenZoom = 150;
    e.nZeilenZoom = 20;
    e.nRaumStunden = 3;
    dialog.SetFlag(CFensterPlanung::kVorne, true);
    dialog.SetFlag(CFensterPlanung::kZeilenKuerzen, true);
    dialog.SetFlag(CFensterPlanung::kUntSchueler, true);
    dialog.SaveSettings();
    EXPECT_EQ(Ansichten().GetString("ScheduleDlg", "Dialog"), "75~85~0~70~1~1~480~900~2~7~150~20~0~1~3~0~0~1");
    EXPECT_EQ(Ansichten().GetString("ScheduleDlg", "TimeTable"), "");

    CFensterPlanung wieder("Pm", 'Q');
    wieder.LoadSettings();
    EXPECT_EQ(wieder.m_Einstellungen, e);
    EXPECT_EQ(wieder.m_nPlanFlags, dialog.m_nPlanFlags);

    // The planning timetable reads its own key; missing parts count 0, a
    // zoom outside 20..200 is taken to the nearest end.
    struct Fall {
        const char* wert;
        int spaltenZoom;
        int zeilenZoom;
    };
    for (const Fall& f : {Fall{"0~0~0~0~0~0~0~0~0~0~19~201", 20, 200}, Fall{"0~0~0~0~0~0~0~0~0~0~200~20", 200, 20},
                          Fall{"82~76", 20, 20}}) {
        SCOPED_TRACE(f.wert);
        Ansichten().WriteString("ScheduleDlg", "TimeTable", f.wert);
        CFensterPlanung zeitplan("Ps", 'S');
        zeitplan.LoadSettings();
        EXPECT_EQ(zeitplan.m_Einstellungen.nSpaltenZoom, f.spaltenZoom);
        EXPECT_EQ(zeitplan.m_Einstellungen.nZeilenZoom, f.zeilenZoom);
    }
    CFensterPlanung zeitplan("Ps", 'S');
    zeitplan.LoadSettings();
    EXPECT_EQ(zeitplan.m_Einstellungen.aZeilenBuchstaben, (std::array<char, 4>{'R', 'L', 0, 0}));

    // An empty value keeps the defaults.
    Ansichten().WriteString("ScheduleDlg", "TimeTable", "");
    CFensterPlanung leer("Ps", 'S');
    leer.LoadSettings();
    EXPECT_EQ(leer.m_Einstellungen, CFensterPlanung::Einstellungen{});
}

TEST_F(PlanungsEinstellungenTest, LightModeAndFieldMarks)
{
    CFensterPlanung dialog("Pd", 'P');
    dialog.LoadSettings();
    EXPECT_FALSE(dialog.HatFlag(CFensterPlanung::kOhneMarken));
    EXPECT_EQ(dialog.m_Einstellungen.nSpaltenZoom, 100);

    m_pApp->WriteSettingInt("ScheduleDlg", "fieldmarks", 0, 1);
    CProgModus::SetLightModus(true);
    dialog.LoadSettings();
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(dialog.HatFlag(CFensterPlanung::kOhneMarken));
    EXPECT_EQ(dialog.m_Einstellungen.nSpaltenZoom, 200);
    // The field marks are not part of the option string.
    dialog.SaveSettings();
    EXPECT_EQ(m_pApp->GetSettingInt("ScheduleDlg", "fieldmarks", 1, 1), 0);
    const std::string text = Ansichten().GetString("ScheduleDlg", "Dialog");
    EXPECT_EQ(std::count(text.begin(), text.end(), '~'), CFensterPlanung::kOptionen - 1);
}

}  // namespace
