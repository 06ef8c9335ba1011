// The demo school's class timetable of 5a in the standard formats, offscreen:
// a placed lesson's subject, teacher and room appear in the window's
// drawing, in the printed PDF and in the HTML copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "report/ui/reportview.h"
#include "support/prozessausgabe.h"
#include "support/stpdemoschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/ui/stpdisview.h"

namespace {

// What the cell of a placed lesson shows: subject, teacher and room.
struct ZellTexte {
    std::string fach;
    std::string lehrer;
    std::string raum;
};

// A placed lesson of the class with one line, one class and a room: the
// placement's room, else the planned one.
ZellTexte GesetzteStunde(const CKla& klasse)
{
    for (const CUnt* unt : klasse.m_apUnterrichte) {
        if (unt == nullptr || unt->m_aKoppZeilen.size() != 1 || unt->GetKla(2) != nullptr) continue;
        if (unt->GetFa(1) == nullptr || unt->GetLe(1) == nullptr) continue;
        for (const CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            const CRaum* raum = !std.m_apRaeume.empty() && std.m_apRaeume.front() != nullptr ? std.m_apRaeume.front()
                                                                                             : unt->GetGeplRaum(1);
            if (raum != nullptr) return {unt->GetFa(1)->m_strName, unt->GetLe(1)->m_strName, raum->m_strName};
        }
    }
    return {};
}

// Whether the text holds the word (between blanks or line ends).
bool HatWort(const std::string& text, const std::string& wort)
{
    std::istringstream teile(text);
    for (std::string gelesen; teile >> gelesen;) {
        if (gelesen == wort) return true;
    }
    return false;
}

class StpDisViewDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Demo.Geladen());
        m_pKlasse = dynamic_cast<CKla*>(TheDaten().GetListe('K')->FindByName("5a", 0));
        ASSERT_NE(m_pKlasse, nullptr);
    }
    void TearDown() override { m_pSicht.reset(); }

    // The window of the format showing 5a.
    CStpDisView& Oeffne(const char* format)
    {
        CStp* stp = FindStp(format);
        EXPECT_NE(stp, nullptr) << format;
        m_pSicht = std::make_unique<CStpDisView>(*stp, nullptr);
        m_pSicht->resize(900, 600);
        m_pSicht->show();
        m_pSicht->OnInitialUpdate();
        CStpLayout& layout = m_pSicht->GetLayout();
        layout.m_pElement = m_pKlasse;
        layout.m_pLetztesElement = nullptr;
        layout.Fill();
        return *m_pSicht;
    }

    std::string PdfText(const std::filesystem::path& pdf) const
    {
        return ProzessAusgabe("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    }

    // The window's own drawing, rendered into a PDF file and read back.
    std::string BildschirmText(CStpDisView& sicht, const std::string& name) const
    {
        const std::filesystem::path pdf = m_Demo.Ordner() / (name + "_bild.pdf");
        {
            QPdfWriter schreiber(QString::fromStdString(pdf.string()));
            QPainter maler(&schreiber);
            maler.scale(8, 8);
            sicht.render(&maler);
        }
        return PdfText(pdf);
    }

    CStpDemoSchule m_Demo{"stpdisview_demo"};
    CKla* m_pKlasse = nullptr;
    std::unique_ptr<CStpDisView> m_pSicht;
};

TEST_F(StpDisViewDemoTest, TheCellsOfClass5aShowSubjectTeacherAndRoomOnScreenInPrintAndInHtml)
{
    const ZellTexte zelle = GesetzteStunde(*m_pKlasse);
    ASSERT_FALSE(zelle.fach.empty()) << m_pKlasse->m_apUnterrichte.size();
    // The large class timetable shows subject, teacher and room, the plain
    // one the subject alone.
    const struct {
        const char* format;
        std::vector<std::string> texte;
    } faelle[] = {
        {"Kla1A", {zelle.fach, zelle.lehrer, zelle.raum}},
        {"Kla1", {zelle.fach}},
    };
    for (const auto& fall : faelle) {
        CStpDisView& sicht = Oeffne(fall.format);
        const std::string bild = BildschirmText(sicht, fall.format);

        const std::filesystem::path pdf = m_Demo.Ordner() / (std::string(fall.format) + ".pdf");
        sicht.DruckSicht().SetPdfDatei(QString::fromStdString(pdf.string()));
        sicht.GetDis().m_bOhneDruckDialog = true;
        ASSERT_TRUE(sicht.Befehl(CStpDisView::kDrucken)) << fall.format;
        const std::string druck = PdfText(pdf);

        ASSERT_TRUE(sicht.Befehl(CStpDisView::kHtmlKopieren)) << fall.format;
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        ASSERT_NE(daten, nullptr);
        const std::string html = daten->html().toStdString();

        for (const std::string& wort : fall.texte) {
            EXPECT_TRUE(HatWort(bild, wort)) << fall.format << " screen " << wort << ":\n" << bild;
            EXPECT_TRUE(HatWort(druck, wort)) << fall.format << " print " << wort << ":\n" << druck;
            // A text piece stands between markup or as a line of its own.
            bool inHtml = false;
            for (const char* vor : {">", "\n", ";"})
                for (const char* nach : {"<", "\n"})
                    inHtml = inHtml || html.find(vor + wort + nach) != std::string::npos;
            EXPECT_TRUE(inHtml) << fall.format << " HTML " << wort;
        }
        EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << fall.format;
    }
}

}  // namespace
