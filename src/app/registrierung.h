#pragma once
// The start-up check of the grid control. The program's grid is built in
// (CVSFlexGrid is our own widget), so there is nothing to register with the
// system: the check always finds the control present. What stays is the
// profile key that records the check, [OLE2007] "registered": 2 asks for a
// forced registration at the next start, 1 records a successful one.

#include <string>

class CHApp;

// The grid control's class id.
inline constexpr const char* kGridKlassenId = "{0F026C11-5A66-4C2B-87B5-88DDEBAE72A1}";

// 0 when the class is present (the built-in grid), with its file in `pfad`.
int IsClassRegistered(const std::string& klassenId, std::string& pfad);

// Registers the controls (forced: again, and the automation library too).
// 0 when nothing failed; here nothing can.
int RegisterControls(bool erzwingen);

// The start-up step: forced when "registered" is 2 or the R key is held;
// a registration that returns 0 sets "registered" to 1.
void GridRegistrierungPruefen(const CHApp& app, bool rGehalten);
