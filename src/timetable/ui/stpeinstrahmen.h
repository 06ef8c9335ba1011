#pragma once
// The format settings window of a timetable (popup command 31003): the
// frame CStpPropertyFrame with its only view CStpEinstForm, opened through
// the descriptor of the timetable's layout (CFensterStpEinst, "Se"). One
// settings window per layout; opening it again brings it to the top.

#include <string_view>

#include "document/ui/mdichild.h"
#include "timetable/fenster_stpeinst.h"

class CStpLayout;

class CStpPropertyFrame : public CHorixMDIChildWnd, public IStpEinstRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CStpPropertyFrame";
    static constexpr std::string_view kAnsichtKlasse = "CStpEinstForm";

    CStpPropertyFrame(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The layout's descriptor is closed (its size kept for the next window).
    ~CStpPropertyFrame() override;

    // The title from the current format's form number: line 1 of the form's
    // text, " - ", line 2.
    void OnCreateClient();

    [[nodiscard]] CStpLayout* GetLayout() const { return m_pLayout; }
    void SetLayout(CStpLayout* layout) { m_pLayout = layout; }

    void NachOben() override;
    void RahmenZerstoeren() override;
    void LayoutVergessen() override { m_pLayout = nullptr; }
    [[nodiscard]] std::pair<int, int> GetGroesse() const override;

protected:
    // A closed frame closes the layout's descriptor (its size kept for the
    // next window).
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Zerstoeren();

    CStpLayout* m_pLayout = nullptr;  // not owned
    bool m_bZerstoert = false;        // the frame is being destroyed
};

// Registers the frame and view classes and the opener of the settings
// descriptors.
void StpEinstFensterAnmelden();
