// The Japanese texts of the band picture sheet (UTF-8): the dopant levels' names with their
// ionised fractions, the caption with the row's numbers and what the picture scales, and what
// the sheet says before any run.
#pragma once

#include "files/text_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

#include "analysis/band_picture.h"

namespace quibrel {

// A fraction 0 to 1 in per cent with one decimal, or as many more (up to six) as keep a value
// short of 100 from reading as 100, and two significant digits below 0.1 %: "33.3 %",
// "99.96 %", "0.0035 %"; exactly 1 and 0 give "100 %" and "0 %", values closer to them
// "> 99.999999 %" and "< 0.000001 %", NaN "―".
std::string ionisedPercentText(double fraction);

// "ED1  ND1⁺/ND1 = 99.9 %", "EA2  NA2⁻/NA2 = 12.5 %", "EA1  NA1⁻/NA1 > 99.999999 %".
std::string levelLabelText(const DopantLevel& level);

// The name of a band's carriers over energy with their density from the row, so that a
// distribution drawn as wide as another reads for what it holds: "n(E):  n = 8.96E15 cm^-3".
// `electrons` chooses n or p; `perCm3` is the row's density.
std::string carrierLabelText(bool electrons, double perCm3);

// The caption under the picture, one text per line: T, Eg, EF (the grid's forms) and kT; n and
// p (the grid's forms); what is scaled; which occupancy the band distributions use; what the
// per cent figures are (only with levels); where the energy axis is squeezed (only when it is).
std::vector<std::string> bandPictureCaption(const BandPicture& picture,
                                            const TextCatalogue& texts = sourceTexts());

// What the sheet says before any run and after Clear.
std::string_view bandPictureAwaitingText();

} // namespace quibrel
