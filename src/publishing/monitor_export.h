#pragma once
// CVtrMonitorExport: the substitution monitor pages of one monitor profile.
// A run writes the chain "subst_%03d.htm" of the school days of a range
// through the profile's page template, each page turning to the next and
// the last one back to the first, with the school's information pages
// "info_monitor_%02d.htm" appended; the text variant writes the
// substitutions of a range into "substitution.txt"; the department join
// strings the chains of the departments' folders together into one.
// One object per run, on the caller's stack.

#include <string>
#include <vector>

#include "base/datum.h"

struct CInfoMonitorSettings;
class IInfoExportAnzeige;

class CVtrMonitorExport {
public:
    // Results of ExportVtrMonitor besides 0 and the template's -101/-102.
    static constexpr int kKeinFormat = -1;
    static constexpr int kSeiteFehlt = -2;     // a page could not be written
    static constexpr int kLaufFehler = -3;     // the run broke off with an exception

    // The profile is not owned; it must outlive the run.
    CVtrMonitorExport(const CInfoMonitorSettings& profil, int ordnerLeeren);

    void SetFortschritt(IInfoExportAnzeige* anzeige) { m_pFortschritt = anzeige; }
    // The dialog whose field 16327 shows the day being written.
    void SetDialog(IInfoExportAnzeige* dialog) { m_pDialog = dialog; }
    // The run stops when it points at 1; null for never.
    const int* m_pAbbruch = nullptr;

    [[nodiscard]] const std::string& GetFehlertext() const { return m_strFehler; }

    // The chain of the school days from `von` to `bis` into `ordner`: 0;
    // -1 without a substitution format, -101/-102 when the template cannot
    // be read (the folder is left as it was), -2 when a page cannot be
    // written, -3 when the run broke off; each failure sets the error text.
    int ExportVtrMonitor(const std::string& ordner, CDatum von, CDatum bis);
    // The substitutions from `von` to `bis` as "substitution.txt" in
    // `ordner`: 0, or -1 without a substitution format or when the file
    // cannot be created (no error text then).
    int ExportVtrText(const std::string& ordner, CDatum von, CDatum bis);
    // The chains of every department's folder (file storage kind 6 and the
    // department's short name) numbered on into `ordner`. Returns the
    // number of pages written.
    int ExportVtrMonitorJoin(const std::string& ordner);

    // The template of the profile: its name and ".thtm" in the template
    // folder when that exists and the name stays inside the folder, else
    // "subst_monitor.thtm".
    [[nodiscard]] std::string VorlagenDatei() const;

    // The information pages found for the run, in order.
    std::vector<std::string> m_aInfoSeiten;
    CDatum m_VonDatum;
    CDatum m_BisDatum;
    std::string m_strOrdner;

private:
    // Dates clamped and folder taken over; false (error text set) without
    // a substitution format.
    bool Vorbereiten(const std::string& ordner, CDatum von, CDatum bis);
    void InfoSeitenSuchen();
    // Appends the information pages after page `n`.
    void InfoSeitenAnhaengen(int n) const;
    // One step of the progress window, messages pumped.
    void Schritt() const;

    const CInfoMonitorSettings& m_Profil;
    int m_bOrdnerLeeren = 0;
    std::string m_strFehler;
    IInfoExportAnzeige* m_pFortschritt = nullptr;  // not owned
    IInfoExportAnzeige* m_pDialog = nullptr;       // not owned
};

// A file name from outside text (a profile or department name) that would
// leave its folder: empty, holding a separator or "..".
[[nodiscard]] bool VerlaesstOrdner(const std::string& name);
