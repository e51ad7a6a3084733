// The title banner of each menu program: a one-line framed box on the
// backdrop with the program's titles set into it.
#pragma once

namespace screenkit {

void Zel14Banner();
void SpecsBanner();
void ConvBanner();
void MsdsBanner();

}  // namespace screenkit
