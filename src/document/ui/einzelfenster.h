#pragma once
// A window that exists at most once, bound to a static descriptor: its
// document template (made again when the document manager or the working
// mode changed) and the opening, which activates the open window or makes
// it through the template.

#include <memory>
#include <string_view>

#include <QObject>
#include <QPointer>

class CHDoc;
class CHorixDocManager;
class CHorixDocTemplate;
class CHorixMDIChildWnd;
class CFenster;

class CEinzelVorlage {
public:
    CEinzelVorlage(std::string_view rahmenKlasse, std::string_view ansichtKlasse);
    ~CEinzelVorlage();
    CEinzelVorlage(const CEinzelVorlage&) = delete;
    CEinzelVorlage& operator=(const CEinzelVorlage&) = delete;

    // The template for the manager in the current mode.
    const CHorixDocTemplate& Fuer(CHorixDocManager& manager);

private:
    std::string_view m_strRahmen;
    std::string_view m_strAnsicht;
    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
    const CHorixDocManager* m_pManager = nullptr;
    int m_nResource = 0;
};

// The document template of frame class T (one for the class, made again
// when the document manager or the working mode changed): T::kRahmenKlasse
// and, where T names one, its view class T::kAnsichtKlasse.
template <class T>
CEinzelVorlage& EinzelVorlage()
{
    if constexpr (requires { T::kAnsichtKlasse; }) {
        static CEinzelVorlage vorlage(T::kRahmenKlasse, T::kAnsichtKlasse);
        return vorlage;
    } else {
        static CEinzelVorlage vorlage(T::kRahmenKlasse, {});
        return vorlage;
    }
}

// The open window of frame class T, a window that exists at most once;
// null while none is open.
template <class T>
QPointer<T>& OffenerRahmen()
{
    static QPointer<T> rahmen;
    return rahmen;
}

struct SEinzelFenster {
    CHorixMDIChildWnd* rahmen = nullptr;  // null without main window, document or manager
    CHDoc* doc = nullptr;
    bool neu = false;                     // made now, not an open one activated
};

// Brings the descriptor's window to the front (restored), making it first
// when it is not open.
SEinzelFenster EinzelFensterOeffnen(CFenster& fenster, CEinzelVorlage& vorlage);
// The same for a frame of class T that builds its client once made
// (`T::OnCreateClient`; false closes it); a window that was open already is
// handed to `auffrischen`. The window comes to the front with the focus.
template <class T, class F>
void EinzelFensterZeigen(CFenster& fenster, CEinzelVorlage& vorlage, F auffrischen)
{
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, vorlage);
    auto* rahmen = qobject_cast<T*>(offen.rahmen);
    if (rahmen == nullptr) return;
    if (offen.neu && !rahmen->OnCreateClient()) {
        rahmen->close();
        return;
    }
    if (!offen.neu) auffrischen(*rahmen);
    rahmen->NachVorne();
}
template <class T>
void EinzelFensterZeigen(CFenster& fenster, CEinzelVorlage& vorlage)
{
    EinzelFensterZeigen<T>(fenster, vorlage, [](T&) {});
}
