#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brawl_fuzz {

// Makes inputs from a few good ones by flipping, inserting, cutting, repeating and splicing bytes,
// with tokens that tend to break readers (deep brackets, huge numbers, cut strings). Seeded, so a
// failing case can be made again from its seed and iteration.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> seeds, std::vector<std::string> tokens);

    std::string Next();

private:
    std::size_t Below(std::size_t bound);
    void MutateOnce(std::string& text);

    std::mt19937_64 m_Random;
    std::vector<std::string> m_Seeds;
    std::vector<std::string> m_Tokens;
};

}  // namespace brawl_fuzz
