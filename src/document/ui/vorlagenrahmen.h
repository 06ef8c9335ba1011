#pragma once
// The frames of the document templates. A window opener creates its frame
// through the template it picks (CHorixDocManager::GetFensterVorlage) for the
// current document: the frame class of the template, and in it the view of
// the template, unless the template has none (the frame builds its own
// client). The subsystems register their frame and view classes by the
// class names the templates carry; a class nobody registered is made as
// the child frame base, or as the placeholder view CHView.

#include <functional>
#include <string_view>

class CHDoc;
class CHorixDocTemplate;
class CHorixMDIChildWnd;
class QMdiArea;
class QWidget;

using RahmenFabrik = std::function<CHorixMDIChildWnd*(CHDoc& doc, const CHorixDocTemplate& vorlage)>;
using AnsichtFabrik = std::function<QWidget*(CHDoc& doc, CHorixMDIChildWnd& rahmen)>;

// Registers the factory of a frame or view class (an empty one removes it).
void RegisterRahmenKlasse(std::string_view klasse, RahmenFabrik fabrik);
void RegisterAnsichtKlasse(std::string_view klasse, AnsichtFabrik fabrik);

// Creates the frame of the template for the document in the MDI area and
// shows it; the frame belongs to the area and is deleted when it closes.
// Null when the frame class refused the window.
CHorixMDIChildWnd* CreateNewFrame(const CHorixDocTemplate& vorlage, CHDoc& doc, QMdiArea& bereich);

// The close of a document's frames (IHDocUmgebung::RahmenSchliessen): every
// frame of the document in the area, whether or not it would refuse to
// close, leaves at once; its views let the document go now, the widgets are
// deleted once control is back in the event loop.
void DokumentRahmenSchliessen(const CHDoc& doc, QMdiArea& bereich);
