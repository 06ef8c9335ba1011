#include "base/meldung.h"

#include "base/dbtimerpause.h"
#include "base/happ.h"
#include "base/programm.h"
#include "base/texttabelle.h"

std::atomic<int> g_bMeldungOffen{0};
std::atomic<int> g_nDbTimerPause{0};

namespace {

constexpr int kMaxZeilen = 9;

}  // namespace

IMeldungSink* GetMeldungSink() { return TheDienste().Get<IMeldungSink>(); }

void SetMeldungSink(IMeldungSink* sink) { TheDienste().Set<IMeldungSink>(sink); }

std::string MeldungText(int nr)
{
    std::string result;
    if (nr == 0) return result;
    for (int zeile = 1; zeile <= kMaxZeilen; ++zeile) {
        bool gefunden = false;
        std::string line = LinguaText(nr, zeile, &gefunden);
        if (line.empty() || !gefunden) break;
        if (zeile > 1) result += '\n';
        result += line;
        if (nr < 0) break;  // a negative number names exactly one line
    }
    return result;
}

int ShowMeldung(int nr, std::string_view text1, int nr1, std::string_view text2, int nr2,
                unsigned style)
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->m_bBatch != 0) return 0;

    MeldungBox box;
    box.style = style;
    box.text = MeldungText(nr);
    auto append = [&box](std::string_view text, int number) {
        if (!text.empty() || number != 0) {
            box.text += '\n';
            box.text += text;
        }
        box.text += MeldungText(number);
    };
    append(text1, nr1);
    append(text2, nr2);

    box.ownedByMainFrame = app != nullptr && app->m_pMainFrame != nullptr;
    if (!box.ownedByMainFrame) box.caption = CHApp::ProgramTitle();

    IMeldungSink* sink = TheDienste().Get<IMeldungSink>();
    if (sink == nullptr) return 0;

    // Open-box flags: set for the time the box is shown, and put back to
    // what they were afterwards, so that an inner box leaves an outer box's
    // (or a running view update's) pause in place.
    const int offenVorher = g_bMeldungOffen.load();
    const int pauseVorher = g_nDbTimerPause.load();
    g_bMeldungOffen = 1;
    g_nDbTimerPause = 1;
    const int button = sink->Show(box);
    g_bMeldungOffen = offenVorher;
    g_nDbTimerPause = pauseVorher;
    return button;
}

int ShowMeldungText(std::string_view text, unsigned style)
{
    return ShowMeldung(0, text, 0, {}, 0, style);
}

int ShowMeldungKurz(int nr, unsigned style) { return ShowMeldung(nr, {}, 0, {}, 0, style); }
