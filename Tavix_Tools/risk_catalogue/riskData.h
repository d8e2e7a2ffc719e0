#pragma once
// The catalogue of the risk inputs' definitions.
//
// Every input of the risk assessment is a RiskParam (riskParam.h) bound to its own copy of a
// definition (PcVar) whose choices are PcType values. The definitions themselves are process-wide
// entries (paramCd(), paramKs1(), ...), each built once on first use with its texts looked up in
// the interface language of that moment; a language change reaches them only in a new process.
// Whoever takes an entry makes a value of it, so this header brings the value model along.

#include "risk_catalogue/riskParam.h"

#include <QString>

namespace tavix {

// The names of the two lines and two zones of a new case, looked up on first use and then kept
// for the life of the process.
const QString& riskTextDefaultLine1();
const QString& riskTextDefaultLine2();
const QString& riskTextDefaultZone1();
const QString& riskTextDefaultZone2();

// The empty definition of a value read back by RiskParam's own archive coding, which carries no
// definition: no texts, symbolStyle 0, no choices.
const PcVar& paramInit();

// ---- Catalogue: structure, service line and protection entries ----
// Free values (no choices).
const PcVar& paramLineLength();
const PcVar& paramL();
const PcVar& paramW();
const PcVar& paramH();
const PcVar& paramLdj();
const PcVar& paramWdj();
const PcVar& paramHdj();
const PcVar& paramCustomAd();
const PcVar& paramCustomAm();
const PcVar& paramCustomAdj();
const PcVar& paramNg();
const PcVar& paramTd();
const PcVar& paramUseNsg();
// Choices.
const PcVar& paramRt(); // one choice per loss type, L1..L4 in order
const PcVar& paramKs1();
const PcVar& paramCd();
const PcVar& paramCe();
const PcVar& paramPb();
const PcVar& paramPeb();
const PcVar& paramCdj();
const PcVar& paramCt();
const PcVar& paramCi(); // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramCld();
const PcVar& paramCli();
const PcVar& paramCldx(); // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramClix(); // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramUw();
const PcVar& paramRs(); // valueArray: PLD per choice of paramUw

// ---- Catalogue: zone and loss entries ----
// Free values (no choices).
const PcVar& paramnz();
const PcVar& paramtz();
const PcVar& paramnz2();
const PcVar& paramczL3();
const PcVar& paramcaL4();
const PcVar& paramcbL4();
const PcVar& paramccL4();
const PcVar& paramcsL4();
// Choices.
const PcVar& paramKs2();
const PcVar& paramPta();
const PcVar& paramPtu();
const PcVar& paramPspd();
const PcVar& paramKs3();
const PcVar& paramLrt();
const PcVar& paramLrp();
const PcVar& paramLrf();
const PcVar& paramLhz();
const PcVar& paramLfL1(); // one choice per kind of structure, shared with paramLfL4/paramLoL4
const PcVar& paramLoL1();
const PcVar& paramLfL2();
const PcVar& paramLoL2();
const PcVar& paramLfL4();
const PcVar& paramLoL4();

} // namespace tavix
