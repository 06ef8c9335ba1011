#pragma once
// A child frame that keeps its normal rectangle across runs of the program
// in a section of the views file ("WinSize", "%d,%d,%d,%d" for left, top,
// right, bottom), written when the frame goes; and that owns the document
// template it was made through. The report catalogue and the
// timetable-lists window are such frames; they have no window descriptor
// that would store them with the data file.

#include <functional>
#include <memory>
#include <string_view>

#include <QRect>

#include "document/ui/mdichild.h"

class CHorixDocTemplate;

class CRechteckRahmen : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CRechteckRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, const char* section);
    ~CRechteckRahmen() override;

    // The rectangle stored in the frame's section; empty when none.
    [[nodiscard]] QRect GespeichertesRechteck() const;
    void VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NormalMerken();

    const char* m_pSection;
    QRect m_Normal;
    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
};

// Makes a frame of the classes for the program's document in the main
// window through a template of its own with the menu of the current mode,
// handed back in `vorlage` for the frame to keep. A frame that `passt`
// refuses is deleted. Null without a main window or document, or when no
// fitting frame was made (`vorlage` is then empty).
CHorixMDIChildWnd* RahmenMitEigenerVorlage(std::string_view rahmenKlasse, std::string_view ansichtKlasse,
                                           std::unique_ptr<CHorixDocTemplate>& vorlage,
                                           const std::function<bool(CHorixMDIChildWnd&)>& passt);
// Makes a frame of the classes (a CRechteckRahmen) for the program's
// document in the main window, through a template of its own with the menu
// of the current mode, which the frame keeps. Null without a main window or
// document, or when the frame class refused the window.
CRechteckRahmen* EigenenRahmenErzeugen(std::string_view rahmenKlasse, std::string_view ansichtKlasse);
// Brings the frame to the front, restored when it was minimised.
void RahmenNachVorne(CHorixMDIChildWnd& rahmen);
