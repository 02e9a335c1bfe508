/*
 * Learns a 256-colour palette from images with a self-organising network of neurons, then answers
 * nearest-colour queries. The constructor seeds the neurons along the grey line and calls
 * addImage. Each addImage call runs learn over sampled pixels, where contest picks a winner and
 * alterSingle and alterNeighbours pull it and its neighbours toward the pixel. unbias then rounds
 * the network to bytes and fills the colour map, and buildIndex sorts a copy on green for lookup.
 * The learning arrays persist, so a later image continues from the network that earlier ones left,
 * while lookup only reads the sorted copy.
 */
#include "trimmer/NeuQuant.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tavlo {

namespace {

// Over one image's samples the learning rate and the radius shrink this many times, once every
// samples / cycles steps.
constexpr int cycles = 100;
// Colour values are learnt with four extra bits of precision.
constexpr int netBiasShift = 4;
// This is the fixed-point scale for frequency and bias.
constexpr int intBiasShift = 16;
constexpr int intBias = 1 << intBiasShift;
constexpr int gammaShift = 10;
constexpr int betaShift = 10;
// beta is the frequency a winner gains in each contest, and betaGamma is the bias it loses.
constexpr int beta = intBias >> betaShift;
constexpr int betaGamma = intBias << (gammaShift - betaShift);
// The neighbourhood starts at 32 neurons, held with radiusBiasShift extra bits.
constexpr int initialRadius = NeuQuant::netSize >> 3;
constexpr int radiusBiasShift = 6;
constexpr int radiusBias = 1 << radiusBiasShift;
// Each time the radius shrinks, it loses 1/30 of itself.
constexpr int radiusDecrease = 30;
constexpr int alphaBiasShift = 10;
// The full learning rate is 1024; alterSingle divides by it, so alpha / initialAlpha is the
// fraction a winner moves.
constexpr int initialAlpha = 1 << alphaBiasShift;
constexpr int radBiasShift = 8;
constexpr int radBias = 1 << radBiasShift;
constexpr int alphaRadBiasShift = alphaBiasShift + radBiasShift;
// m_radiusPower entries carry alpha × radBias, and pullNeuron divides that scale back out.
constexpr int alphaRadBias = 1 << alphaRadBiasShift;
// Steps through the pixels; one that does not divide the pixel count visits
// them all in a scattered order.
constexpr int primes[] = {499, 491, 487, 503};
// An image with fewer pixels than the largest step is learnt pixel by pixel in order, with every
// pixel sampled.
constexpr int minimumPixels = primes[3];

QImage asRgb(const QImage& image)
{
    // learn reads three bytes per pixel as red, green and blue, so any other format is converted
    // first.
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

NeuQuant::NeuQuant(const QImage& image, int samplingFactor)
    : m_samplingFactor(std::clamp(samplingFactor, 1, 30))
{
    for (int i = 0; i < netSize; ++i) {
        // Neuron i starts at grey level i in the network's fixed point: (i × 4096) / 256 = i × 16.
        const int value = (i << (netBiasShift + 8)) / netSize;
        m_netBlue[i] = value;
        m_netGreen[i] = value;
        m_netRed[i] = value;
        // Every neuron starts with an equal share of wins and no bias.
        m_frequency[i] = intBias / netSize;
        m_bias[i] = 0;
    }
    addImage(image);
}

void NeuQuant::addImage(const QImage& image)
{
    // unbias and buildIndex must run after learn, because lookup and colorMap read only what these
    // two write.
    learn(asRgb(image));
    unbias();
    buildIndex();
}

void NeuQuant::learn(const QImage& image)
{
    const int width = image.width();
    const int pixels = width * image.height();
    if (pixels == 0)
        return;
    // For example, 640×480 at factor 10 samples 30720 pixels, and the rate then loses 1/33 of
    // itself every 307 samples.
    const int sampling = pixels < minimumPixels ? 1 : m_samplingFactor;
    const int alphaDecrease = 30 + (sampling - 1) / 3;
    const int samples = std::max(1, pixels / sampling);
    const int delta = std::max(1, samples / cycles);
    int alpha = initialAlpha;
    int radius = initialRadius * radiusBias;
    // A radius of 1 or less moves no neighbours.
    int rad = radius >> radiusBiasShift;
    if (rad <= 1)
        rad = 0;
    const auto setRadiusPower = [&] {
        for (int i = 0; i < rad; ++i)
            m_radiusPower[i] = alpha * (((rad * rad - i * i) * radBias) / (rad * rad));
    };
    setRadiusPower();

    int step = 1;
    // The step is the first prime that does not divide the pixel count. Being coprime with the
    // count, such a step visits every pixel before any repeats; when all four primes divide the
    // count, the last one is kept.
    if (pixels >= minimumPixels) {
        step = primes[3];
        for (int prime : primes) {
            if (pixels % prime != 0) {
                step = prime;
                break;
            }
        }
    }

    int position = 0;
    for (int i = 1; i <= samples; ++i) {
        // position is a pixel number, so its row is position / width and its byte offset is 3 per
        // pixel.
        const uchar* pixel = image.constScanLine(position / width) + (position % width) * 3;
        // The bytes are red, green and blue, each shifted up by the network's 4 extra bits.
        const int blue = pixel[2] << netBiasShift;
        const int green = pixel[1] << netBiasShift;
        const int red = pixel[0] << netBiasShift;
        const int winner = contest(blue, green, red);
        alterSingle(alpha, winner, blue, green, red);
        if (rad > 0)
            alterNeighbours(rad, winner, blue, green, red);
        position = (position + step) % pixels;
        // Every delta samples the rate and radius shrink, and the neighbour pulls are recomputed
        // from the new values.
        if (i % delta == 0) {
            alpha -= alpha / alphaDecrease;
            radius -= radius / radiusDecrease;
            rad = radius >> radiusBiasShift;
            if (rad <= 1)
                rad = 0;
            setRadiusPower();
        }
    }
}

int NeuQuant::contest(int blue, int green, int red)
{
    // The closest neuron wins the distance; the one closest after the bias
    // for how often each has won learns, so rarely used neurons catch up.
    // Each neuron's distances and bias updates, four at a time; then the
    // first neuron of the least distance and of the least biased distance,
    // as a scan in index order finds them.
    using Lanes = int32_t __attribute__((vector_size(16)));
    constexpr int lanes = 4;
    // Copies each channel of the pixel into all four lanes.
    const Lanes b = Lanes {} + blue;
    const Lanes g = Lanes {} + green;
    const Lanes r = Lanes {} + red;
    alignas(16) std::array<int, netSize> distances;
    alignas(16) std::array<int, netSize> biasedDistances;
    // These are per-lane minimums, folded to a single value after the loop.
    Lanes least = Lanes {} + std::numeric_limits<int>::max();
    Lanes leastBiased = least;
    const auto load = [](const std::array<int, netSize>& from, int i) {
        Lanes v;
        std::memcpy(&v, &from[i], sizeof v);
        return v;
    };
    const auto absolute = [](Lanes v) { return v < 0 ? -v : v; };
    for (int i = 0; i < netSize; i += lanes) {
        const Lanes distance = absolute(load(m_netBlue, i) - b) + absolute(load(m_netGreen, i) - g)
            + absolute(load(m_netRed, i) - r);
        Lanes bias = load(m_bias, i);
        // The bias, in intBiasShift fixed point, is brought down to the distance's 4-bit scale
        // before it is subtracted. A neuron that has won seldom has a larger bias, so it looks
        // nearer.
        const Lanes biased = distance - (bias >> (intBiasShift - netBiasShift));
        std::memcpy(&distances[i], &distance, sizeof distance);
        std::memcpy(&biasedDistances[i], &biased, sizeof biased);
        least = distance < least ? distance : least;
        leastBiased = biased < leastBiased ? biased : leastBiased;
        Lanes frequency = load(m_frequency, i);
        // Every neuron's frequency decays by 1/1024, and the same amount, shifted up by
        // gammaShift, is added to its bias.
        const Lanes betaFrequency = frequency >> betaShift;
        frequency -= betaFrequency;
        bias += betaFrequency << gammaShift;
        std::memcpy(&m_frequency[i], &frequency, sizeof frequency);
        std::memcpy(&m_bias[i], &bias, sizeof bias);
    }
    const auto firstOfLeast = [](const std::array<int, netSize>& values, Lanes leastLanes) {
        int lowest = leastLanes[0];
        for (int l = 1; l < lanes; ++l)
            lowest = std::min<int>(lowest, leastLanes[l]);
        // std::find answers the first index that holds the least value, which settles ties in
        // index order.
        return int(std::find(values.begin(), values.end(), lowest) - values.begin());
    };
    const int best = firstOfLeast(distances, least);
    const int bestBiased = firstOfLeast(biasedDistances, leastBiased);
    // Only the nearest neuron by plain distance gains frequency and loses bias, while the biased
    // winner is the one returned to learn.
    m_frequency[best] += beta;
    m_bias[best] -= betaGamma;
    return bestBiased;
}

void NeuQuant::alterSingle(int alpha, int neuron, int blue, int green, int red)
{
    // Moves the neuron alpha/1024 of the way toward the pixel; at alpha 1024 it lands exactly on
    // the pixel.
    m_netBlue[neuron] -= alpha * (m_netBlue[neuron] - blue) / initialAlpha;
    m_netGreen[neuron] -= alpha * (m_netGreen[neuron] - green) / initialAlpha;
    m_netRed[neuron] -= alpha * (m_netRed[neuron] - red) / initialAlpha;
}

void NeuQuant::pullNeuron(int neuron, int strength, int blue, int green, int red)
{
    // strength comes from m_radiusPower, so dividing by alphaRadBias gives the fraction of the way
    // the neuron moves.
    m_netBlue[neuron] -= strength * (m_netBlue[neuron] - blue) / alphaRadBias;
    m_netGreen[neuron] -= strength * (m_netGreen[neuron] - green) / alphaRadBias;
    m_netRed[neuron] -= strength * (m_netRed[neuron] - red) / alphaRadBias;
}

void NeuQuant::alterNeighbours(int radius, int neuron, int blue, int green, int red)
{
    // low and high are exclusive bounds, clipped to -1 and netSize at the ends of the network.
    const int low = std::max(neuron - radius, -1);
    const int high = std::min(neuron + radius, netSize);
    int up = neuron + 1;
    int down = neuron - 1;
    // m is the distance from the winner, so the two neurons at the same distance on either side
    // get the same pull m_radiusPower[m].
    int m = 1;
    while (up < high || down > low) {
        const int a = m_radiusPower[m++];
        if (up < high)
            pullNeuron(up++, a, blue, green, red);
        if (down > low)
            pullNeuron(down--, a, blue, green, red);
    }
}

void NeuQuant::unbias()
{
    for (int i = 0; i < netSize; ++i) {
        const int channels[3] = {m_netBlue[i], m_netGreen[i], m_netRed[i]};
        for (int c = 0; c < 3; ++c) {
            // Rounds off the 4 learning bits and clamps the result to a byte.
            const int value = (channels[c] + (1 << (netBiasShift - 1))) >> netBiasShift;
            m_sorted[i][c] = std::clamp(value, 0, 255);
        }
        // Keeps each neuron's own index, so lookup answers a palette position rather than a sorted
        // one.
        m_sorted[i][3] = i;
        // colorMap is red, green, blue, while the network is held as blue, green, red.
        m_colorMap[i * 3 + 0] = uint8_t(m_sorted[i][2]);
        m_colorMap[i * 3 + 1] = uint8_t(m_sorted[i][1]);
        m_colorMap[i * 3 + 2] = uint8_t(m_sorted[i][0]);
    }
}

void NeuQuant::buildIndex()
{
    // A stable sort keeps neurons of equal green in index order.
    std::stable_sort(
        m_sorted.begin(), m_sorted.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
    // m_greenIndex[g]: where neurons of about this green begin.
    int previousGreen = 0;
    int start = 0;
    for (int i = 0; i < netSize; ++i) {
        const int green = m_sorted[i][1];
        // When green changes, the previous green points at the midpoint of its run. Greens that no
        // neuron has point at the first neuron of the next green.
        if (green != previousGreen) {
            m_greenIndex[previousGreen] = (start + i) >> 1;
            for (int g = previousGreen + 1; g < green; ++g)
                m_greenIndex[g] = i;
            previousGreen = green;
            start = i;
        }
    }
    // The last run, and every green above it, point into the top of the network.
    m_greenIndex[previousGreen] = (start + netSize - 1) >> 1;
    for (int g = previousGreen + 1; g < 256; ++g)
        m_greenIndex[g] = netSize - 1;
    // These are 16-bit copies for the eight-lane search; values from 0 to 255 fit.
    for (int i = 0; i < netSize; ++i) {
        m_blue[i] = int16_t(m_sorted[i][0]);
        m_green[i] = int16_t(m_sorted[i][1]);
        m_red[i] = int16_t(m_sorted[i][2]);
    }
}

int NeuQuant::lookup(int blue, int green, int red) const
{
    // The search outwards from the neurons of this green (up one, down one,
    // and so on) keeps the first neuron of the least distance it meets. The
    // same neuron, found without branching: every neuron's distance, eight
    // at a time, then of those at the least distance the one that search
    // meets first.
    using Lanes = int16_t __attribute__((vector_size(16)));
    constexpr int lanes = 8;
    const Lanes b = Lanes {} + int16_t(blue);
    const Lanes g = Lanes {} + int16_t(green);
    const Lanes r = Lanes {} + int16_t(red);
    const auto distanceAt = [&](int i) {
        Lanes nb, ng, nr;
        std::memcpy(&nb, &m_blue[i], sizeof nb);
        std::memcpy(&ng, &m_green[i], sizeof ng);
        std::memcpy(&nr, &m_red[i], sizeof nr);
        const Lanes db = nb - b, dg = ng - g, dr = nr - r;
        const Lanes ab = db > 0 ? db : -db;
        const Lanes ag = dg > 0 ? dg : -dg;
        const Lanes ar = dr > 0 ? dr : -dr;
        return Lanes(ab + ag + ar);
    };
    // The search starts above any possible distance, whose largest value is 3 × 255 = 765.
    Lanes nearest = Lanes {} + int16_t(0x7fff);
    alignas(16) std::array<Lanes, netSize / lanes> distances;
    for (int i = 0; i < netSize; i += lanes) {
        const Lanes d = distanceAt(i);
        distances[i / lanes] = d;
        nearest = d < nearest ? d : nearest;
    }
    int16_t best = nearest[0];
    for (int l = 1; l < lanes; ++l)
        best = std::min<int16_t>(best, nearest[l]);
    const Lanes bestLanes = Lanes {} + best;
    // Ranks follow the outward search from origin: origin is 0, origin−1 is 1, origin+1 is 2,
    // origin−2 is 3, and so on.
    const int origin = m_greenIndex[std::clamp(green, 0, 255)];
    int bestRank = 1 << 20;
    int bestIndex = 0;
    for (int v = 0; v < netSize / lanes; ++v) {
        const Lanes equal = distances[v] == bestLanes;
        uint64_t halves[2];
        std::memcpy(halves, &equal, sizeof halves);
        // Groups of eight with no neuron at the least distance are skipped, by testing the 128-bit
        // mask as two halves.
        if ((halves[0] | halves[1]) == 0)
            continue;
        for (int l = 0; l < lanes; ++l) {
            if (!equal[l])
                continue;
            // The search's turn at this place: up from the origin on even
            // turns, down on odd ones.
            const int p = v * lanes + l;
            const int rank = p >= origin ? 2 * (p - origin) : 2 * (origin - 1 - p) + 1;
            if (rank < bestRank) {
                bestRank = rank;
                // Answers the neuron's palette index, which is stored in m_sorted[p][3].
                bestIndex = m_sorted[p][3];
            }
        }
    }
    return bestIndex;
}

} // namespace tavlo
