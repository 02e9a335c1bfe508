#pragma once

#include <QImage>

#include <array>
#include <cstdint>

namespace tavlo {

// Dekker's Kohonen-network colour quantiser (1994): 256 neurons learn the
// colours of sampled pixels, then an index on green answers nearest-colour
// searches. Learning more images continues from the network learnt so far.
class NeuQuant {
public:
    static constexpr int netSize = 256;

    // Learns the first image; samplingFactor 1 (every pixel) to 30 (fastest).
    NeuQuant(const QImage& image, int samplingFactor);

    // Learns one more image, then fixes the network, rebuilds the index and
    // the colour map.
    void addImage(const QImage& image);

    // The nearest palette entry to this colour.
    int lookup(int blue, int green, int red) const;

    // The palette as red, green, blue triples.
    const std::array<uint8_t, netSize * 3>& colorMap() const { return m_colorMap; }

private:
    void learn(const QImage& image);
    void unbias();
    void buildIndex();
    int contest(int blue, int green, int red);
    void alterSingle(int alpha, int neuron, int blue, int green, int red);
    void pullNeuron(int neuron, int strength, int blue, int green, int red);
    void alterNeighbours(int radius, int neuron, int blue, int green, int red);

    int m_samplingFactor;
    // The learning network: blue, green, red in fixed point, each channel
    // apart so that the contest measures four neurons at a time.
    alignas(16) std::array<int, netSize> m_netBlue {};
    alignas(16) std::array<int, netSize> m_netGreen {};
    alignas(16) std::array<int, netSize> m_netRed {};
    alignas(16) std::array<int, netSize> m_bias {};
    alignas(16) std::array<int, netSize> m_frequency {};
    std::array<int, netSize> m_radiusPower {};
    // The fixed network used for searches: blue, green, red, original index,
    // sorted on green.
    std::array<std::array<int, 4>, netSize> m_sorted {};
    std::array<int, 256> m_greenIndex {};
    // The sorted network's channels apart, for searches eight at a time.
    alignas(16) std::array<int16_t, netSize> m_blue {};
    alignas(16) std::array<int16_t, netSize> m_green {};
    alignas(16) std::array<int16_t, netSize> m_red {};
    std::array<uint8_t, netSize * 3> m_colorMap {};
};

} // namespace tavlo
