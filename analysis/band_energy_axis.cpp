#include "analysis/band_energy_axis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quibrel {

namespace {

// A band's carriers lie within a few kT of its edge; 6 kT shows their distribution's tail.
constexpr double kIntoBandInKT = 6.0;
constexpr double kIntoGapInKT = 3.0;
constexpr double kAroundLevelInKT = 3.0;
// f(E) goes from 0.02 to 0.98 within 4 kT of EF.
constexpr double kAroundFermiInKT = 4.0;
constexpr double kBreakPx = 14.0;
constexpr double kBreakWorthPx = 3.0 * kBreakPx;
// Lines this far apart leave room for a label between them.
constexpr double kApartPx = 20.0;
constexpr double kPinnedInKT = 2.0;

double slopeOf(const EnergyPiece& piece) {
    return (piece.topHeight - piece.bottomHeight) / (piece.topEv - piece.bottomEv);
}

// The stretches worth showing, merged where they meet, bottom first.
std::vector<EnergyRange> shownStretches(const BandFeatures& f, const EnergyRange& frame) {
    const double kT = f.kTEv;
    std::vector<EnergyRange> wanted{
        {f.conductionEdgeEv - kIntoGapInKT * kT,
         std::max(f.conductionEdgeEv, f.fermiLevelEv) + kIntoBandInKT * kT},
        {std::min(f.valenceEdgeEv, f.fermiLevelEv) - kIntoBandInKT * kT,
         f.valenceEdgeEv + kIntoGapInKT * kT},
        {f.fermiLevelEv - kAroundFermiInKT * kT, f.fermiLevelEv + kAroundFermiInKT * kT},
    };
    for (const double level : f.levelsEv) {
        wanted.push_back({level - kAroundLevelInKT * kT, level + kAroundLevelInKT * kT});
    }
    for (EnergyRange& stretch : wanted) {
        stretch.bottomEv = std::clamp(stretch.bottomEv, frame.bottomEv, frame.topEv);
        stretch.topEv = std::clamp(stretch.topEv, frame.bottomEv, frame.topEv);
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const EnergyRange& a, const EnergyRange& b) { return a.bottomEv < b.bottomEv; });
    std::vector<EnergyRange> merged;
    for (const EnergyRange& stretch : wanted) {
        if (!(stretch.topEv > stretch.bottomEv)) {
            continue; // outside the frame
        }
        if (!merged.empty() && stretch.bottomEv <= merged.back().topEv) {
            merged.back().topEv = std::max(merged.back().topEv, stretch.topEv);
        } else {
            merged.push_back(stretch);
        }
    }
    return merged;
}

} // namespace

EnergyAxis::EnergyAxis(const EnergyRange& range)
    : pieces_{{range.bottomEv, range.topEv, 0.0, 1.0, false}} {}

EnergyAxis::EnergyAxis(std::vector<EnergyPiece> pieces) : pieces_(std::move(pieces)) {}

EnergyRange EnergyAxis::range() const {
    return {pieces_.front().bottomEv, pieces_.back().topEv};
}

bool EnergyAxis::broken() const {
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [](const EnergyPiece& piece) { return piece.compressed; });
}

double EnergyAxis::heightOf(double energyEv) const {
    const auto inside = std::find_if(pieces_.begin(), pieces_.end(),
                                     [energyEv](const auto& p) { return energyEv <= p.topEv; });
    const EnergyPiece& piece = inside != pieces_.end() ? *inside : pieces_.back();
    return piece.bottomHeight + (energyEv - piece.bottomEv) * slopeOf(piece);
}

double EnergyAxis::energyAt(double height) const {
    const auto inside = std::find_if(pieces_.begin(), pieces_.end(),
                                     [height](const auto& p) { return height <= p.topHeight; });
    const EnergyPiece& piece = inside != pieces_.end() ? *inside : pieces_.back();
    return piece.bottomEv + (height - piece.bottomHeight) / slopeOf(piece);
}

EnergyAxis bandPictureAxis(const BandFeatures& features, const EnergyRange& frame,
                           double plotHeightPx) {
    const std::vector<EnergyRange> shown = shownStretches(features, frame);
    if (shown.empty() || !(plotHeightPx > 0.0) || !(features.kTEv > 0.0)) {
        return EnergyAxis(frame);
    }
    const EnergyRange whole{shown.front().bottomEv, shown.back().topEv};
    // The gaps between the stretches, widest first; each one broken shortens the energy drawn
    // to scale by its width and the pixels left for it by one break. Breaking stops once the
    // lines stand apart: a picture squeezed no more than it must keeps its proportions.
    std::vector<std::size_t> gaps(shown.size() - 1);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        gaps[i] = i;
    }
    const auto width = [&shown](std::size_t gap) {
        return shown[gap + 1].bottomEv - shown[gap].topEv;
    };
    std::stable_sort(gaps.begin(), gaps.end(),
                     [&width](std::size_t a, std::size_t b) { return width(a) > width(b); });
    std::vector<bool> broken(gaps.size(), false);
    double toScale = whole.topEv - whole.bottomEv;
    double pixels = plotHeightPx;
    // Pixels between two energies with the breaks so far.
    const auto apartPx = [&](double a, double b) {
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        double energy = high - low;
        double squeezed = 0.0;
        for (std::size_t gap = 0; gap < broken.size(); ++gap) {
            if (broken[gap] && shown[gap].topEv >= low && shown[gap + 1].bottomEv <= high) {
                energy -= width(gap);
                squeezed += kBreakPx;
            }
        }
        return energy * pixels / toScale + squeezed;
    };
    std::vector<double> lines{features.conductionEdgeEv, features.valenceEdgeEv,
                              features.fermiLevelEv};
    lines.insert(lines.end(), features.levelsEv.begin(), features.levelsEv.end());
    const auto crowded = [&] {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                // Lines closer than this are pinned together by the physics; no zoom parts them.
                const bool pinned = std::fabs(lines[i] - lines[j]) < kPinnedInKT * features.kTEv;
                if (!pinned && apartPx(lines[i], lines[j]) < kApartPx) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const std::size_t gap : gaps) {
        const double scale = pixels / toScale;
        if (!crowded() || width(gap) * scale <= kBreakWorthPx ||
            pixels - kBreakPx < plotHeightPx / 2) {
            break;
        }
        broken[gap] = true;
        toScale -= width(gap);
        pixels -= kBreakPx;
    }
    const double perEv = pixels / toScale / plotHeightPx; // height per eV drawn to scale
    const double breakHeight = kBreakPx / plotHeightPx;
    std::vector<EnergyPiece> pieces;
    double height = 0.0;
    const auto add = [&pieces, &height](double from, double to, double rise, bool compressed) {
        if (!pieces.empty() && !compressed && !pieces.back().compressed) {
            pieces.back().topEv = to;
            pieces.back().topHeight = height + rise;
        } else {
            pieces.push_back({from, to, height, height + rise, compressed});
        }
        height += rise;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        add(shown[i].bottomEv, shown[i].topEv, (shown[i].topEv - shown[i].bottomEv) * perEv, false);
        if (i + 1 < shown.size()) {
            const bool squeezed = broken[i];
            add(shown[i].topEv, shown[i + 1].bottomEv, squeezed ? breakHeight : width(i) * perEv,
                squeezed);
        }
    }
    // Rounding leaves the top a hair from 1.
    pieces.back().topHeight = 1.0;
    return EnergyAxis(std::move(pieces));
}

} // namespace quibrel
