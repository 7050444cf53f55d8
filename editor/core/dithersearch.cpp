// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/dithersearch.h"

#include "display/asseen.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace whirlan::editor {

namespace {

constexpr int kChannels = 3;
using display::cellIndex;
using display::kSectorAngle;
using display::ringMidRadius;

// ---------------------------------------------------------------------------
// The eye's blur, tabulated once. The blurred error of the picture is
// E = sum over channels of e' G e, with e the cells' error of light and
// G[a][b] the overlap of the two cells' footprints under the blur: for a
// Gaussian of sigma s the footprints overlap by the cells' areas integrated
// against a Gaussian of sigma s * sqrt(2). G depends on the rings of a and b
// and on how many sectors lie between them, nothing else.

// The two viewing distances: a Gaussian of 10 pixels (one ring pitch)
// and one of 5, the nearer weighted so that neither is given up for the
// other; how much is the picture's own matter (DitherSearch::Viewer).
constexpr double kFarSigma = 10.0;
constexpr double kNearSigma = 5.0;
// Past this distance between any two points of two cells the overlap is left
// out: the wider kernel has fallen below 1e-4 of its peak there.
constexpr double kReach = 4.3 * kFarSigma * 1.41421356237309505;

// The two distances' overlaps as the display view blurs them.
double blurOverlap(double squaredDistance, double nearWeight)
{
    return display::blurOverlap(squaredDistance, kFarSigma) +
           nearWeight * display::blurOverlap(squaredDistance, kNearSigma);
}

using Sample = display::FootprintSample;

std::vector<Sample> samplesOfRing(int ring)
{
    // About one sample every 2.5 pixels, at least one across a narrow cell.
    return display::footprintSamples(ring, 2.5);
}

// How the eye weighs errors of the three channels against each other, in
// the cube-root measure the weights give: lightness, red-green and
// yellow-blue differences as CIELAB takes them from linear sRGB, the two
// colour differences at a third of the weight of lightness, as CIEDE2000's
// scaling of chroma gives them on the colours of photographs.
constexpr std::array<std::array<std::int32_t, kChannels>, kChannels> kChannelCoupling{{
    {15, -7, 1},
    {-7, 64, -26},
    {1, -26, 28},
}};

// The search works in light of 12 bits, so that its products stay within 64
// bits.
constexpr std::int64_t kSearchLight = 1 << 12;

// The integer cube root, rounded down.
std::int64_t cubeRoot(std::int64_t value)
{
    std::int64_t low = 0;
    std::int64_t high = 1 << 21;
    while (low < high) {
        const std::int64_t mid = (low + high + 1) / 2;
        if (mid * mid * mid <= value)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

}  // namespace

class FootprintOverlaps {
public:
    explicit FootprintOverlaps(double nearWeight);

    // The sectors between a cell of ring a and the cells of ring b that it
    // overlaps run from -reach to reach; a reach of kSectorCount / 2 or more
    // means the whole ring, taken as -127 .. 128.
    int lowest(int ringA, int ringB) const { return m_lowest[std::size_t(ringA)][std::size_t(ringB)]; }
    int highest(int ringA, int ringB) const { return m_highest[std::size_t(ringA)][std::size_t(ringB)]; }
    // G for sector distance d, lowest <= d <= highest.
    const std::int32_t* row(int ringA, int ringB) const
    {
        return m_values.data() + m_start[std::size_t(ringA)][std::size_t(ringB)] - lowest(ringA, ringB);
    }
    std::int32_t at(int ringA, int ringB, int distance) const
    {
        if (ringA < 0 || ringB < 0 || ringA >= kRingCount || ringB >= kRingCount)
            return 0;
        distance = ((distance + kSectorCount / 2 - 1) & (kSectorCount - 1)) - (kSectorCount / 2 - 1);
        if (distance < lowest(ringA, ringB) || distance > highest(ringA, ringB))
            return 0;
        return row(ringA, ringB)[distance];
    }
    std::int32_t self(int ring) const { return m_self[std::size_t(ring)]; }
    // The sum of G over all cells for a cell of this ring.
    std::int64_t total(int ring) const { return m_total[std::size_t(ring)]; }
    int firstRing(int ring) const { return m_firstRing[std::size_t(ring)]; }
    int lastRing(int ring) const { return m_lastRing[std::size_t(ring)]; }

private:
    using RingTable = std::array<std::array<int, kRingCount>, kRingCount>;
    RingTable m_lowest{};
    RingTable m_highest{};
    std::array<std::array<std::size_t, kRingCount>, kRingCount> m_start{};
    std::array<std::int32_t, kRingCount> m_self{};
    std::array<std::int64_t, kRingCount> m_total{};
    std::array<int, kRingCount> m_firstRing{};
    std::array<int, kRingCount> m_lastRing{};
    std::vector<std::int32_t> m_values;
};

FootprintOverlaps::FootprintOverlaps(double nearWeight)
{
    std::array<std::vector<Sample>, kRingCount> samples;
    std::array<double, kRingCount> halfDiagonal{};
    for (int q = 0; q < kRingCount; ++q) {
        samples[std::size_t(q)] = samplesOfRing(q);
        const double w = (ringInnerRadius(q) + kRingPitch) * kSectorAngle;
        halfDiagonal[std::size_t(q)] = 0.5 * std::sqrt(kRingPitch * kRingPitch + w * w);
    }

    // The overlaps in double precision for rings a <= b and distances
    // 0 .. 128; the others follow by symmetry (G[a][b](d) = G[b][a](-d) =
    // G[a][b](-d), the picture of a cell mirrored is a cell).
    std::vector<std::vector<std::vector<double>>> overlap(kRingCount,
                                                          std::vector<std::vector<double>>(kRingCount));
    std::array<std::array<int, kRingCount>, kRingCount> reach{};
    double largest = 0;
    for (int a = 0; a < kRingCount; ++a) {
        for (int b = a; b < kRingCount; ++b) {
            const double ra = ringMidRadius(a);
            const double rb = ringMidRadius(b);
            int r = -1;
            for (int d = 0; d <= kSectorCount / 2; ++d) {
                const double centres =
                    std::sqrt(std::max(0.0, ra * ra + rb * rb - 2 * ra * rb * std::cos(d * kSectorAngle)));
                if (centres - halfDiagonal[std::size_t(a)] - halfDiagonal[std::size_t(b)] > kReach)
                    break;
                r = d;
            }
            reach[std::size_t(a)][std::size_t(b)] = reach[std::size_t(b)][std::size_t(a)] = r;
            std::vector<double>& values = overlap[std::size_t(a)][std::size_t(b)];
            for (int d = 0; d <= r; ++d) {
                double sum = 0;
                for (const Sample& p : samples[std::size_t(a)]) {
                    const double px = p.radius * std::cos(p.angle);
                    const double py = p.radius * std::sin(p.angle);
                    for (const Sample& s : samples[std::size_t(b)]) {
                        const double angle = s.angle + d * kSectorAngle;
                        const double dx = s.radius * std::cos(angle) - px;
                        const double dy = s.radius * std::sin(angle) - py;
                        sum += p.area * s.area * blurOverlap(dx * dx + dy * dy, nearWeight);
                    }
                }
                values.push_back(sum);
                largest = std::max(largest, sum);
            }
        }
    }

    // Integers from here on: the same table, and so the same cells, on every
    // machine, whatever order the sums of the search are taken in.
    // The largest overlap becomes 2^14: with errors of 12-bit light times
    // weights of at most 21, and a row of G summing to less than 2^18, every
    // cost the search adds up stays below 2^62.
    const double scale = double(1 << 14) / largest;
    for (int a = 0; a < kRingCount; ++a) {
        m_firstRing[std::size_t(a)] = kRingCount;
        m_lastRing[std::size_t(a)] = -1;
        for (int b = 0; b < kRingCount; ++b) {
            const int r = reach[std::size_t(a)][std::size_t(b)];
            m_start[std::size_t(a)][std::size_t(b)] = m_values.size();
            if (r < 0) {
                m_lowest[std::size_t(a)][std::size_t(b)] = 1;
                m_highest[std::size_t(a)][std::size_t(b)] = 0;
                continue;
            }
            m_firstRing[std::size_t(a)] = std::min(m_firstRing[std::size_t(a)], b);
            m_lastRing[std::size_t(a)] = std::max(m_lastRing[std::size_t(a)], b);
            const bool whole = r >= kSectorCount / 2;
            const int low = whole ? -(kSectorCount / 2 - 1) : -r;
            const int high = whole ? kSectorCount / 2 : r;
            m_lowest[std::size_t(a)][std::size_t(b)] = low;
            m_highest[std::size_t(a)][std::size_t(b)] = high;
            const std::vector<double>& values =
                overlap[std::size_t(std::min(a, b))][std::size_t(std::max(a, b))];
            for (int d = low; d <= high; ++d)
                m_values.push_back(platform::roundToInt32(values[std::size_t(std::abs(d))] * scale));
        }
        m_self[std::size_t(a)] = row(a, a)[0];
        for (int b = 0; b < kRingCount; ++b)
            for (int d = lowest(a, b); d <= highest(a, b); ++d)
                m_total[std::size_t(a)] += row(a, b)[d];
    }
}

namespace {

const FootprintOverlaps& footprintOverlaps(DitherSearch::Viewer viewer)
{
    static const FootprintOverlaps mostlyFar(0.04);
    static const FootprintOverlaps alsoNear(0.3);
    return viewer == DitherSearch::Viewer::MostlyFar ? mostlyFar : alsoNear;
}

// The cells an exchange of a channel is tried with: the next along the ring
// and the three outward, so that every neighbouring pair is tried once.
std::array<std::array<int, 2>, 4> neighboursAhead(int q, int k)
{
    return {{{q, k + 1}, {q + 1, k}, {q + 1, k - 1}, {q + 1, k + 1}}};
}

std::int64_t wanted(const CellLight& light, int a, int c)
{
    return (std::int64_t(light[std::size_t(a)][std::size_t(c)]) * kSearchLight + kFullLight / 2) / kFullLight;
}

// The light the search aims at for a cell whose ideal light is `wanted` and
// whose surroundings the eye sees at `blurred`. A faint light on large cells
// can only be lone lit cells, each a step of light far above it; measured
// by CIEDE2000 over such a step a few more of them look closer to the faint
// ideal than the dark between them does, more than the balance of light
// alone tells. So where the blurred ideal is faint against one cell's light
// as the eye sees it at the cell (its self-overlap against its whole row),
// the search aims at up to 1.6 times the light, the more the fainter.
std::int64_t aimedLight(std::int64_t wanted, std::int64_t blurred, int ring)
{
    const FootprintOverlaps& table = footprintOverlaps(DitherSearch::Viewer::MostlyFar);
    // 0.3 of one cell's light as the eye sees it, in the search's light.
    const std::int64_t knee = 3 * table.self(ring) * kSearchLight / (10 * table.total(ring));
    return wanted + 3 * wanted * knee / (5 * (blurred + knee));
}

}  // namespace

// The eye tells light apart by ratios rather than differences (lightness
// goes with the cube root of light), so a cell's error counts by how dark its
// surroundings look: each channel's error is weighted by the slope of the
// cube root at the blurred ideal light there, taken 16 % of full light
// higher, since a lit cell's step of light is far larger than the faint
// differences the slope at the light itself would weigh up; the weights run
// from 3 at full light to 13 in the dark. With e' the weighted errors it
// keeps, for each channel, h = G e': the error of every cell as the blur
// spreads the others' over it. The change of E when a cell's channel changes
// by d is then 2 d h[a] + d d G[a][a], and that of an exchange of a channel
// between two cells adds twice their overlap times both changes.
DitherSearch::DitherSearch(const CellLight& light, ChannelBits& bits, Viewer viewer)
    : m_table(footprintOverlaps(viewer)), m_bits(bits), m_stale(kCellCount, 1)
{
    for (int c = 0; c < kChannels; ++c) {
        std::vector<std::int64_t>& h = m_spread[std::size_t(c)];
        // The ideal as the eye blurs it, to weigh the errors by.
        h.assign(kCellCount, 0);
        for (int a = 0; a < kCellCount; ++a)
            spread(c, a, std::int32_t(wanted(light, a, c)));
        std::vector<std::int32_t>& weight = m_weight[std::size_t(c)];
        weight.resize(kCellCount);
        for (int a = 0; a < kCellCount; ++a) {
            constexpr std::int64_t floor = kSearchLight * 160 / 1000;
            const std::int64_t blurred = h[std::size_t(a)] / m_table.total(a / kSectorCount);
            const std::int64_t level = std::clamp<std::int64_t>(blurred, 0, kSearchLight) + floor;
            weight[std::size_t(a)] =
                std::int32_t(cubeRoot(64 * kSearchLight * kSearchLight / (level * level)));
        }
        std::vector<std::int64_t> aimed(kCellCount);
        for (int a = 0; a < kCellCount; ++a) {
            const int ring = a / kSectorCount;
            const std::int64_t blurred = std::max<std::int64_t>(0, h[std::size_t(a)] / m_table.total(ring));
            aimed[std::size_t(a)] = aimedLight(wanted(light, a, c), blurred, ring);
        }
        h.assign(kCellCount, 0);
        for (int a = 0; a < kCellCount; ++a) {
            const std::int64_t error =
                (bits[std::size_t(c)][std::size_t(a)] ? kSearchLight : 0) - aimed[std::size_t(a)];
            if (error != 0)
                spread(c, a, std::int32_t(error * weight[std::size_t(a)]));
        }
    }
    std::fill(m_stale.begin(), m_stale.end(), 1);
}

int DitherSearch::run()
{
    // Every move lowers an integer error, so the sweeps end; the bound only
    // guards against a table that would let them cycle.
    constexpr int kMostSweeps = 1000;
    int sweeps = 0;
    while (sweeps < kMostSweeps) {
        ++sweeps;
        int changes = 0;
        for (int q = 0; q < kRingCount; ++q)
            for (int k = 0; k < kSectorCount; ++k)
                changes += improve(q, k);
        if (changes == 0)
            break;
    }
    return sweeps;
}

bool DitherSearch::anyBetterMove() const
{
    for (int q = 0; q < kRingCount; ++q)
        for (int k = 0; k < kSectorCount; ++k) {
            const int a = cellIndex(q, k);
            if (bestColour(a, q) != 0)
                return true;
            for (const auto& [ringB, sectorB] : neighboursAhead(q, k))
                for (int c = 0; c < kChannels; ++c)
                    if (ringB < kRingCount && exchangePays(c, a, q, cellIndex(ringB, sectorB), ringB))
                        return true;
        }
    return false;
}

// The change of the weighted error when the channel flips.
std::int64_t DitherSearch::change(int c, int a) const
{
    return (m_bits[std::size_t(c)][std::size_t(a)] ? -kSearchLight : kSearchLight) *
           m_weight[std::size_t(c)][std::size_t(a)];
}

// The change of E when the channels in `mask` (bits 0, 1, 2 for red, green,
// blue) of one cell flip together.
std::int64_t DitherSearch::flipCost(int a, int ring, int mask) const
{
    std::array<std::int64_t, kChannels> d{0, 0, 0};
    for (int c = 0; c < kChannels; ++c)
        if (mask & (1 << c))
            d[std::size_t(c)] = change(c, a);
    std::int64_t cost = 0;
    for (int c = 0; c < kChannels; ++c) {
        if (d[std::size_t(c)] == 0)
            continue;
        std::int64_t seen = 0;
        for (int o = 0; o < kChannels; ++o)
            seen += std::int64_t(kChannelCoupling[std::size_t(c)][std::size_t(o)]) *
                    (2 * std::int64_t(m_spread[std::size_t(o)][std::size_t(a)]) +
                     std::int64_t(d[std::size_t(o)]) * m_table.self(ring));
        cost += std::int64_t(d[std::size_t(c)]) * seen;
    }
    return cost;
}

// The channels to flip for the best of the seven other colours, 0 if none
// is better.
int DitherSearch::bestColour(int a, int ring) const
{
    int best = 0;
    std::int64_t bestCost = 0;
    for (int mask = 1; mask < 8; ++mask) {
        const std::int64_t cost = flipCost(a, ring, mask);
        if (cost < bestCost) {
            bestCost = cost;
            best = mask;
        }
    }
    return best;
}

// Whether giving cell b's channel to cell a (or a's to b) lowers E.
bool DitherSearch::exchangePays(int c, int a, int ring, int b, int ringB) const
{
    if (m_bits[std::size_t(c)][std::size_t(a)] == m_bits[std::size_t(c)][std::size_t(b)])
        return false;
    const std::int64_t overlap = m_table.at(ring, ringB, b % kSectorCount - a % kSectorCount);
    const std::int64_t together = 2 * std::int64_t(kChannelCoupling[std::size_t(c)][std::size_t(c)]) *
                                  std::int64_t(change(c, a)) * std::int64_t(change(c, b)) * overlap;
    return flipCost(a, ring, 1 << c) + flipCost(b, ringB, 1 << c) + together < 0;
}

void DitherSearch::flip(int c, int a)
{
    const std::int64_t d = change(c, a);
    m_bits[std::size_t(c)][std::size_t(a)] ^= 1;
    spread(c, a, std::int32_t(d));
}

int DitherSearch::improve(int q, int k)
{
    const int a = cellIndex(q, k);
    if (!m_stale[std::size_t(a)])
        return 0;
    m_stale[std::size_t(a)] = 0;
    int changes = 0;
    const int best = bestColour(a, q);
    for (int c = 0; c < kChannels; ++c)
        if (best & (1 << c))
            flip(c, a);
    changes += best != 0;
    for (const auto& [ringB, sectorB] : neighboursAhead(q, k)) {
        if (ringB >= kRingCount)
            continue;
        const int b = cellIndex(ringB, sectorB);
        for (int c = 0; c < kChannels; ++c)
            if (exchangePays(c, a, q, b, ringB)) {
                flip(c, a);
                flip(c, b);
                ++changes;
            }
    }
    return changes;
}

// Adds amount * G[a][.] to the channel's h; the cells it reaches have new
// costs.
void DitherSearch::spread(int c, int a, std::int32_t amount)
{
    const int qa = a / kSectorCount;
    const int ka = a % kSectorCount;
    std::int64_t* h = m_spread[std::size_t(c)].data();
    std::uint8_t* stale = m_stale.data();
    for (int qb = m_table.firstRing(qa); qb <= m_table.lastRing(qa); ++qb) {
        const int low = m_table.lowest(qa, qb);
        const int high = m_table.highest(qa, qb);
        const std::int32_t* g = m_table.row(qa, qb);
        std::int64_t* ring = h + qb * kSectorCount;
        std::uint8_t* staleRing = stale + qb * kSectorCount;
        for (int d = low; d <= high; ++d) {
            const int b = (ka + d) & (kSectorCount - 1);
            ring[b] += std::int64_t(amount) * g[d];
            staleRing[b] = 1;
        }
    }
}

}  // namespace whirlan::editor
