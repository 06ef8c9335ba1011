// horix_screenshots DATAFILE OUTDIR [STEP]: starts the program on a copy of
// the data file, walks the windows a planner opens first (rundgang.h), or
// only the steps whose names begin with STEP, and writes one picture of
// each, named by window ("klassen.png" ...). Under
// X the whole screen is taken, with the main window filling it and each
// child window at the size it opens with; elsewhere the window itself is
// drawn.
// Message boxes are written to the error output and answered with OK; one
// a step's command shows is photographed as "<step>_meldung.png".

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/ui/zahlenformat.h"
#include "rundgang/programmstart.h"
#include "rundgang/rundgang.h"

namespace fs = std::filesystem;

namespace {

// Lets the windows lay out and the X server draw them.
void Warten(int millisekunden)
{
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    schleife.exec();
}

QPixmap Bild(CMainFrame& frame, QWidget& fenster)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return frame.screen()->grabWindow(0);
    return fenster.isWindow() ? fenster.grab() : frame.grab();
}

bool BildSchreiben(CMainFrame& frame, QWidget& fenster, const fs::path& png)
{
    if (Bild(frame, fenster).save(QString::fromStdString(png.string()))) {
        std::cout << png.string() << "\n";
        return true;
    }
    std::cerr << "horix_screenshots: could not write " << png << "\n";
    return false;
}

// Message boxes go to the error output; one shown during a step (a command
// that refuses on the school) is photographed as "<step>_meldung.png" and
// answered with OK.
class CMeldungenAusgeben final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        std::cerr << "horix_screenshots: message: " << box.text << "\n";
        if (m_pFrame == nullptr || m_strSchritt.empty()) return IDOK;
        QMessageBox anzeige(QMessageBox::Information, QString::fromStdString(box.caption), QString::fromStdString(box.text),
                            QMessageBox::Ok, m_pFrame);
        anzeige.setWindowModality(Qt::NonModal);  // not one of the step's dialogs
        anzeige.show();
        Warten(300);
        const std::string name = m_strSchritt + "_meldung" + (m_nGezeigt > 0 ? "_" + std::to_string(m_nGezeigt + 1) : "");
        ++m_nGezeigt;
        if (!BildSchreiben(*m_pFrame, anzeige, m_Ziel / (name + ".png"))) m_bFehler = true;
        return IDOK;
    }
    // The step now walked; empty between steps.
    void Schritt(CMainFrame* frame, const fs::path& ziel, std::string_view name)
    {
        m_pFrame = frame;
        m_Ziel = ziel;
        m_strSchritt = name;
        m_nGezeigt = 0;
    }
    [[nodiscard]] int Gezeigt() const { return m_nGezeigt; }
    [[nodiscard]] bool Fehler() const { return m_bFehler; }

private:
    CMainFrame* m_pFrame = nullptr;
    fs::path m_Ziel;
    std::string m_strSchritt;
    int m_nGezeigt = 0;
    bool m_bFehler = false;
};

// Closes what the step left open: child windows and modeless dialogs.
void Aufraeumen(CMainFrame& frame)
{
    frame.MdiArea()->closeAllSubWindows();
    for (QWidget* oben : QApplication::topLevelWidgets()) {
        if (oben != &frame && oben->isVisible()) oben->close();
    }
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: horix_screenshots DATAFILE OUTDIR [STEP]\n";
        return 2;
    }
    // Only the steps whose names begin so, when given.
    const std::string nurSchritte = argc == 4 ? argv[3] : "";
    const fs::path quelle = fs::absolute(argv[1]);
    const fs::path ziel = fs::absolute(argv[2]);
    std::error_code fehler;
    fs::create_directories(ziel, fehler);
    if (!fs::is_regular_file(quelle) || !fs::is_directory(ziel)) {
        std::cerr << "horix_screenshots: no data file " << quelle << " or no folder " << ziel << "\n";
        return 2;
    }
    // The walk changes and saves nothing of the given file: it works on a
    // copy in a private folder (the optimisation writes its work files
    // beside it).
    std::string vorlage = (fs::temp_directory_path() / "horix-screenshots-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) return 1;
    const fs::path ordner = vorlage;
    const fs::path datei = ordner / quelle.filename();
    fs::copy_file(quelle, datei);

    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        ZahlenMitPunkt();
        CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
        plattform.frischeEinstellungen = true;
        plattform.arbeitsOrdner = ordner;
        CMeldungenAusgeben meldungen;
        CProgrammStart start(plattform, datei, meldungen);
        CMainFrame* frame = start.Hauptfenster();
        if (!start.Gestartet() || frame == nullptr) {
            std::cerr << "horix_screenshots: the program did not start on " << quelle << "\n";
            ergebnis = 1;
        } else {
            frame->setGeometry(frame->screen()->availableGeometry());
            frame->showMaximized();
            Warten(300);
            for (const SRundgangSchritt& schritt : RundgangSchritte()) {
                if (!schritt.name.starts_with(nurSchritte)) continue;
                meldungen.Schritt(frame, ziel, schritt.name);
                const std::string ausgang = RundgangGehen(*frame, schritt, [&](QWidget& fenster, const std::string& name) {
                    if (auto* kind = qobject_cast<QMdiSubWindow*>(&fenster)) kind->raise();
                    Warten(300);
                    if (!BildSchreiben(*frame, fenster, ziel / (name + ".png"))) ergebnis = 1;
                });
                // A command that refused with a message has shown that.
                if (!ausgang.empty() && meldungen.Gezeigt() == 0) {
                    std::cerr << "horix_screenshots: " << schritt.name << ": " << ausgang << "\n";
                }
                meldungen.Schritt(nullptr, {}, {});
                Aufraeumen(*frame);
            }
            if (meldungen.Fehler()) ergebnis = 1;
        }
    }
    fs::remove_all(ordner, fehler);
    return ergebnis;
}
