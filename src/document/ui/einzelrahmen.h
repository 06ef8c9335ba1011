#pragma once
// CEinzelRahmen: the base of the frames of the windows that exist at most
// once, bound to a static descriptor (the course, exam, input and planning
// windows). It takes what these frames share:
// - the command pane: a view of the frame whose commands and update rules
//   come before the frame's own (SetBefehlsPane);
// - where the buttons of the frame's own toolbar send their commands
//   (ELeiste, given when the frame is made);
// - the main window's command guard (BefehlErlaubt);
// - the registration (EinzelRahmenAnmelden<T>): the frame class
//   T::kRahmenKlasse and the opener of the descriptor type, which makes the
//   window through the class's template and builds it with
//   T::OnCreateClient (false closes it again), or brings the open window to
//   the front.
// The grade and class filter of the course and exam windows' toolbars is
// the course folder's CFilterRahmen (courses/ui/filterrahmen.h) over it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/ui/einzelfenster.h"
#include "document/ui/mdichild.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/fenster.h"
#include "document/fenster_statisch.h"

class CEinzelRahmen : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CEinzelRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, ELeiste leiste = ELeiste::Hauptfenster);
    ~CEinzelRahmen() override;

    // The command pane first, then the frame's commands 401 and 402.
    bool BefehlAusfuehren(int id) override;
    // The command pane's rule first, then the frame's.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // Whether the main window's command state lets a command with `flags`
    // (CheckCommandAllowed) run now: not while an optimisation runs, for one.
    // True without main window.
    [[nodiscard]] static bool BefehlErlaubt(int flags);

protected:
    // The view whose commands come first; null: none. The view is a pane of
    // the frame and lives as long as it.
    void SetBefehlsPane(IBefehlsZiel* pane) { m_pBefehlsPane = pane; }
    // Builds the client as the one pane `sicht`, which becomes the command
    // pane. Null when the client could not be built.
    template <class V>
    V* PaneSetzen(std::unique_ptr<V> sicht)
    {
        V* pane = sicht.get();
        std::vector<std::unique_ptr<QWidget>> panes;
        panes.push_back(std::move(sicht));
        if (!CreateSplitter(std::move(panes), true)) return nullptr;
        SetBefehlsPane(pane);
        return pane;
    }
    // The same for a grid view of the document that knows the frame and
    // sends its layout hints to it.
    template <class G>
    G* GridPaneSetzen(std::unique_ptr<G> grid)
    {
        grid->SetRahmen(this);
        grid->m_fnLayoutHinweis = [this](std::uint32_t hint) { OnLayoutHint(hint); };
        return PaneSetzen(std::move(grid));
    }

private:
    IBefehlsZiel* m_pBefehlsPane = nullptr;
};

// Registers frame class T under T::kRahmenKlasse.
template <class T>
void RahmenKlasseAnmelden()
{
    RegisterRahmenKlasse(T::kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new T(doc, vorlage);
    });
}

// Registers frame class T, made with its client (T::OnCreateClient), and
// its view class T::kAnsichtKlasse: a V made as the frame's child.
template <class T, class V>
void AnsichtsRahmenAnmelden()
{
    RegisterRahmenKlasse(T::kRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new T(doc, vorlage);
        rahmen->OnCreateClient();
        return rahmen;
    });
    RegisterAnsichtKlasse(T::kAnsichtKlasse, [](CHDoc& /*doc*/, CHorixMDIChildWnd& rahmen) -> QWidget* {
        return new V(&rahmen);
    });
}

// Registers frame class T and opens the descriptors of type `typ` in T's
// window; `auffrischen` gets the window that was open already.
template <class T, class F>
void EinzelRahmenAnmelden(std::string_view typ, F auffrischen)
{
    RahmenKlasseAnmelden<T>();
    SetFensterOeffner(FensterTyp(typ), [auffrischen](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<T>(fenster, EinzelVorlage<T>(), auffrischen);
    });
}
template <class T>
void EinzelRahmenAnmelden(std::string_view typ)
{
    EinzelRahmenAnmelden<T>(typ, [](T&) {});
}
