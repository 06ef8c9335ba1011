#pragma once
// How the conflicts window prints: its list pane prints exam list 202, its
// student pane exam list 203, both through the exam lists' print choice.
// The exam lists register themselves here.

class IKlausurKonfliktDruck {
public:
    virtual ~IKlausurKonfliktDruck() = default;
    // Prints (or previews) exam list `liste`; `dialog` shows the print
    // choice first.
    virtual void Drucken(int liste, bool vorschau, bool dialog) = 0;
};

// The registered printing, or null.
IKlausurKonfliktDruck* GetKlausurKonfliktDruck();
IKlausurKonfliktDruck* SetKlausurKonfliktDruck(IKlausurKonfliktDruck* druck);
