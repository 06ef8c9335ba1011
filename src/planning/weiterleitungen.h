#pragma once
// The planning's services to the model as program-wide hooks. The objects
// behind them (the message collection, the minute timetable, the
// diagnosis) belong to a school; a hook outlives every school, so it passes
// each call on to the current school's object instead of pointing at one.

class IAutoMeldungen;
class IDiagnoseBereiche;
class IMinutenDienste;

// Passes on to TheMeldungen().
IAutoMeldungen& MeldungenWeiterleitung();
// Passes on to TheMinutStp().
IMinutenDienste& MinutenWeiterleitung();
// Passes on to TheDiagFenster().
IDiagnoseBereiche& DiagnoseWeiterleitung();
